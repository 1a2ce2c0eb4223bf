#include "lenguaje/guion.h"

#include "canvas/algoritmos.h"
#include "lenguaje/cita.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace trazalia::guion {

namespace {

LineaAnalizada Error(std::string motivo) {
    return {std::nullopt, std::move(motivo)};
}
LineaAnalizada Correcta(Evento e) {
    return {std::move(e), {}};
}

bool EsBlanca(std::string_view linea) {
    return linea.find_first_not_of(" \t") == std::string_view::npos;
}

//! "A B" split at its one space; nothing unless both halves are non-empty and hold no space.
std::optional<std::pair<std::string_view, std::string_view>> DosCampos(std::string_view arg) {
    const auto espacio = arg.find(' ');
    if (espacio == std::string_view::npos) return std::nullopt;
    const auto a = arg.substr(0, espacio), b = arg.substr(espacio + 1);
    if (a.empty() || b.empty() || b.find(' ') != std::string_view::npos) return std::nullopt;
    return std::pair{a, b};
}

LineaAnalizada Raton(AccionRaton accion, std::string_view nombre, std::string_view arg) {
    const auto campos = DosCampos(arg);
    std::optional<double> x, y;
    if (campos) {
        x = LeerNumero(campos->first);
        y = LeerNumero(campos->second);
    }
    if (!x || !y)
        return Error(std::string(nombre) + " wants two finite numbers: " + std::string(nombre) +
                     " X Y");
    return Correcta(EvRaton{accion, *x, *y});
}

LineaAnalizada Redimensionar(std::string_view arg) {
    const auto campos = DosCampos(arg);
    std::optional<int> ancho, alto;
    if (campos) {
        ancho = LeerEntero(campos->first);
        alto = LeerEntero(campos->second);
    }
    if (!ancho || !alto || *ancho > Lienzo::LadoMaximo || *alto > Lienzo::LadoMaximo)
        return Error("resize wants two whole numbers from 0 to " +
                     std::to_string(Lienzo::LadoMaximo) + ": resize W H");
    return Correcta(EvRedimensionar{*ancho, *alto});
}

//! Every algorithm's word once, in the order of the table: "bresenham, dda, ...".
std::string ClavesAlgoritmos() {
    std::vector<std::string_view> vistas;
    std::string claves;
    for (const FichaAlgoritmo* ficha : Algoritmos()) {
        if (std::find(vistas.begin(), vistas.end(), ficha->clave) != vistas.end()) continue;
        vistas.push_back(ficha->clave);
        if (!claves.empty()) claves.append(", ");
        claves.append(ficha->clave);
    }
    return claves;
}

//! `trace N`, `trace N ALG` and `compare N ALG`: the same two fields, the second one optional
//! only for a trace.
LineaAnalizada TrazarOComparar(std::string_view nombre, std::string_view arg) {
    const bool trazar = nombre == "trace";
    const auto espacio = arg.find(' ');
    const auto posicion = LeerEntero(arg.substr(0, espacio));
    const bool conAlgoritmo = espacio != std::string_view::npos;
    const std::string forma = trazar ? "trace wants a shape position and maybe an algorithm"
                                     : "compare wants a shape position and an algorithm";
    if (!posicion || (!trazar && !conAlgoritmo))
        return Error(forma + (trazar ? ": trace N or trace N ALG" : ": compare N ALG") +
                     ", ALG one of " + ClavesAlgoritmos());
    if (!conAlgoritmo) return Correcta(EvTrazar{*posicion});
    const std::string_view palabra = arg.substr(espacio + 1);
    const auto clave = ClaveAlgoritmo(palabra);
    if (!clave) return Error(forma + ": " + Citar(palabra) + " is none of " + ClavesAlgoritmos());
    if (trazar) return Correcta(EvTrazar{*posicion, *clave});
    return Correcta(EvComparar{*posicion, *clave});
}

LineaAnalizada Practicar(std::string_view arg) {
    using A = EvPractica::Accion;
    if (arg == "end") return Correcta(EvPractica{A::Terminar});
    if (arg == "mostrar") return Correcta(EvPractica{A::Mostrar});
    const auto espacio = arg.find(' ');
    const auto posicion = LeerEntero(arg.substr(0, espacio));
    const bool valores = espacio != std::string_view::npos;
    if (!posicion || (valores && arg.substr(espacio + 1) != "valores"))
        return Error("practice wants a shape position and maybe the word valores, or end, or "
                     "mostrar: practice N, practice N valores, practice end, practice mostrar");
    return Correcta(EvPractica{A::Empezar, *posicion, valores});
}

} // namespace

std::optional<std::string_view> ClaveAlgoritmo(std::string_view palabra) {
    for (const FichaAlgoritmo* ficha : Algoritmos())
        if (ficha->clave == palabra) return ficha->clave;
    return std::nullopt;
}

