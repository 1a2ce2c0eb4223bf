/*
 * Runs a learner through a shape's rasterisation one step at a time, checking each answer against
 * a trace made once in Empezar. Teclear and Pixel take answers and route them through Bien, Fallo
 * with Explicado, or FalloExamen; Avanzar closes a step and, after the last one, writes the
 * summary. The shared state is paso_ (1-based, indexing intentos_ as paso_ − 1), espera_ (Valor
 * then Pixel within a step when values are asked), the counters, and veredicto_, ayuda_ and
 * final_, which the dock reads. Once enCurso_ is false, every entry point returns empty messages.
 */
#include "aprendizaje/practica.h"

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
    return TextoPixel(p.x, p.y);
}

//! "1 fallo", "2 fallos".
std::string Contar(std::size_t n, std::string_view singular, std::string_view plural) {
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
        // Only one sign is taken, so "--3" or "+-3" fails the digit check below.
        negativo = linea.front() == '-';
        linea.remove_prefix(1);
    }
    // Rejects an empty rest ("-" alone), inner blanks and anything else that is not a digit, such
    // as "3,2".
    if (linea.empty() || !std::ranges::all_of(linea, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The magnitude is read unsigned and capped at 2^62, so negating it below can never overflow
    // i64.
    std::uint64_t valor = 0;
    const auto [fin, error] = std::from_chars(linea.data(), linea.data() + linea.size(), valor);
    // Beyond 2^62 no step's value can be: a 16-bit shape keeps them far below.
    if (error != std::errc() || fin != linea.data() + linea.size() || valor > (1ull << 62))
        return std::nullopt;
    return negativo ? -static_cast<i64>(valor) : static_cast<i64>(valor);
}

//! A world pixel the practice takes: far beyond any shape's (a 16-bit position and radius).
constexpr i64 LimiteMundo = 1'000'000'000;

} // namespace

std::string_view NombreModo(ModoPractica modo) {
    if (modo.valores) return modo.examen ? "valores examen" : "valores";
    return modo.examen ? "examen" : "pixeles";
}

std::variant<Practica, std::string> Practica::Empezar(const trazalia::Figura& figura,
                                                      std::int32_t numero, const Origen& origen,
                                                      ModoPractica modo) {
    Practica p;
    // Step 0 of the trace is the given one (the start pixel or the four axis pixels), so Pasos()
    // is pasos.size() − 1.
    p.traza_ = Trazar(figura, origen);
    // Checked before anything uses Pasos(), which would underflow on a trace with no steps.
    if (auto motivo = SinPasos(p.traza_)) return std::move(*motivo);
    p.origen_ = origen;
    p.numero_ = numero;
    p.modo_ = modo;
    p.espera_ = modo.valores ? EsperaPractica::Valor : EsperaPractica::Pixel;
    // One Intentos per asked step: intentos_[0] holds step 1.
    p.intentos_.resize(p.Pasos());
    return p;
}

std::optional<std::string> Practica::SinPasos(const Traza& traza) {
    switch (traza.tipo) {
    case TipoFigura::Punto:
        return "Un punto no tiene pasos que practicar: se pinta como una cruz de cinco píxeles.";
    case TipoFigura::Otro:
        return "Esta figura no se dibuja: no tiene pasos que practicar.";
    case TipoFigura::Linia:
        // A single trace step is only the given one, which leaves nothing to ask.
        if (traza.pasos.size() < 2)
            return "La línea empieza y acaba en el mismo píxel: no tiene pasos que practicar.";
        break;
    case TipoFigura::Circulo:
        if (traza.pasos.size() < 2)
            return "La circunferencia de radio " + N(traza.radio) +
                   " solo pone los cuatro píxeles de los ejes: no tiene pasos que practicar.";
        break;
    }
    return std::nullopt;
}

PixelMundo Practica::Mundo(const PixelTraza& p) const {
    return {static_cast<std::int32_t>(origen_.MundoPixelX(p.x)),
            static_cast<std::int32_t>(origen_.MundoPixelY(p.y))};
}

