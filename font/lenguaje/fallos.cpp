/*
 * Turns a Fallo into the sentence each runner shows: EnIngles for the driver, with single quotes,
 * and EnEspanol for the window, with angle quotes. Falla is where Fallos are made, and it keeps
 * only a prefix of the event name and word, so no message holds more than Citar can use. Messages
 * about algorithms list the words of the algorithm table as it stands when they are built.
 */
#include "lenguaje/fallos.h"

#include "aprendizaje/algoritmos.h"
#include "canvas/lienzo.h"
#include "commands/items.h"
#include "lenguaje/cita.h"

#include <algorithm>
#include <vector>

namespace trazalia::guion {

namespace {

//! Every algorithm's word once, in the order of the table: "bresenham, dda, ...".
std::string ClavesAlgoritmos() {
    // Several table entries can share a word; vistas holds those already written, so each word
    // appears once, in the order first met.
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

// Quotes the offending word in the driver's single quotes, cut and escaped by Citar.
std::string Citada(const Fallo& f) {
    return Citar(f.palabra);
}
std::string Angular(std::string_view texto) {
    return Citar(texto, Comillas::Angulares);
}

// The shared openings of the trace and compare messages, in each runner's language.
constexpr const char* TrazarIngles = "trace wants a shape position and maybe an algorithm";
constexpr const char* CompararIngles = "compare wants a shape position and an algorithm";
constexpr const char* TrazarEspanol =
    "\xC2\xABtrace\xC2\xBB espera la posici\xC3\xB3n de una figura y quiz\xC3\xA1 un algoritmo";
// The literal is split because a hex escape takes in every hex digit that follows it, so the c of
// compare would otherwise join the escape.
constexpr const char* CompararEspanol =
    "\xC2\xAB"
    "compare\xC2\xBB espera la posici\xC3\xB3n de una figura y un algoritmo";

} // namespace

Fallo Falla(TipoFallo tipo, std::string_view evento, std::string_view palabra,
            std::int64_t numero) {
    // Both texts are cut to CitaRetenida bytes (4 * 80 + 1 = 321). That is enough for Citar to
    // show 80 characters and tell the text was cut, without keeping a line gigabytes long.
    return {tipo, std::string(evento.substr(0, CitaRetenida)),
            std::string(palabra.substr(0, CitaRetenida)), numero};
}

std::string EnIngles(const Fallo& f) {
    switch (f.tipo) {
    case TipoFallo::EventoDesconocido:
        return "unknown event " + Citada(f);
    case TipoFallo::ItemDesconocido:
        return "unknown menu item " + Citada(f);
    case TipoFallo::SinArgumento:
        return f.evento + " takes no argument";
    case TipoFallo::Escapes:
        return f.evento + " wants a text with the escapes \\\\, \\n, \\r, \\t, \\xHH";
    case TipoFallo::AbrirSinRuta:
        return "open wants a path";
    case TipoFallo::BotonFuera:
        return "toolbar wants a button number from 1 to " + std::to_string(BotonesBarra);
    case TipoFallo::RatonSinNumeros:
        // For press, this reads "press wants two finite numbers: press X Y".
        return f.evento + " wants two finite numbers: " + f.evento + " X Y";
    case TipoFallo::TamanoFuera:
        // The upper bound comes from Lienzo::LadoMaximo, so the message follows any change to it.
        return "resize wants two whole numbers from 0 to " + std::to_string(Lienzo::LadoMaximo) +
               ": resize W H";
    case TipoFallo::DialogoSinRuta:
        return "dialog wants a path or 'cancel'";
    case TipoFallo::RespuestaDesconocida:
        return "answer wants yes, no or cancel";
    case TipoFallo::TeclaDesconocida:
        return "key wants undo or redo: key undo, key redo";
    case TipoFallo::TrazarForma:
        return std::string(TrazarIngles) + ": trace N or trace N ALG, ALG one of " +
               ClavesAlgoritmos();
    case TipoFallo::TrazarAlgoritmo:
        return std::string(TrazarIngles) + ": " + Citada(f) + " is none of " + ClavesAlgoritmos();
    case TipoFallo::CompararForma:
        return std::string(CompararIngles) + ": compare N ALG, ALG one of " + ClavesAlgoritmos();
    case TipoFallo::CompararAlgoritmo:
        return std::string(CompararIngles) + ": " + Citada(f) + " is none of " + ClavesAlgoritmos();
    case TipoFallo::PracticarForma:
        return "practice wants a shape position and maybe the words valores and examen, "
               "or end, or mostrar, or csv and a file: practice N, practice N valores, "
               "practice N examen, practice N valores examen, practice end, practice "
               "mostrar, practice csv FILE";
    case TipoFallo::ResultadosSinRuta:
        return "practice csv wants a file name: practice csv FILE";
    // numero is the drawing's shape count and palabra is the line's words: a count of 3 after
    // "practice 7" reads "practice 7: the drawing has shapes 1 to 3".
    case TipoFallo::FiguraAusente: {
        const std::string tiene = f.numero == 0   ? "no shapes"
                                  : f.numero == 1 ? "only shape 1"
                                                  : "shapes 1 to " + std::to_string(f.numero);
        return f.palabra + ": the drawing has " + tiene;
    }
    }
    // Reached when tipo matches none of the cases above; the message is then empty.
    return {};
}

std::string EnEspanol(const Fallo& f) {
    switch (f.tipo) {
    case TipoFallo::EventoDesconocido:
        // The window's sentences put words and event names between angle quotes through Angular.
        return "ning\xC3\xBAn evento se llama " + Angular(f.palabra);
    case TipoFallo::ItemDesconocido:
        return "el men\xC3\xBA no tiene ning\xC3\xBAn elemento " + Angular(f.palabra);
    case TipoFallo::SinArgumento:
        return Angular(f.evento) + " no lleva nada detr\xC3\xA1s";
    case TipoFallo::Escapes:
        return Angular(f.evento) + " espera un texto con los escapes \\\\, \\n, \\r, \\t, \\xHH";
    case TipoFallo::AbrirSinRuta:
        return "\xC2\xABopen\xC2\xBB espera una ruta";
    case TipoFallo::BotonFuera:
        return "\xC2\xABtoolbar\xC2\xBB espera un n\xC3\xBAmero de bot\xC3\xB3n del 1 al " +
               std::to_string(BotonesBarra);
    case TipoFallo::RatonSinNumeros:
        return Angular(f.evento) + " espera dos n\xC3\xBAmeros finitos: " + f.evento + " X Y";
    case TipoFallo::TamanoFuera:
        return "\xC2\xABresize\xC2\xBB espera dos n\xC3\xBAmeros enteros del 0 al " +
               std::to_string(Lienzo::LadoMaximo) + ": resize W H";
    case TipoFallo::DialogoSinRuta:
        // Split as CompararEspanol is: the d of dialog and the c of cancel are hex digits and
        // would otherwise be read into the escape before them.
        return "\xC2\xAB"
               "dialog\xC2\xBB espera una ruta o \xC2\xAB"
               "cancel\xC2\xBB";
    case TipoFallo::RespuestaDesconocida:
        return "\xC2\xAB"
               "answer\xC2\xBB espera yes, no o cancel";
    case TipoFallo::TeclaDesconocida:
        return "\xC2\xABkey\xC2\xBB espera undo o redo: key undo, key redo";
    case TipoFallo::TrazarForma:
        return std::string(TrazarEspanol) + ": trace N o trace N ALG, con ALG uno de " +
               ClavesAlgoritmos();
    case TipoFallo::TrazarAlgoritmo:
        return std::string(TrazarEspanol) + ": " + Angular(f.palabra) + " no es ninguno de " +
               ClavesAlgoritmos();
    case TipoFallo::CompararForma:
        return std::string(CompararEspanol) + ": compare N ALG, con ALG uno de " +
               ClavesAlgoritmos();
    case TipoFallo::CompararAlgoritmo:
        return std::string(CompararEspanol) + ": " + Angular(f.palabra) + " no es ninguno de " +
               ClavesAlgoritmos();
    case TipoFallo::PracticarForma:
        return "\xC2\xABpractice\xC2\xBB espera la posici\xC3\xB3n de una figura y quiz\xC3\xA1 "
               "las palabras valores y examen, o end, o mostrar, o csv y un archivo: practice N, "
               "practice N valores, practice N examen, practice N valores examen, practice "
               "end, practice mostrar, practice csv ARCHIVO";
    case TipoFallo::ResultadosSinRuta:
        return "\xC2\xABpractice csv\xC2\xBB espera el nombre de un archivo: practice csv ARCHIVO";
    // Unlike the driver's sentence, the window's leaves out the line's words; f.numero alone
    // chooses among no shapes, only shape 1, or a range up to numero.
    case TipoFallo::FiguraAusente:
        if (f.numero == 0) return "el dibujo no tiene figuras";
        if (f.numero == 1) return "el dibujo solo tiene la figura 1";
        return "el dibujo tiene las figuras 1 a " + std::to_string(f.numero);
    }
    return {};
}

} // namespace trazalia::guion
