/*
 * Builds the one-line JSON objects that trace and compare print, each returned as a string without
 * a line end. TrazaJson walks the program's own trace, whose pixels are canvas pixels, and adds
 * their world form through the origin. RecorridoJson and ComparacionJson start from world pixels
 * and add their canvas form. Each step object lists its named values first, then "pixeles" and
 * "mundo". The anonymous helpers write [x, y] pairs and lists, with a comma before every element
 * but the first.
 */
#include "script/traza_json.h"

#include "aprendizaje/algoritmos.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/traza.h"
#include "lenguaje/json.h"

#include <cstdint>
#include <vector>

namespace trazalia::guion {

namespace {

void AnadirPar(std::string& salida, std::int64_t x, std::int64_t y) {
    salida.push_back('[');
    AnadirEntero(salida, x);
    salida.append(", ");
    AnadirEntero(salida, y);
    salida.push_back(']');
}

//! World pixels as canvas pixels, one JSON list.
template <class Pixeles>
void AnadirPixeles(std::string& salida, const Pixeles& pixeles, Origen origen) {
    salida.push_back('[');
    bool primero = true;
    for (const auto& p : pixeles) {
        if (!primero) salida.append(", ");
        primero = false;
        // Each world pixel is mapped to the canvas through the origin; as the header states, world
        // (x, y) becomes canvas (origen.X() + x, origen.Y() − y).
        AnadirPar(salida, origen.PixelX(p.x), origen.PixelY(p.y));
    }
    salida.push_back(']');
}

//! World pixels as they are, one JSON list: what a learner answers, beside the canvas's.
template <class Pixeles> void AnadirMundo(std::string& salida, const Pixeles& pixeles) {
    salida.push_back('[');
    bool primero = true;
    for (const auto& p : pixeles) {
        if (!primero) salida.append(", ");
        primero = false;
        AnadirPar(salida, p.x, p.y);
    }
    salida.push_back(']');
}

} // namespace

std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza, Origen origen) {
    std::string s;
    // The reserve is only a size estimate from the step and pixel counts; a wrong estimate costs
    // nothing more than the string growing.
    s.reserve(64 + 48 * traza.pasos.size() + 32 * traza.pixeles.size());
    s.append("{");
    AnadirMiembro(s, "traza", posicion);
    s.append(", ");
    AnadirMiembro(s, "tipo", tipo);
    s.append(", \"pasos\": [");
    // The key is "d" for a circle and "e" for a line, and a step with no decision value prints
    // null. The lambda writes the leading ", " itself, so its caller adds only the one that
    // follows.
    const auto decision = [&](std::string_view clave, const PasoTraza& paso) {
        s.append(", \"").append(clave).append("\": ");
        if (paso.decision)
            AnadirEntero(s, *paso.decision);
        else
            s.append("null");
    };
    for (std::size_t i = 0; i < traza.pasos.size(); ++i) {
        const PasoTraza& paso = traza.pasos[i];
        const auto pixeles = traza.PixelesDe(i);
        s.append(i == 0 ? "{" : ", {");
        // A point, or any other kind, has no values of its own, so its step object begins directly
        // with "pixeles".
        if (traza.tipo == TipoFigura::Circulo) {
            AnadirMiembro(s, "u", paso.u);
            s.append(", ");
            AnadirMiembro(s, "v", paso.v);
            decision("d", paso);
            s.append(", ");
        } else if (traza.tipo == TipoFigura::Linia) {
            // A line step's x and y are its first pixel's canvas coordinates, so front() needs
            // every line step to set at least one pixel.
            AnadirMiembro(s, "x", pixeles.front().x);
            s.append(", ");
            AnadirMiembro(s, "y", pixeles.front().y);
            decision("e", paso);
            s.append(", ");
        }
        s.append("\"pixeles\": [");
        for (std::size_t k = 0; k < pixeles.size(); ++k) {
            if (k > 0) s.append(", ");
            AnadirPar(s, pixeles[k].x, pixeles[k].y);
        }
        // The trace is walked on the canvas; the world is the canvas seen from the origin.
        s.append("], \"mundo\": [");
        for (std::size_t k = 0; k < pixeles.size(); ++k) {
            if (k > 0) s.append(", ");
            // The world list follows the same order as "pixeles", so the k-th entries of both
            // lists name the same pixel.
            AnadirPar(s, origen.MundoPixelX(pixeles[k].x), origen.MundoPixelY(pixeles[k].y));
        }
        s.append("]}");
    }
    s.append("]}");
    return s;
}

