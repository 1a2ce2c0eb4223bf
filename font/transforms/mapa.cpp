/*
 * Moves a shape's defining points with a given point map, rounding each new coordinate half to
 * even and refusing any that leaves the 16-bit range.
 */
#include "transforms/mapa.h"

#include "shapes/numeros.h"

namespace trazalia {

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
    // A line's start is written before its end is tried, so a failing end leaves the start moved.
    switch (f.Tipo()) {
    case TipoFigura::Punto:
    case TipoFigura::Circulo:
        return mover(f.FiguraPosXi, f.FiguraPosYi);
    case TipoFigura::Linia:
        return mover(f.FiguraPosXi, f.FiguraPosYi) && mover(f.FiguraPosXf, f.FiguraPosYf);
    case TipoFigura::Otro:
        break;
    }
    return true;
}

} // namespace trazalia
