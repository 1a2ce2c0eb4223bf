/*
 * Builds a script line from an event by visiting each event kind. Texts and paths go through
 * Llano, which picks the plain "NAME TEXT" form or the -escaped form with Escapar applied. Numbers
 * go through to_chars, and fixed keywords name the menu item, key, answer and practice action.
 */
#include "lenguaje/escritura.h"

#include <array>
#include <charconv>

namespace trazalia::guion {

namespace {
template <class... F> struct Casos : F... { using F::operator()...; };
template <class... F> Casos(F...) -> Casos<F...>;

//! Whether "NAME TEXT" reads back as TEXT: the parser drops the CR of a CR LF and ends the line
//! at its LF.
bool Llano(std::string_view texto) {
    // "a\r" is not plain, since the parser would drop its CR; "a\rb" is plain, since that CR is
    // not the last byte.
    return texto.find('\n') == std::string_view::npos && (texto.empty() || texto.back() != '\r');
}

//! "NAME TEXT", or "NAME-escaped ESCAPED" when the plain form would not read back as TEXT.
std::string ConTexto(std::string_view nombre, std::string_view texto, bool llano) {
    std::string linea(nombre);
    // An empty plain text is written as the bare name, such as "type" for an empty type event.
    if (!llano) return linea.append("-escaped ").append(Escapar(texto));
    if (!texto.empty()) linea.append(" ").append(texto);
    return linea;
}

std::string Numero(double valor) {
    std::array<char, 32> texto{};
    // to_chars with no format gives the shortest decimal that reads back as the same double, so
    // 0.1 is written as "0.1".
    const auto [fin, ec] = std::to_chars(texto.data(), texto.data() + texto.size(), valor);
    return ec == std::errc{} ? std::string(texto.data(), fin) : std::string("nan");
}

std::string Ruta(std::string_view nombre, std::string_view ruta) {
    // A path must also be non-empty and not the word cancel, so a path named cancel is written as
    // "dialog-escaped cancel" and stays distinct from "dialog cancel".
    return ConTexto(nombre, ruta, Llano(ruta) && !ruta.empty() && ruta != "cancel");
}
} // namespace

std::string Escapar(std::string_view texto) {
    std::string r;
    // Only backslash, LF and CR are escaped, while tab and every other byte pass unchanged; one
    // backslash becomes two.
    r.reserve(texto.size());
    for (const char c : texto) {
        switch (c) {
        case '\\':
            r.append("\\\\");
            break;
        case '\n':
            r.append("\\n");
            break;
        case '\r':
            r.append("\\r");
            break;
        default:
            r.push_back(c);
        }
    }
    return r;
}

std::string EscribirLinea(const Evento& evento) {
    return std::visit(
        Casos{
            [](const EvMenu& e) { return "menu " + std::string(FilaDe(e.item).nombre); },
            [](const EvBarra& e) { return "toolbar " + std::to_string(e.indice); },
            [](const EvTeclear& e) { return ConTexto("type", e.texto, Llano(e.texto)); },
            [](const EvRaton& e) {
                const char* nombre = e.accion == AccionRaton::Pulsar   ? "press "
                                     : e.accion == AccionRaton::Soltar ? "release "
                                                                       : "move ";
                return nombre + Numero(e.x) + " " + Numero(e.y);
            },
            [](const EvEsc&) { return std::string("esc"); },
            [](const EvTecla& e) {
                return std::string(e.tecla == TeclaHistorial::Deshacer ? "key undo" : "key redo");
            },
            [](const EvRedimensionar& e) {
                return "resize " + std::to_string(e.ancho) + " " + std::to_string(e.alto);
            },
            [](const EvDialogo& e) {
                // A missing path is a cancelled dialog, written with the keyword.
                return e.ruta ? Ruta("dialog", *e.ruta) : std::string("dialog cancel");
            },
            [](const EvRespuesta& e) {
                switch (e.respuesta) {
                case Respuesta::Si:
                    return std::string("answer yes");
                case Respuesta::No:
                    return std::string("answer no");
                case Respuesta::Cancelar:
                    // Cancelar, and any value outside the three named ones, ends at the "answer
                    // cancel" line below.
                    break;
                }
                return std::string("answer cancel");
            },
            [](const EvCerrar&) { return std::string("close"); },
            [](const EvVolcar&) { return std::string("dump"); },
            [](const EvTrazar& e) {
                std::string linea = "trace " + std::to_string(e.posicion);
                // An empty algorithm writes only "trace N", the form without an algorithm.
                if (!e.algoritmo.empty()) linea.append(" ").append(e.algoritmo);
                return linea;
            },
            [](const EvComparar& e) {
                return "compare " + std::to_string(e.posicion) + " " + std::string(e.algoritmo);
            },
            [](const EvAbrir& e) { return Ruta("open", e.ruta); },
            [](const EvPractica& e) {
                switch (e.accion) {
                case EvPractica::Accion::Terminar:
                    return std::string("practice end");
                case EvPractica::Accion::Mostrar:
                    return std::string("practice mostrar");
                case EvPractica::Accion::Empezar:
                    // Empezar falls through to the line below. Position 3 with only examen set
                    // gives "practice 3 examen", and valores always comes before examen.
                    break;
                }
                return "practice " + std::to_string(e.posicion) + (e.valores ? " valores" : "") +
                       (e.examen ? " examen" : "");
            },
            [](const EvResultados& e) { return "practice csv " + e.ruta; },
        },
        evento);
}

} // namespace trazalia::guion
