#pragma once
//! The plain rasteriser that the fast one must match pixel for pixel: every pixel clipped on
//! its own, the circle walked step by step from its first step, the line walked with the usual
//! error term from its first end. Slow on purpose.

#include "canvas/lienzo.h"
#include "shapes/figura.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace trazalia::prueba {

struct LienzoPlano {
    LienzoPlano(int w, int h)
        : ancho(w), alto(h), pixeles(static_cast<std::size_t>(w) * h, Lienzo::PixelFondo) {}
    void Poner(std::int64_t x, std::int64_t y, std::int32_t color) {
        if (x < 0 || y < 0 || x >= ancho || y >= alto) return;
        pixeles[static_cast<std::size_t>(y) * ancho + x] = Lienzo::PixelDeColor(color);
    }
    int ancho;
    int alto;
    std::vector<std::uint32_t> pixeles;
};

inline void LineaPlana(LienzoPlano& l, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2, std::int32_t color) {
    const std::int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, sx = x1 < x2 ? 1 : -1;
    const std::int64_t dy = -(y2 > y1 ? y2 - y1 : y1 - y2), sy = y1 < y2 ? 1 : -1;
    std::int64_t error = dx + dy;
    for (;;) {
        l.Poner(x1, y1, color);
        if (x1 == x2 && y1 == y2) break;
        const std::int64_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

inline void CirculoPlano(LienzoPlano& l, int cx, int cy, int R, std::int32_t color) {
    l.Poner(cx + R, cy, color);
    l.Poner(cx - R, cy, color);
    l.Poner(cx, cy + R, color);
    l.Poner(cx, cy - R, color);
    int x = cx;
    int y = cy + R;
    const double xEnd = cx + R / 1.4142;
    while (x < xEnd) {
        const std::int64_t a = x + 1 - cx, b = y - 1 - cy, c = y - cy;
        const std::int64_t d = 2 * a * a + b * b + c * c - 2 * std::int64_t{R} * R;
        ++x;
        if (d > 0) --y;
        const int u = x - cx < 0 ? cx - x : x - cx;
        const int v = y - cy < 0 ? cy - y : y - cy;
        l.Poner(cx + u, cy + v, color);
        l.Poner(cx + u, cy - v, color);
        l.Poner(cx - u, cy + v, color);
        l.Poner(cx - u, cy - v, color);
        l.Poner(cx + v, cy + u, color);
        l.Poner(cx + v, cy - u, color);
        l.Poner(cx - v, cy + u, color);
        l.Poner(cx - v, cy - u, color);
    }
}

inline void FiguraPlana(LienzoPlano& l, const Figura& f, int oX, int oY) {
    const int x = oX + f.FiguraPosXi, y = oY - f.FiguraPosYi;
    if (f.FiguraTipo == "p") {
        l.Poner(x, y, f.FiguraColor);
        l.Poner(x + 1, y, f.FiguraColor);
        l.Poner(x - 1, y, f.FiguraColor);
        l.Poner(x, y - 1, f.FiguraColor);
        l.Poner(x, y + 1, f.FiguraColor);
    } else if (f.FiguraTipo == "l") {
        LineaPlana(l, x, y, oX + f.FiguraPosXf, oY - f.FiguraPosYf, f.FiguraColor);
    } else if (f.FiguraTipo == "c") {
        CirculoPlano(l, x, y, f.FiguraRadio, f.FiguraColor);
    }
}

//! The empty text when both pictures agree; otherwise the first few differing pixels.
inline std::string DiferenciaPixeles(std::span<const std::uint32_t> obtenido,
                                     std::span<const std::uint32_t> esperado, int ancho) {
    if (obtenido.size() != esperado.size())
        return "sizes differ: " + std::to_string(obtenido.size()) + " vs " +
               std::to_string(esperado.size());
    std::string texto;
    int contadas = 0, total = 0;
    for (std::size_t i = 0; i < obtenido.size(); ++i) {
        if (obtenido[i] == esperado[i]) continue;
        ++total;
        if (contadas++ >= 8) continue;
        char linea[96];
        std::snprintf(linea, sizeof linea, "  (%d, %d): got %08X, want %08X\n",
                      static_cast<int>(i % ancho), static_cast<int>(i / ancho), obtenido[i],
                      esperado[i]);
        texto += linea;
    }
    if (total == 0) return {};
    return std::to_string(total) + " pixels differ, first ones:\n" + texto;
}

//! The text of a shape, for failure messages.
inline std::string Describir(const Figura& f) {
    return "kind \"" + f.FiguraTipo + "\" (" + std::to_string(f.FiguraPosXi) + ", " +
           std::to_string(f.FiguraPosYi) + ") (" + std::to_string(f.FiguraPosXf) + ", " +
           std::to_string(f.FiguraPosYf) + ") R " + std::to_string(f.FiguraRadio) + " colour " +
           std::to_string(f.FiguraColor);
}

} // namespace trazalia::prueba
