#include "canvas/lienzo.h"

#include <algorithm>
#include <cstdlib>

namespace trazalia {

void Lienzo::Redimensionar(int ancho, int alto) {
    ancho_ = std::clamp(ancho, 0, LadoMaximo);
    alto_ = std::clamp(alto, 0, LadoMaximo);
    pixeles_.assign(static_cast<std::size_t>(ancho_) * alto_, PixelFondo);
}

void Lienzo::Limpiar() { std::fill(pixeles_.begin(), pixeles_.end(), PixelFondo); }

void Lienzo::PonerPixel(int x, int y, std::int32_t color) {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
    pixeles_[static_cast<std::size_t>(y) * ancho_ + x] = PixelDeColor(color);
}

void Lienzo::Linea(int x1, int y1, int x2, int y2, std::int32_t color) {
    // Plain integer Bresenham; each pixel is clipped on its own.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        PonerPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * error;
        if (e2 >= dy) { error += dy; x1 += sx; }
        if (e2 <= dx) { error += dx; y1 += sy; }
    }
}

} // namespace trazalia