std::string RecorridoJson(int posicion, std::string_view tipo, const Recorrido& recorrido,
                          Origen origen) {
    // Intensities are written only when the walk has a table that asks for them; without a table
    // there are no named values at all.
    const bool intensidades = recorrido.ficha && recorrido.ficha->conIntensidades;
    std::string s;
    s.reserve(64 + 40 * recorrido.pasos.size() +
              (intensidades ? 56 : 32) * recorrido.pixeles.size());
    s.append("{");
    AnadirMiembro(s, "traza", posicion);
    s.append(", ");
    AnadirMiembro(s, "tipo", tipo);
    s.append(", \"pasos\": [");
    for (std::size_t i = 0; i < recorrido.pasos.size(); ++i) {
        const PasoAlgoritmo& paso = recorrido.pasos[i];
        s.append(i == 0 ? "{" : ", {");
        // Names are read in table order, up to MaxValoresPaso or the first empty name, so names
        // after a gap are never reached. Each name gets its value or null, followed by ", " so
        // "pixeles" can follow.
        for (std::size_t v = 0; recorrido.ficha && v < MaxValoresPaso; ++v) {
            const std::string_view nombre = recorrido.ficha->valores[v];
            if (nombre.empty()) break;
            s.append("\"").append(nombre).append("\": ");
            if (const auto valor = paso.Valor(v))
                AnadirDecimal(s, *valor);
            else
                s.append("null");
            s.append(", ");
        }
        const auto pixeles = recorrido.PixelesDe(i);
        s.append("\"pixeles\": ");
        AnadirPixeles(s, pixeles, origen);
        s.append(", \"mundo\": ");
        AnadirMundo(s, pixeles);
        if (intensidades) {
            s.append(", \"intensidad\": [");
            // One share per pixel, in the order of "pixeles", so the k-th share belongs to the
            // k-th pair.
            for (std::size_t k = 0; k < pixeles.size(); ++k) {
                if (k > 0) s.append(", ");
                AnadirDecimal(s, pixeles[k].intensidad);
            }
            s.push_back(']');
        }
        s.push_back('}');
    }
    s.append("]}");
    return s;
}

std::string ComparacionJson(int posicion, std::string_view algoritmo,
                            const Comparacion& comparacion, Origen origen) {
    std::string s;
    s.reserve(160 + 32 * (comparacion.soloPropios.size() + comparacion.soloOtros.size()));
    s.append("{");
    AnadirMiembro(s, "figura", posicion);
    s.append(", ");
    AnadirMiembro(s, "con", algoritmo);
    s.append(", ");
    // These counts are all the distinct pixels each algorithm lights, while the lists below hold
    // only the pixels that one algorithm lights alone.
    AnadirMiembro(s, "propios", static_cast<std::int64_t>(comparacion.propios.pixeles));
    s.append(", ");
    AnadirMiembro(s, "otros", static_cast<std::int64_t>(comparacion.otros.pixeles));
    s.append(", \"solo_propios\": ");
    AnadirPixeles(s, comparacion.soloPropios, origen);
    s.append(", \"solo_otros\": ");
    AnadirPixeles(s, comparacion.soloOtros, origen);
    // Here the world lists sit in one nested "mundo" object, unlike the per-step "mundo" arrays of
    // a trace.
    s.append(", \"mundo\": {\"solo_propios\": ");
    AnadirMundo(s, comparacion.soloPropios);
    s.append(", \"solo_otros\": ");
    AnadirMundo(s, comparacion.soloOtros);
    s.append("}}");
    return s;
}

} // namespace trazalia::guion
