/*
 * Applies a change to every selected shape on working copies and stores the results only when each
 * one fits. Also maps a shape's defining points with a point map.
 */
#include "transforms/aplicar.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace trazalia {

bool AplicarASeleccion(Motor& m, const CambioFigura& cambio) {
    // Work on copies so that a refusal half way leaves every shape as it was.
    std::vector<std::pair<Figura*, Figura>> copias;
    std::unordered_map<const Figura*, std::size_t> posicion;
    for (const FiguraPtr& f : m.Seleccion) {
        // Copies are keyed by the shape's address, so a shape selected twice shares one working
        // copy and gets the change applied twice, in selection order.
        auto [it, nueva] = posicion.try_emplace(f.get(), copias.size());
        if (nueva) copias.emplace_back(f.get(), *f);
        if (!cambio(copias[it->second].second)) {
            m.EscribirConsola(texto::FueraDeRango);
            return false;
        }
    }
    // Reached only when every change fitted. Each shape is passed to m.cambios.Anadir before and
    // after the change, then overwritten with its copy.
    for (auto& [figura, copia] : copias) {
        m.cambios.Anadir(*figura, m.oY);
        m.cambios.Anadir(copia, m.oY);
        *figura = std::move(copia);
    }
    m.VaciarSeleccion();
    return true;
}

bool MapearFigura(Figura& f, const MapaPunto& mapa) {
    const auto mover = [&mapa](std::int16_t& x, std::int16_t& y) {
        const auto p = mapa(x, y);
        if (!p) return false;
        const auto nx = A16(p->x), ny = A16(p->y);
        if (!nx || !ny) return false;
        x = *nx;
        y = *ny;
        return true;
    };
    switch (f.Tipo()) {
    case TipoFigura::Punto:
    case TipoFigura::Circulo: return mover(f.FiguraPosXi, f.FiguraPosYi);
    case TipoFigura::Linia:
        return mover(f.FiguraPosXi, f.FiguraPosYi) && mover(f.FiguraPosXf, f.FiguraPosYf);
    case TipoFigura::Otro: break;
    }
    return true;
}

std::string TextoPar(double x, double y) { return TextoNumero(x) + "," + TextoNumero(y); }

} // namespace trazalia