std::optional<double> LeerNumero(std::string_view texto) {
    double valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    if (texto.empty() || ec != std::errc{} || ptr != fin || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<int> LeerEntero(std::string_view texto) {
    if (texto.empty() || texto.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int valor = 0;
    const char* fin = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
    if (ec != std::errc{} || ptr != fin) return std::nullopt;
    return valor;
}

std::optional<std::string> Desescapar(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\') {
            r.push_back(texto[i]);
            continue;
        }
        if (++i == texto.size()) return std::nullopt;
        switch (texto[i]) {
        case '\\':
            r.push_back('\\');
            break;
        case 'n':
            r.push_back('\n');
            break;
        case 'r':
            r.push_back('\r');
            break;
        case 't':
            r.push_back('\t');
            break;
        case 'x': {
            unsigned valor = 0;
            const char* desde = texto.data() + i + 1;
            const char* hasta = desde + std::min<std::size_t>(2, texto.size() - i - 1);
            const auto [ptr, ec] = std::from_chars(desde, hasta, valor, 16);
            // Exactly two hex digits, no sign.
            if (ec != std::errc{} || ptr != desde + 2 || *desde == '-' || *desde == '+')
                return std::nullopt;
            r.push_back(static_cast<char>(valor));
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return r;
}

LineaAnalizada AnalizarLinea(std::string_view linea) {
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (EsBlanca(linea) || linea.front() == '#') return {};

    const auto espacio = linea.find(' ');
    const std::string_view nombre = linea.substr(0, espacio);
    const bool conArgumento = espacio != std::string_view::npos;
    const std::string_view arg = conArgumento ? linea.substr(espacio + 1) : std::string_view{};
    const std::string n(nombre);

    // Events that take no argument take no trailing blank either: the form is exact.
    const auto sinArgumento = [&](Evento e) {
        return conArgumento ? Error(n + " takes no argument") : Correcta(std::move(e));
    };

    if (nombre == "type") return Correcta(EvTeclear{std::string(arg)});
    // The escaped forms hold what the plain ones cannot: a line break, a CR at the end, a path
    // named "cancel" or empty.
    if (nombre == "type-escaped" || nombre == "dialog-escaped" || nombre == "open-escaped") {
        auto texto = Desescapar(arg);
        if (!texto) return Error(n + " wants a text with the escapes \\\\, \\n, \\r, \\t, \\xHH");
        if (nombre == "type-escaped") return Correcta(EvTeclear{std::move(*texto)});
        if (nombre == "dialog-escaped") return Correcta(EvDialogo{std::move(*texto)});
        return Correcta(EvAbrir{std::move(*texto)});
    }
    if (nombre == "open") {
        if (arg.empty()) return Error("open wants a path");
        return Correcta(EvAbrir{std::string(arg)});
    }
    if (nombre == "menu") {
        if (const auto item = ItemDeNombre(arg)) return Correcta(EvMenu{*item});
        return Error("unknown menu item " + Citar(arg));
    }
    if (nombre == "toolbar") {
        const auto indice = LeerEntero(arg);
        if (indice && *indice >= 1 && *indice <= BotonesBarra) return Correcta(EvBarra{*indice});
        return Error("toolbar wants a button number from 1 to " + std::to_string(BotonesBarra));
    }
    if (nombre == "press") return Raton(AccionRaton::Pulsar, nombre, arg);
    if (nombre == "release") return Raton(AccionRaton::Soltar, nombre, arg);
    if (nombre == "move") return Raton(AccionRaton::Mover, nombre, arg);
    if (nombre == "resize") return Redimensionar(arg);
    if (nombre == "dialog") {
        if (arg.empty()) return Error("dialog wants a path or 'cancel'");
        if (arg == "cancel") return Correcta(EvDialogo{std::nullopt});
        return Correcta(EvDialogo{std::string(arg)});
    }
    if (nombre == "answer") {
        if (arg == "yes") return Correcta(EvRespuesta{Respuesta::Si});
        if (arg == "no") return Correcta(EvRespuesta{Respuesta::No});
        if (arg == "cancel") return Correcta(EvRespuesta{Respuesta::Cancelar});
        return Error("answer wants yes, no or cancel");
    }
    if (nombre == "esc") return sinArgumento(EvEsc{});
    if (nombre == "key") {
        if (arg == "undo") return Correcta(EvTecla{TeclaHistorial::Deshacer});
        if (arg == "redo") return Correcta(EvTecla{TeclaHistorial::Rehacer});
        return Error("key wants undo or redo: key undo, key redo");
    }
    if (nombre == "close") return sinArgumento(EvCerrar{});
    if (nombre == "dump") return sinArgumento(EvVolcar{});
    if (nombre == "trace" || nombre == "compare") return TrazarOComparar(nombre, arg);
    if (nombre == "practice") return Practicar(arg);
    return Error("unknown event " + Citar(nombre));
}

} // namespace trazalia::guion
