/*
 * Runs a step-by-step practice of a line or circle against its trace. Empezar builds the trace and
 * refuses shapes with fewer than two trace steps. Teclear, Pixel, Mostrar and Anular then move the
 * shared state (paso_, espera_, counts and per-step attempts) and return the log lines to print.
 * Within a step the value comes first when values are asked, then a pixel; only a correct pixel or
 * Mostrar advances, through Avanzar. Csv reads the same state back as a report.
 */
#include "canvas/practica.h"

#include "shapes/numeros.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

namespace trazalia {

namespace {

using i64 = std::int64_t;

std::string N(i64 valor) {
    return TextoEntero(valor);
}

std::string ParMundo(PixelMundo p) {
    return "(" + N(p.x) + ", " + N(p.y) + ")";
}

//! "1 fallo", "2 fallos".
std::string Contar(std::size_t n, std::string_view singular, std::string_view plural) {
    // Only exactly 1 takes the singular, so 0 reads "0 fallos".
    return N(static_cast<i64>(n)) + " " + std::string(n == 1 ? singular : plural);
}

//! A whole number as typed: blanks around it, a sign (the minus also as "−", the sign the
//! explanations write between numbers) and digits; nothing for anything else.
std::optional<i64> LeerEntero(std::string_view linea) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!linea.empty() && blanco(linea.front()))
        linea.remove_prefix(1);
    while (!linea.empty() && blanco(linea.back()))
        linea.remove_suffix(1);
    bool negativo = false;
    constexpr std::string_view menos = "\xE2\x88\x92";
    if (linea.starts_with(menos)) {
        negativo = true;
        linea.remove_prefix(menos.size());
    } else if (!linea.empty() && (linea.front() == '-' || linea.front() == '+')) {
        negativo = linea.front() == '-';
        linea.remove_prefix(1);
    }
    // The digit-only check rejects an empty remainder, a second sign ("--5") and inner blanks ("3
    // 4") before from_chars sees them.
    if (linea.empty() || !std::ranges::all_of(linea, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t valor = 0;
    const auto [fin, error] = std::from_chars(linea.data(), linea.data() + linea.size(), valor);
    // Beyond 2^62 no step's value can be: a 16-bit shape keeps them far below.
    if (error != std::errc() || fin != linea.data() + linea.size() || valor > (1ull << 62))
        return std::nullopt;
    // The 2^62 cap above keeps the negation inside int64.
    return negativo ? -static_cast<i64>(valor) : static_cast<i64>(valor);
}

//! A world pixel the practice takes: far beyond any shape's (a 16-bit position and radius).
constexpr i64 LimiteMundo = 1'000'000'000;

} // namespace

std::string_view NombreValor(TipoFigura tipo) {
    return tipo == TipoFigura::Circulo ? "d" : "e";
}

std::variant<Practica, std::string> Practica::Empezar(const trazalia::Figura& figura,
                                                      std::int32_t numero, const Origen& origen,
                                                      bool valores) {
    // Points and unknown shapes return their message before any trace is built.
    switch (figura.Tipo()) {
    case TipoFigura::Punto:
        return std::string(
            "Un punto no tiene pasos que practicar: se pinta como una cruz de cinco píxeles.");
    case TipoFigura::Otro:
        return std::string("Esta figura no se dibuja: no tiene pasos que practicar.");
    case TipoFigura::Linia:
    case TipoFigura::Circulo:
        break;
    }
    Practica p;
    p.traza_ = Trazar(figura, origen);
    // Fewer than two trace steps would leave Pasos() at zero or below; the given step 0 is never
    // asked.
    if (p.traza_.pasos.size() < 2) {
        if (p.traza_.tipo == TipoFigura::Linia)
            return std::string("La línea empieza y acaba en el mismo píxel: no tiene pasos que "
                               "practicar.");
        return "La circunferencia de radio " + N(p.traza_.radio) +
               " solo pone los cuatro píxeles de los ejes: no tiene pasos que practicar.";
    }
    p.origen_ = origen;
    p.numero_ = numero;
    p.valores_ = valores;
    // Step 1 opens like every later step: on the value when values are asked, else on the pixel.
    p.espera_ = valores ? EsperaPractica::Valor : EsperaPractica::Pixel;
    // One Intentos per asked step, so step paso lives at intentos_[paso - 1].
    p.intentos_.resize(p.Pasos());
    return p;
}

PixelMundo Practica::Mundo(const PixelTraza& p) const {
    // The inverse of Origen's world-to-canvas mapping, taken in 64 bits so the subtraction cannot
    // wrap: with the origin at (400, 300), trace pixel (403, 302) gives world (3, -2).
    return {static_cast<std::int32_t>(std::int64_t{p.x} - origen_.X()),
            static_cast<std::int32_t>(origen_.Y() - std::int64_t{p.y})};
}

i64 Practica::ValorPaso(std::size_t paso) const {
    // Step 0, the given one, has no decision, so it and any step past the end read as 0.
    if (paso >= traza_.pasos.size()) return 0;
    return traza_.pasos[paso].decision.value_or(0);
}

std::vector<PixelMundo> Practica::PixelesPaso(std::size_t paso) const {
    std::vector<PixelMundo> v;
    if (paso >= traza_.pasos.size()) return v;
    for (const PixelTraza& p : traza_.PixelesDe(paso))
        v.push_back(Mundo(p));
    return v;
}

std::string Practica::Prompt() const {
    std::string s = "Paso " + N(static_cast<i64>(paso_)) + " de " + N(static_cast<i64>(Pasos()));
    if (espera_ == EsperaPractica::Valor)
        return s + ": introduce " + std::string(NombreValor(traza_.tipo)) + ":";
    return s + ": selecciona el píxel o introduce sus coordenadas:";
}

MensajesPractica Practica::Presentar() const {
    return {{}, {Presentacion(), Prompt()}};
}

MensajesPractica Practica::Aviso(std::string linea) const {
    if (!enCurso_) return {};
    return {{}, {std::move(linea), Prompt()}};
}

void Practica::Fallo(std::string respuesta) {
    // Callers run only while enCurso_, when paso_ is between 1 and Pasos(), so the index is valid.
    Intentos& i = intentos_[paso_ - 1];
    i.respuestas.push_back(std::move(respuesta));
    i.fallado = true;
    ++fallos_;
    ultima_ = UltimaRespuesta::Mal;
}

void Practica::Avanzar(MensajesPractica& m) {
    // A step counts as a first-try success only if nothing in it was marked as failed, whether the
    // value or the pixel.
    if (!intentos_[paso_ - 1].fallado) ++aciertos_;
    ++paso_;
    // After the last step paso_ stays at Pasos() + 1; Csv relies on this to mark every step as
    // done.
    if (paso_ > Pasos()) {
        enCurso_ = false;
        m.lineas.push_back(
            Resumen("Práctica terminada: " + Contar(Pasos(), "paso", "pasos") + ", "));
        return;
    }
    // Each new step returns to the value when values are asked.
    espera_ = valores_ ? EsperaPractica::Valor : EsperaPractica::Pixel;
    m.lineas.push_back(Prompt());
}

std::string Practica::Resumen(std::string_view inicio) const {
    return std::string(inicio) + N(static_cast<i64>(aciertos_)) + " a la primera, " +
           Contar(fallos_, "fallo", "fallos");
}

MensajesPractica Practica::Teclear(std::string_view linea) {
    MensajesPractica m;
    if (!enCurso_) return m;
    const std::string nombre(NombreValor(traza_.tipo));
    if (espera_ != EsperaPractica::Valor) {
        // Without a comma, substr(0, npos) is the whole line and y stays empty, so a lone number
        // is rejected.
        const auto coma = linea.find(',');
        const std::optional<i64> x = LeerEntero(linea.substr(0, coma));
        const std::optional<i64> y =
            coma == std::string_view::npos ? std::nullopt : LeerEntero(linea.substr(coma + 1));
        // The bound keeps both casts to int32 exact; a line that fails here is not counted as a
        // mistake.
        if (x && y && std::abs(*x) <= LimiteMundo && std::abs(*y) <= LimiteMundo)
            return Pixel({static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)});
        m.lineas = {"Este paso espera su píxel: selecciónalo en el lienzo o introduce sus "
                    "coordenadas, como 3,-2.",
                    Prompt()};
        return m;
    }
    const std::optional<i64> valor = LeerEntero(linea);
    if (!valor) {
        m.lineas = {"Introduce un número entero: el valor de " + nombre + " en este paso.",
                    Prompt()};
        return m;
    }
    m.eco = " -> " + N(*valor);
    // A correct value records the answer and turns the step to its pixel; the step itself does not
    // advance yet.
    if (*valor == ValorPaso(paso_)) {
        intentos_[paso_ - 1].respuestas.push_back(N(*valor));
        ultima_ = UltimaRespuesta::Bien;
        m.eco += " ¡Bien!";
        espera_ = EsperaPractica::Pixel;
        m.lineas.push_back(Prompt());
        return m;
    }
    // A wrong value is counted and explained, and the step keeps waiting for its value.
    Fallo(N(*valor));
    m.lineas = {"No: " + nombre + " no es " + N(*valor) + ". " + Explicar(paso_, std::nullopt),
                Prompt()};
    return m;
}

