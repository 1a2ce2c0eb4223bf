/*
 * Builds the driver's one-line JSON snapshot of the engine. It covers the state, the chained flag,
 * the world origin, the canvas size, the console log and both status panels. Then come the shapes,
 * the selection by position, the running and last practice, and whether the program ended. Members
 * are appended in a fixed order with ", " between them, and the two helpers write the shape and
 * selection arrays.
 */
#include "script/instantanea.h"

#include "commands/motor.h"
#include "script/json.h"
#include "script/practica_json.h"

#include <cstdint>
#include <unordered_map>

namespace trazalia::guion {

namespace {

//! The shapes as the canvas shows them: a selected one in the selection's colour.
void AnadirFiguras(std::string& salida, const Motor& m) {
    const figuras& lista = m.ListaFiguras;
    salida.append("\"shapes\": [");
    bool primera = true;
    for (const FiguraPtr& f : lista) {
        // The `primera` flag puts separators only between items, so an empty drawing gives "[]".
        if (!primera) salida.append(", ");
        primera = false;
        salida.append("{");
        AnadirMiembro(salida, "tipo", f->FiguraTipo);
        salida.append(", ");
        AnadirMiembro(salida, "xi", f->FiguraPosXi);
        salida.append(", ");
        AnadirMiembro(salida, "yi", f->FiguraPosYi);
        salida.append(", ");
        AnadirMiembro(salida, "xf", f->FiguraPosXf);
        salida.append(", ");
        AnadirMiembro(salida, "yf", f->FiguraPosYf);
        salida.append(", ");
        AnadirMiembro(salida, "radio", f->FiguraRadio);
        salida.append(", ");
        // This is the colour as shown, so a selected shape reports the selection's colour rather
        // than its own.
        AnadirMiembro(salida, "color", m.ColorMostrado(*f));
        salida.append("}");
    }
    salida.append("]");
}

void AnadirSeleccion(std::string& salida, const figuras& dibujo, const figuras& seleccion) {
    salida.append("\"seleccion\": [");
    // An empty selection skips building the lookup and writes "[]".
    if (seleccion.Count() > 0) {
        // Positions by lookup: drawings can be large, and so can selections.
        std::unordered_map<const Figura*, std::int32_t> posicion;
        posicion.reserve(static_cast<std::size_t>(dibujo.Count()));
        std::int32_t n = 0;
        for (const FiguraPtr& f : dibujo)
            posicion.try_emplace(f.get(), ++n);
        bool primera = true;
        for (const FiguraPtr& f : seleccion) {
            if (!primera) salida.append(", ");
            primera = false;
            const auto it = posicion.find(f.get());
            // A selected shape that is not in the drawing is written as position 0.
            AnadirEntero(salida, it == posicion.end() ? 0 : it->second);
        }
    }
    salida.append("]");
}

} // namespace

std::string Instantanea(const Motor& m, bool terminado) {
    std::string s;
    // The reservation is only a capacity estimate of 256 fixed bytes, the log, and about 100 bytes
    // per shape. The output may grow past it.
    s.reserve(256 + m.Vista().consola.Texto().size() +
              100 * static_cast<std::size_t>(m.ListaFiguras.Count()));
    s.append("{");
    AnadirMiembro(s, "estado", Numero(m.Estado));
    s.append(", ");
    // The chained flag is written as -1 when true and 0 when false, not as a JSON boolean.
    AnadirMiembro(s, "encadenado", m.Encadenado() ? -1 : 0);
    s.append(", ");
    AnadirMiembro(s, "oX", m.OrigenMundo().X());
    s.append(", ");
    AnadirMiembro(s, "oY", m.OrigenMundo().Y());
    s.append(", ");
    AnadirMiembro(s, "width", m.Vista().lienzo.Ancho());
    s.append(", ");
    AnadirMiembro(s, "height", m.Vista().lienzo.Alto());
    s.append(", ");
    AnadirMiembro(s, "log", m.Vista().consola.Texto());
    s.append(", ");
    AnadirMiembro(s, "status1", m.Vista().panel1);
    s.append(", ");
    AnadirMiembro(s, "status2", m.Vista().panel2);
    s.append(", ");
    AnadirFiguras(s, m);
    s.append(", ");
    AnadirSeleccion(s, m.ListaFiguras, m.Seleccion);
    s.append(", ");
    AnadirPractica(s, m);
    s.append(", ");
    AnadirUltimaPractica(s, m);
    // "ended" comes from the caller's `terminado`, not from the engine, so it can include a window
    // close the engine does not record.
    s.append(", \"ended\": ").append(terminado ? "true" : "false").append("}");
    return s;
}

} // namespace trazalia::guion