i64 Practica::ValorPaso(std::size_t paso) const {
    // Step 0 and out-of-range steps have no decision, so they read 0, as the table does.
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
        return s + ": introduce " + std::string(NombreDecision(traza_.tipo)) + ":";
    return s + ": selecciona el píxel o introduce sus coordenadas:";
}

MensajesPractica Practica::Presentar() const {
    return {{}, {Presentacion(), Prompt()}};
}

MensajesPractica Practica::Aviso(std::string linea) const {
    if (!enCurso_) return {};
    return {{}, {std::move(linea), Prompt()}};
}

bool Practica::Fallo(std::string respuesta) {
    // Only reached while enCurso_ is true, so paso_ lies between 1 and Pasos() and the index is
    // valid.
    Intentos& i = intentos_[paso_ - 1];
    i.respuestas.push_back(std::move(respuesta));
    ++i.fallos;
    ++fallos_;
    ultima_ = UltimaRespuesta::Mal;
    // The step's own count decides whether it gets a hint or the explanation; fallos_ counts
    // across the whole practice.
    return i.fallos == 1;
}

void Practica::Explicado(MensajesPractica& m, std::string veredicto, std::string ayuda) {
    // The log gets the verdict and the help on one line; the dock keeps them apart.
    m.lineas.push_back(veredicto + " " + ayuda);
    veredicto_ = std::move(veredicto);
    ayuda_ = std::move(ayuda);
}

void Practica::SinRespuesta(MensajesPractica& m, std::string aviso) {
    // This replaces the lines rather than appending to them, and it leaves ayuda_ as the last
    // wrong answer set it.
    m.lineas = {aviso, Prompt()};
    veredicto_ = std::move(aviso);
}

void Practica::Bien(MensajesPractica& m, std::string respuesta, std::string veredicto) {
    intentos_[paso_ - 1].respuestas.push_back(std::move(respuesta));
    ultima_ = UltimaRespuesta::Bien;
    // Appended to the echo that Teclear or Pixel has already placed in eco.
    m.eco += " ¡Bien!";
    veredicto_ = std::move(veredicto) + ": ¡Bien!";
    ayuda_.clear();
}

void Practica::FalloExamen(MensajesPractica& m, std::string respuesta,
                           const std::string& correcta) {
    (void)Fallo(respuesta);
    m.eco += " Mal (era " + correcta + ")";
    veredicto_ = std::move(respuesta) + ": mal (era " + correcta + ").";
    ayuda_.clear();
}

void Practica::Avanzar(MensajesPractica& m) {
    // A step counts as right only if nothing on it failed. In an exam, a wrong value followed by
    // the right pixel still leaves the step wrong.
    if (intentos_[paso_ - 1].fallos == 0) ++aciertos_;
    ++paso_;
    // After the last step paso_ is Pasos() + 1, the value that Paso() documents for an ended
    // practice.
    if (paso_ > Pasos()) {
        enCurso_ = false;
        final_ = modo_.examen
                     ? Resumen("Examen terminado: " + Contar(Pasos(), "paso", "pasos") + ", ")
                     : Resumen("Práctica terminada: " + Contar(Pasos(), "paso", "pasos") + ", ");
        m.lineas.push_back(final_);
        return;
    }
    // Each new step starts by waiting for its value again when values are asked.
    espera_ = modo_.valores ? EsperaPractica::Valor : EsperaPractica::Pixel;
    m.lineas.push_back(Prompt());
}

std::string Practica::Resumen(std::string_view inicio) const {
    if (modo_.examen) {
        // A step done is right or wrong as a whole: its value and its pixel both count.
        const std::size_t mal = paso_ - 1 - aciertos_;
        return std::string(inicio) + N(static_cast<i64>(aciertos_)) + " bien, " +
               N(static_cast<i64>(mal)) + " mal";
    }
    return std::string(inicio) + N(static_cast<i64>(aciertos_)) + " a la primera, " +
           Contar(fallos_, "fallo", "fallos");
}

