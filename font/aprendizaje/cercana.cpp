#include "aprendizaje/cercana.h"

#include "aprendizaje/traza.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace trazalia {

namespace {

//! A distance that no pixel of the shape can be nearer than, found without walking it: every
//! pixel of a line lies within half a pixel of the segment between its ends, and every pixel of
//! a circle within a pixel of the ideal circle (a margin is kept on both).
double CotaInferior(const Figura& f, double x1, double y1, double px, double py) {
    switch (f.Tipo()) {
    case TipoFigura::Punto:
        return std::max(0.0, std::hypot(px - x1, py - y1) - 2.0);
    case TipoFigura::Linia: {
        // x2, y2 relative to the start.
        const double dx = f.FiguraPosXf - f.FiguraPosXi, dy = f.FiguraPosYi - f.FiguraPosYf;
        const double qx = px - x1, qy = py - y1;
        const double largo2 = dx * dx + dy * dy;
        const double t = largo2 > 0 ? std::clamp((qx * dx + qy * dy) / largo2, 0.0, 1.0) : 0.0;
        return std::max(0.0, std::hypot(qx - t * dx, qy - t * dy) - 1.0);
    }
    case TipoFigura::Circulo: {
        const double r = std::abs(static_cast<double>(f.FiguraRadio));
        return std::max(0.0, std::abs(std::hypot(px - x1, py - y1) - r) - 2.0);
    }
    case TipoFigura::Otro:
        break;
    }
    return std::numeric_limits<double>::infinity();
}

} // namespace

std::int32_t FiguraMasCercana(const figuras& dibujo, const Origen& origen, double px, double py) {
    struct Candidata {
        double cota;
        std::int32_t posicion;
    };
    std::vector<Candidata> candidatas;
    candidatas.reserve(static_cast<std::size_t>(dibujo.Count()));
    for (std::int32_t i = 1; i <= dibujo.Count(); ++i) {
        const Figura& f = *dibujo.Item(i);
        const double x1 = origen.LienzoX(f.FiguraPosXi);
        const double y1 = origen.LienzoY(f.FiguraPosYi);
        const double cota = CotaInferior(f, x1, y1, px, py);
        if (std::isfinite(cota)) candidatas.push_back({cota, i});
    }
    std::sort(candidatas.begin(), candidatas.end(),
              [](const Candidata& a, const Candidata& b) { return a.cota < b.cota; });

    // Walk the shapes from the nearest bound on; none past the best distance found can beat it.
    double mejor = std::numeric_limits<double>::infinity();
    std::int32_t elegida = 0;
    for (const Candidata& c : candidatas) {
        if (c.cota * c.cota > mejor) break;
        const Traza t = Trazar(*dibujo.Item(c.posicion), origen);
        double d2 = std::numeric_limits<double>::infinity();
        for (const PixelTraza& p : t.pixeles)
            d2 = std::min(d2, (p.x - px) * (p.x - px) + (p.y - py) * (p.y - py));
        if (d2 < mejor || (d2 == mejor && c.posicion > elegida)) {
            mejor = d2;
            elegida = c.posicion;
        }
    }
    return elegida;
}

} // namespace trazalia
