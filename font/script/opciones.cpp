/*
 * Turns the command line into Opciones, or into the first reason it cannot be used, and supplies
 * the usage and version texts. LeerOpciones walks the arguments once, left to right. The first
 * problem returns at once, with the message in `error` and the options read up to that point.
 * Options are recognised until "--"; after it every argument is a script name. A lone "-" is never
 * an option and stands for standard input. LeerTamano checks --canvas values against the canvas's
 * largest side.
 */
#include "script/opciones.h"

#include "canvas/lienzo.h"
#include "lenguaje/cita.h"
#include "lenguaje/guion.h"

namespace trazalia::guion {

// Splits at the first 'x': "800x600" gives 800 and 600. "800" has no 'x', and "0x600" has a side
// under 1, so both give nothing.
std::optional<std::pair<int, int>> LeerTamano(std::string_view texto) {
    const auto x = texto.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto ancho = LeerEntero(texto.substr(0, x)), alto = LeerEntero(texto.substr(x + 1));
    const auto valido = [](std::optional<int> lado) {
        return lado && *lado >= 1 && *lado <= Lienzo::LadoMaximo;
    };
    if (!valido(ancho) || !valido(alto)) return std::nullopt;
    return std::pair{*ancho, *alto};
}

LecturaOpciones LeerOpciones(std::span<const std::string_view> argumentos) {
    LecturaOpciones r;
    // Stores the reason and returns the result, so a branch can end with `return error(...)`. The
    // options gathered so far come back with it, which is why callers look at `error` first.
    const auto error = [&](std::string motivo) {
        r.error = std::move(motivo);
        return r;
    };
    bool tamanoDado = false, soloArchivos = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string_view a = argumentos[i];
        // A lone "-" is one character long, so it falls to the script branch. After "--", even
        // "--help" is taken as a script name.
        const bool esOpcion = !soloArchivos && a.size() > 1 && a.front() == '-';
        if (esOpcion && a == "--") {
            soloArchivos = true;
        } else if (esOpcion && (a == "--help" || a == "-h")) {
            r.opciones.ayuda = true;
        } else if (esOpcion && a == "--version") {
            r.opciones.version = true;
        } else if (esOpcion && a == "--solo-lectura") {
            r.opciones.soloLectura = true;
        } else if (esOpcion && (a == "--canvas" || a == "--png")) {
            // The value is the next argument whatever it looks like, so "--png --help" names a
            // file called "--help".
            if (i + 1 == argumentos.size()) return error(std::string(a) + " needs a value");
            const std::string_view valor = argumentos[++i];
            if (a == "--png") {
                if (r.opciones.png) return error("--png given twice");
                if (valor.empty()) return error("--png needs a file name");
                r.opciones.png = std::string(valor);
                continue;
            }
            // A second --canvas is refused even when both sizes agree; tamanoDado, not the 800x600
            // default, tells a given size apart.
            if (tamanoDado) return error("--canvas given twice");
            const auto tamano = LeerTamano(valor);
            if (!tamano)
                return error("--canvas wants WxH, two whole numbers from 1 to " +
                             std::to_string(Lienzo::LadoMaximo) + ", not " + Citar(valor));
            tamanoDado = true;
            r.opciones.ancho = tamano->first;
            r.opciones.alto = tamano->second;
        } else if (esOpcion) {
            return error("unknown option " + Citar(a));
        } else {
            // The empty string stored for "-" still counts as a given script, so "- file" and "-
            // -" are both refused.
            if (r.opciones.guion) return error("only one script may be given");
            if (a.empty()) return error("the script name is empty");
            if (a != "-")
                r.opciones.guion = std::string(a);
            else
                r.opciones.guion = std::string{};
        }
    }
    // "-" asked for standard input explicitly; it reads the same as no script at all.
    if (r.opciones.guion && r.opciones.guion->empty()) r.opciones.guion.reset();
    return r;
}

std::string TextoUso() {
    // LadoMaximo is joined into the text, so the stated range follows the canvas's limit.
    return "usage: trazalia-script [--canvas WxH] [--png FILE] [--solo-lectura] [SCRIPT]\n"
           "  Runs the events of SCRIPT (standard input when none, or '-') on Trazalia's\n"
           "  engine and prints JSON snapshots. --canvas sets the canvas size (default\n"
           "  800x600, sides 1 to " +
           std::to_string(Lienzo::LadoMaximo) +
           "); --png writes the canvas when the script ends.\n"
           "  --solo-lectura: the files the script would write (saves, pictures) go to a\n"
           "  scratch folder removed at the end; use it for scripts from others.\n"
           "  --help prints this text, --version the version. The script language is in\n"
           "  trazalia-script(1).\n";
}

std::string TextoVersion() {
    // TRAZALIA_VERSION has to be a string literal known when building, because the compiler joins
    // adjacent literals into one.
    return "trazalia-script " TRAZALIA_VERSION "\n";
}

} // namespace trazalia::guion