MensajesPractica Practica::Pixel(PixelMundo pixel) {
    MensajesPractica m;
    if (!enCurso_) return m;
    if (espera_ != EsperaPractica::Pixel) {
        m.lineas = {"Primero el valor: introduce " + std::string(NombreValor(traza_.tipo)) +
                        " en la consola.",
                    Prompt()};
        return m;
    }
    m.eco = " -> (" + N(pixel.x) + "," + N(pixel.y) + ")";
    const std::vector<PixelMundo> correctos = PixelesPaso(paso_);
    // Any pixel the step sets is accepted, for a circle any of its symmetric copies.
    if (std::ranges::find(correctos, pixel) != correctos.end()) {
        intentos_[paso_ - 1].respuestas.push_back(ParMundo(pixel));
        ultima_ = UltimaRespuesta::Bien;
        m.eco += " ¡Bien!";
        Avanzar(m);
        return m;
    }
    Fallo(ParMundo(pixel));
    m.lineas = {"No: " + PorQueNo(paso_, pixel) + " " + Explicar(paso_, pixel), Prompt()};
    return m;
}

MensajesPractica Practica::Mostrar() {
    MensajesPractica m;
    if (!enCurso_) return m;
    // Showing the solution records "Mostrar" as the step's answer and a mistake, then advances
    // like a correct pixel.
    Fallo("Mostrar");
    m.lineas.push_back("Solución del paso " + N(static_cast<i64>(paso_)) + ": " +
                       Explicar(paso_, std::nullopt));
    Avanzar(m);
    return m;
}

