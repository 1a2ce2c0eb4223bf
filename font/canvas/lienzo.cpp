/*
 * Owns the canvas's pixel buffer and hands it out as bands, the clip windows that all drawing goes
 * through, along with spare buffers of the same size.
 */
#include "canvas/lienzo.h"

#include "canvas/recta.h"

#include <algorithm>

namespace trazalia {

void Lienzo::Redimensionar(int ancho, int alto) {
    ancho_ = std::clamp(ancho, 0, LadoMaximo);
    alto_ = std::clamp(alto, 0, LadoMaximo);
    // assign both resizes the buffer and overwrites every pixel with the background, so nothing of
    // the old content survives.
    pixeles_.assign(static_cast<std::size_t>(ancho_) * alto_, PixelFondo);
}

void Lienzo::Limpiar() {
    std::fill(pixeles_.begin(), pixeles_.end(), PixelFondo);
}

Banda Lienzo::Filas(int fila0, int fila1) {
    fila0 = std::clamp(fila0, 0, alto_);
    // fila1 is clamped to no less than fila0, so the band is never inverted; for example,
    // Filas(50, 10) on a canvas 100 rows high gives an empty band at row 50.
    fila1 = std::clamp(fila1, fila0, alto_);
    return Banda(pixeles_.data(), ancho_, fila0, fila1);
}

std::span<std::uint32_t> Lienzo::Borrador(std::size_t i) {
    // The list of buffers grows on demand; resizing an existing buffer keeps whatever content it
    // already had.
    if (borradores_.size() <= i) borradores_.resize(i + 1);
    borradores_[i].resize(pixeles_.size());
    return borradores_[i];
}

void Lienzo::PonerPixel(int x, int y, std::int32_t color) {
    Entera().PonerPixel(x, y, PixelDeColor(color));
}

void Lienzo::Linea(int x1, int y1, int x2, int y2, std::int32_t color) {
    Banda banda = Entera();
    DibujarRecta(banda, x1, y1, x2, y2, PixelDeColor(color));
}

} // namespace trazalia
