#pragma once
//! The canvas: the program's own pixel buffer. Everything drawn is clipped to it.

#include "canvas/banda.h"

#include <cstdint>
#include <span>
#include <vector>

namespace trazalia {

class Lienzo {
public:
    //! Largest side accepted; bigger requests are clamped, so the origin always fits 16 bits.
    static constexpr int LadoMaximo = 16384;
    //! The dark background (where the platform gives no desktop colour), as the screen shows it.
    static constexpr std::uint32_t PixelFondo = 0xFF101418;

    //! New size; the content is lost and the canvas is cleared. Negative sides count as 0.
    void Redimensionar(int ancho, int alto);
    [[nodiscard]] int Ancho() const { return ancho_; }
    [[nodiscard]] int Alto() const { return alto_; }

    void Limpiar();
    //! Sets one pixel in a 0x00BBGGRR colour; outside the canvas nothing happens.
    void PonerPixel(int x, int y, std::int32_t color);
    //! The integer Bresenham line from (x1, y1) to (x2, y2), both end points set, clipped.
    void Linea(int x1, int y1, int x2, int y2, std::int32_t color);

    //! The whole canvas, or rows [fila0, fila1) of it (clamped to the canvas), as a clip window.
    [[nodiscard]] Banda Entera() { return Filas(0, alto_); }
    [[nodiscard]] Banda Filas(int fila0, int fila1);

    //! Spare pixel buffer number i of the canvas's size, kept from one use to the next with
    //! whatever was left in it; a redraw draws parts of a big drawing into them on other threads.
    [[nodiscard]] std::span<std::uint32_t> Borrador(std::size_t i);

    //! Rows top to bottom, each pixel 0xFFRRGGBB (what the screen shows).
    [[nodiscard]] std::span<const std::uint32_t> Pixeles() const { return pixeles_; }
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const {
        return pixeles_[static_cast<std::size_t>(y) * ancho_ + x];
    }
    //! A program colour 0x00BBGGRR as a screen pixel 0xFFRRGGBB.
    [[nodiscard]] static constexpr std::uint32_t PixelDeColor(std::int32_t color) {
        const auto c = static_cast<std::uint32_t>(color);
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }

private:
    int ancho_ = 0;
    int alto_ = 0;
    std::vector<std::uint32_t> pixeles_;
    std::vector<std::vector<std::uint32_t>> borradores_;
};

} // namespace trazalia