MensajesPractica Practica::Anular() {
    MensajesPractica m;
    if (!enCurso_) return m;
    // paso_ is left where it stopped, so Csv reports that step and the later ones as "sin hacer",
    // even if the current step already had answers.
    enCurso_ = false;
    m.lineas.push_back(Resumen("Práctica anulada en el paso " + N(static_cast<i64>(paso_)) +
                               " de " + N(static_cast<i64>(Pasos())) + ": "));
    return m;
}

std::string Practica::Csv() const {
    const bool circulo = traza_.tipo == TipoFigura::Circulo;
    std::string s = std::string("Paso,") + (circulo ? "Píxeles" : "Píxel") + "," +
                    std::string(NombreValor(traza_.tipo)) + ",Respuestas,Resultado\r\n";
    for (std::size_t paso = 1; paso <= Pasos(); ++paso) {
        std::string pixeles;
        for (const PixelMundo& p : PixelesPaso(paso))
            pixeles += (pixeles.empty() ? "" : " ") + ParMundo(p);
        const Intentos& i = intentos_[paso - 1];
        std::string respuestas;
        for (const std::string& r : i.respuestas)
            respuestas += (respuestas.empty() ? "" : "; ") + r;
        // With paso_ at 3, steps 1 and 2 are done and 3 onwards "sin hacer"; a done step is "mal"
        // if it ever failed.
        const char* resultado = paso >= paso_ ? "sin hacer" : i.fallado ? "mal" : "bien";
        // The pixel and answer lists hold commas, so they go through CeldaCsv; the value column is
        // a bare number.
        s += N(static_cast<i64>(paso)) + "," + CeldaCsv(pixeles) + "," + N(ValorPaso(paso)) + "," +
             CeldaCsv(respuestas) + "," + resultado + "\r\n";
    }
    return s;
}

} // namespace trazalia