MensajesPractica Practica::Teclear(std::string_view linea) {
    MensajesPractica m;
    if (!enCurso_) return m;
    const std::string nombre(NombreDecision(traza_.tipo));
    if (espera_ != EsperaPractica::Valor) {
        // "3,-2" splits at the comma. Without one, y stays empty and the line is no answer.
        const auto coma = linea.find(',');
        const std::optional<i64> x = LeerEntero(linea.substr(0, coma));
        const std::optional<i64> y =
            coma == std::string_view::npos ? std::nullopt : LeerEntero(linea.substr(coma + 1));
        // Bounding both coordinates by LimiteMundo keeps the int32 casts below in range.
        if (x && y && std::abs(*x) <= LimiteMundo && std::abs(*y) <= LimiteMundo)
            return Pixel({static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)});
        SinRespuesta(m, "Este paso espera su píxel: selecciónalo en el lienzo o introduce sus "
                        "coordenadas, como 3,-2.");
        return m;
    }
    const std::optional<i64> valor = LeerEntero(linea);
    if (!valor) {
        SinRespuesta(m, "Introduce un número entero: el valor de " + nombre + " en este paso.");
        return m;
    }
    m.eco = " -> " + N(*valor);
    // A right value, or any value in an exam, moves the step on to its pixel. An exam's wrong
    // value is recorded but never repeated.
    if (*valor == ValorPaso(paso_) || modo_.examen) {
        if (*valor == ValorPaso(paso_))
            Bien(m, N(*valor), nombre + " = " + N(*valor));
        else
            FalloExamen(m, N(*valor), N(ValorPaso(paso_)));
        espera_ = EsperaPractica::Pixel;
        m.lineas.push_back(Prompt());
        return m;
    }
    // In practice mode a wrong value keeps the step waiting for its value and asks again.
    const bool primero = Fallo(N(*valor));
    Explicado(m, "No: " + nombre + " no es " + N(*valor) + ".",
              primero ? Pista(paso_, std::nullopt) : Explicar(paso_, std::nullopt));
    m.lineas.push_back(Prompt());
    return m;
}

MensajesPractica Practica::Pixel(PixelMundo pixel) {
    MensajesPractica m;
    if (!enCurso_) return m;
    if (espera_ != EsperaPractica::Pixel) {
        SinRespuesta(m, "Primero el valor: introduce " + std::string(NombreDecision(traza_.tipo)) +
                            " en la consola.");
        return m;
    }
    m.eco = " -> (" + N(pixel.x) + "," + N(pixel.y) + ")";
    // Any of the step's pixels is accepted; a circle's step sets one in each symmetric copy.
    const std::vector<PixelMundo> correctos = PixelesPaso(paso_);
    if (std::ranges::find(correctos, pixel) != correctos.end()) {
        Bien(m, ParMundo(pixel), ParMundo(pixel));
        Avanzar(m);
        return m;
    }
    if (modo_.examen) {
        // The copy nearest the clicked pixel names the correct answer where the learner was
        // looking.
        FalloExamen(m, ParMundo(pixel), ParMundo(Elegido(paso_, pixel)));
        Avanzar(m);
        return m;
    }
    const bool primero = Fallo(ParMundo(pixel));
    Explicado(m, "No: " + PorQueNo(paso_, pixel),
              primero ? Pista(paso_, pixel) : Explicar(paso_, pixel));
    m.lineas.push_back(Prompt());
    return m;
}

MensajesPractica Practica::Mostrar() {
    MensajesPractica m;
    if (!enCurso_) return m;
    (void)Fallo("Mostrar");
    Explicado(m, "Solución del paso " + N(static_cast<i64>(paso_)) + ":",
              Explicar(paso_, std::nullopt));
    Avanzar(m);
    return m;
}

MensajesPractica Practica::Anular() {
    MensajesPractica m;
    if (!enCurso_) return m;
    // Ended here, so later answers return nothing. Resumen counts only the paso_ − 1 steps already
    // done.
    enCurso_ = false;
    final_ =
        Resumen(std::string(modo_.examen ? "Examen anulado" : "Práctica anulada") + " en el paso " +
                N(static_cast<i64>(paso_)) + " de " + N(static_cast<i64>(Pasos())) + ": ");
    m.lineas.push_back(final_);
    return m;
}

} // namespace trazalia
