#include "shapes/figura.h"

#include "canvas/lienzo.h"

#include <cstdint>

namespace trazalia {

namespace {

void DibujarCirculo(Lienzo& lienzo, int cx, int cy, int R, std::int32_t color) {
    lienzo.PonerPixel(cx + R, cy, color);
    lienzo.PonerPixel(cx - R, cy, color);
    lienzo.PonerPixel(cx, cy + R, color);
    lienzo.PonerPixel(cx, cy - R, color);
    int x = cx;
    int y = cy + R;
    const double xEnd = cx + R / 1.4142;
    const std::int64_t R2 = static_cast<std::int64_t>(R) * R;
    while (x < xEnd) {
        // The sum of the signed errors of the two candidate pixels, recomputed from the squares.
        const std::int64_t a = x + 1 - cx, b = y - 1 - cy, c = y - cy;
        const std::int64_t d = 2 * a * a + b * b + c * c - 2 * R2;
        ++x;
        if (d > 0) --y;
        const int u = x - cx < 0 ? cx - x : x - cx;
        const int v = y - cy < 0 ? cy - y : y - cy;
        lienzo.PonerPixel(cx + u, cy + v, color);
        lienzo.PonerPixel(cx + u, cy - v, color);
        lienzo.PonerPixel(cx - u, cy + v, color);
        lienzo.PonerPixel(cx - u, cy - v, color);
        lienzo.PonerPixel(cx + v, cy + u, color);
        lienzo.PonerPixel(cx + v, cy - u, color);
        lienzo.PonerPixel(cx - v, cy + u, color);
        lienzo.PonerPixel(cx - v, cy - u, color);
    }
}

} // namespace

void Figura::Draw(Lienzo& lienzo, int oX, int oY) const {
    switch (Tipo()) {
    case TipoFigura::Punto: {
        const int px = oX + FiguraPosXi, py = oY - FiguraPosYi;
        lienzo.PonerPixel(px, py, FiguraColor);
        lienzo.PonerPixel(px + 1, py, FiguraColor);
        lienzo.PonerPixel(px - 1, py, FiguraColor);
        lienzo.PonerPixel(px, py - 1, FiguraColor);
        lienzo.PonerPixel(px, py + 1, FiguraColor);
        break;
    }
    case TipoFigura::Linia:
        lienzo.Linea(oX + FiguraPosXi, oY - FiguraPosYi, oX + FiguraPosXf, oY - FiguraPosYf,
                     FiguraColor);
        break;
    case TipoFigura::Circulo:
        DibujarCirculo(lienzo, oX + FiguraPosXi, oY - FiguraPosYi, FiguraRadio, FiguraColor);
        break;
    case TipoFigura::Otro: break;
    }
}

} // namespace trazalia
