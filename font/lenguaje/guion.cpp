/*
 * Reads one script line into a LineaAnalizada: a trailing CR is dropped, blank and '#' lines yield
 * neither event nor error, and the word before the first space picks a branch that reads the
 * argument with LeerEntero, LeerNumero, Desescapar or ClaveAlgoritmo. Every result comes from
 * Correcta or Error, and Error fills the English text and the Fallo from the same reason, so the
 * driver and the window report one cause. Fields are split at single spaces and never trimmed, so
 * a doubled or trailing space either becomes part of a text argument or fails the line.
 */
#include "lenguaje/guion.h"

#include "aprendizaje/algoritmos.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace trazalia::guion {

namespace {

LineaAnalizada Error(Fallo fallo) {
    // The English text is built from the fallo before it is moved into the result, so both fields
    // describe the same reason.
    std::string ingles = EnIngles(fallo);
    return {std::nullopt, std::move(ingles), std::move(fallo)};
}
LineaAnalizada Error(TipoFallo tipo, std::string_view evento = {}, std::string_view palabra = {}) {
    return Error(Falla(tipo, evento, palabra));
}
LineaAnalizada Correcta(Evento e) {
    return {std::move(e), {}, std::nullopt};
}

bool EsBlanca(std::string_view linea) {
    return linea.find_first_not_of(" \t") == std::string_view::npos;
}

//! "A B" split at its one space; nothing unless both halves are non-empty and hold no space.
std::optional<std::pair<std::string_view, std::string_view>> DosCampos(std::string_view arg) {
    // Examples: "12 34" gives ("12", "34"); "12  34" fails because the second half " 34" holds a
    // space; "12 " fails because the second half is empty.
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
    // When DosCampos fails, x and y stay empty, so a missing field and a bad number end in the
    // same error.
    if (!x || !y) return Error(TipoFallo::RatonSinNumeros, nombre);
    return Correcta(EvRaton{accion, *x, *y});
}

LineaAnalizada Redimensionar(std::string_view arg) {
    const auto campos = DosCampos(arg);
    std::optional<int> ancho, alto;
    if (campos) {
        ancho = LeerEntero(campos->first);
        alto = LeerEntero(campos->second);
    }
    // Only the upper bound is checked: LeerEntero already rejects a sign, so "resize -1 600" fails
    // there, while "resize 0 0" passes.
    if (!ancho || !alto || *ancho > Lienzo::LadoMaximo || *alto > Lienzo::LadoMaximo)
        return Error(TipoFallo::TamanoFuera);
    return Correcta(EvRedimensionar{*ancho, *alto});
}

//! `trace N`, `trace N ALG` and `compare N ALG`: the same two fields, the second one optional
//! only for a trace.
LineaAnalizada TrazarOComparar(std::string_view nombre, std::string_view arg) {
    const bool trazar = nombre == "trace";
    const auto espacio = arg.find(' ');
    // With no space, substr(0, npos) takes the whole argument. So "trace 3" gives EvTrazar{3},
    // while "compare 3" has no algorithm and fails with CompararForma.
    const auto posicion = LeerEntero(arg.substr(0, espacio));
    const bool conAlgoritmo = espacio != std::string_view::npos;
    if (!posicion || (!trazar && !conAlgoritmo))
        return Error(trazar ? TipoFallo::TrazarForma : TipoFallo::CompararForma);
    if (!conAlgoritmo) return Correcta(EvTrazar{*posicion});
    const std::string_view palabra = arg.substr(espacio + 1);
    // The key is a view into the table of algorithms, not into the line, so the event stays valid
    // after the line's buffer is gone.
    const auto clave = ClaveAlgoritmo(palabra);
    if (!clave)
        return Error(trazar ? TipoFallo::TrazarAlgoritmo : TipoFallo::CompararAlgoritmo, nombre,
                     palabra);
    if (trazar) return Correcta(EvTrazar{*posicion, *clave});
    return Correcta(EvComparar{*posicion, *clave});
}

LineaAnalizada Practicar(std::string_view arg) {
    using A = EvPractica::Accion;
    if (arg == "end") return Correcta(EvPractica{A::Terminar});
    if (arg == "mostrar") return Correcta(EvPractica{A::Mostrar});
    // "practice csv" with no space after it misses this test; it then fails as a position, with
    // PracticarForma.
    if (arg.starts_with("csv ")) {
        const std::string_view ruta = arg.substr(4);
        // A CR at the end would be the line's own: the path would not read back as written.
        if (ruta.empty() || ruta.back() == '\r') return Error(TipoFallo::ResultadosSinRuta);
        return Correcta(EvResultados{std::string(ruta)});
    }
    const auto espacio = arg.find(' ');
    const auto posicion = LeerEntero(arg.substr(0, espacio));
    const std::string_view modo =
        espacio == std::string_view::npos ? std::string_view{} : arg.substr(espacio + 1);
    // Only these orders are accepted. "practice 2 valores examen" gives modo "valores examen", so
    // both flags are set, while "examen valores" matches neither and fails.
    const bool valores = modo == "valores" || modo == "valores examen";
    const bool examen = modo == "examen" || modo == "valores examen";
    // A space followed by no known mode fails, and that includes "practice 2 " with an empty mode.
    if (!posicion || (espacio != std::string_view::npos && !valores && !examen))
        return Error(TipoFallo::PracticarForma);
    return Correcta(EvPractica{A::Empezar, *posicion, valores, examen});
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
    // from_chars accepts no leading blank and no '+'. It does read "inf" and "nan", which isfinite
    // then rejects, and ptr != fin rejects trailing text such as "3px".
    if (texto.empty() || ec != std::errc{} || ptr != fin || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<int> LeerEntero(std::string_view texto) {
    // The digit filter turns away '-' and '+' before from_chars sees them. A number past int, such
    // as "99999999999", fails with an out-of-range error on the next check.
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
        // A backslash as the last character has nothing to escape, so the text is rejected.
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
            // Taking at most the two remaining characters keeps the parse inside the text: "\x4"
            // at the end stops after one digit, so ptr falls short of desde + 2.
            const char* hasta = desde + std::min<std::size_t>(2, texto.size() - i - 1);
            const auto [ptr, ec] = std::from_chars(desde, hasta, valor, 16);
            // Exactly two hex digits, no sign.
            if (ec != std::errc{} || ptr != desde + 2 || *desde == '-' || *desde == '+')
                return std::nullopt;
            r.push_back(static_cast<char>(valor));
            // Two hex digits give a value of at most 255, which fits a char. Skipping them here,
            // together with the loop's ++i, resumes right after the escape.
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
    // The CR goes first so that a line of only "\r" counts as blank. The front() call is reached
    // only when EsBlanca found a non-blank, so the line is not empty.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (EsBlanca(linea) || linea.front() == '#') return {};

    // Only a space separates the name, so "esc\t" is read as the unknown name "esc\t", not as esc.
    const auto espacio = linea.find(' ');
    const std::string_view nombre = linea.substr(0, espacio);
    const bool conArgumento = espacio != std::string_view::npos;
    const std::string_view arg = conArgumento ? linea.substr(espacio + 1) : std::string_view{};

    // Events that take no argument take no trailing blank either: the form is exact.
    const auto sinArgumento = [&](Evento e) {
        // "esc " has an empty argument but still counts as having one, and so it fails with
        // SinArgumento.
        return conArgumento ? Error(TipoFallo::SinArgumento, nombre) : Correcta(std::move(e));
    };

    // The argument is taken verbatim, leading spaces included, and a bare "type" types an empty
    // text.
    if (nombre == "type") return Correcta(EvTeclear{std::string(arg)});
    // The escaped forms hold what the plain ones cannot: a line break, a CR at the end, a path
    // named "cancel" or empty.
    if (nombre == "type-escaped" || nombre == "dialog-escaped" || nombre == "open-escaped") {
        auto texto = Desescapar(arg);
        if (!texto) return Error(TipoFallo::Escapes, nombre);
        if (nombre == "type-escaped") return Correcta(EvTeclear{std::move(*texto)});
        if (nombre == "dialog-escaped") return Correcta(EvDialogo{std::move(*texto)});
        return Correcta(EvAbrir{std::move(*texto)});
    }
    if (nombre == "open") {
        if (arg.empty()) return Error(TipoFallo::AbrirSinRuta);
        return Correcta(EvAbrir{std::string(arg)});
    }
    if (nombre == "menu") {
        if (const auto item = ItemDeNombre(arg)) return Correcta(EvMenu{*item});
        return Error(TipoFallo::ItemDesconocido, nombre, arg);
    }
    if (nombre == "toolbar") {
        const auto indice = LeerEntero(arg);
        // "toolbar 0" and a number past BotonesBarra fail here just as a non-number does.
        if (indice && *indice >= 1 && *indice <= BotonesBarra) return Correcta(EvBarra{*indice});
        return Error(TipoFallo::BotonFuera);
    }
    if (nombre == "press") return Raton(AccionRaton::Pulsar, nombre, arg);
    if (nombre == "release") return Raton(AccionRaton::Soltar, nombre, arg);
    if (nombre == "move") return Raton(AccionRaton::Mover, nombre, arg);
    if (nombre == "resize") return Redimensionar(arg);
    if (nombre == "dialog") {
        if (arg.empty()) return Error(TipoFallo::DialogoSinRuta);
        // Only the exact word cancels, so a plain line cannot name a path "cancel"; dialog-escaped
        // can.
        if (arg == "cancel") return Correcta(EvDialogo{std::nullopt});
        return Correcta(EvDialogo{std::string(arg)});
    }
    if (nombre == "answer") {
        if (arg == "yes") return Correcta(EvRespuesta{Respuesta::Si});
        if (arg == "no") return Correcta(EvRespuesta{Respuesta::No});
        if (arg == "cancel") return Correcta(EvRespuesta{Respuesta::Cancelar});
        return Error(TipoFallo::RespuestaDesconocida);
    }
    if (nombre == "esc") return sinArgumento(EvEsc{});
    if (nombre == "key") {
        if (arg == "undo") return Correcta(EvTecla{TeclaHistorial::Deshacer});
        if (arg == "redo") return Correcta(EvTecla{TeclaHistorial::Rehacer});
        return Error(TipoFallo::TeclaDesconocida);
    }
    if (nombre == "close") return sinArgumento(EvCerrar{});
    if (nombre == "dump") return sinArgumento(EvVolcar{});
    if (nombre == "trace" || nombre == "compare") return TrazarOComparar(nombre, arg);
    if (nombre == "practice") return Practicar(arg);
    // The unknown word goes in `palabra` and `evento` stays empty, since the reason names no
    // event.
    return Error(TipoFallo::EventoDesconocido, {}, nombre);
}

} // namespace trazalia::guion
