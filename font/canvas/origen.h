#pragma once
//! Where the world sits on the canvas: the canvas pixel of the world origin and the canvas size,
//! with the mapping both ways. World x grows to the right and world y upwards; canvas rows grow
//! downwards, so y changes sign on the way.

#include "shapes/numeros.h"

#include <cstdint>

namespace trazalia {

class Origen {
public:
    constexpr Origen() = default;
    //! The world origin at canvas pixel (x, y) on a canvas `ancho` x `alto`. The engine's origin
    //! is the middle of a canvas and always fits 16 bits; the rasterisers and their tests also
    //! take an origin far off the canvas, so the type is wider.
    constexpr Origen(std::int32_t x, std::int32_t y, int ancho, int alto)
        : x_(x), y_(y), ancho_(ancho), alto_(alto) {}

    //! The world origin at canvas pixel (x, y), the canvas size left at zero: for the uses that
    //! need only the origin (drawing clips to the canvas it draws on, and the texts of a trace
    //! only turn its pixels into world coordinates).
    constexpr Origen(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}

    //! The origin of a canvas `ancho` x `alto`: its middle, halves to even, so that an odd side
    //! puts the origin on the same pixel a press there would give.
    [[nodiscard]] static Origen DeLienzo(int ancho, int alto) {
        // The canvas side is at most Lienzo::LadoMaximo, so half of it always fits.
        return {static_cast<std::int32_t>(RedondearPar(ancho / 2.0)),
                static_cast<std::int32_t>(RedondearPar(alto / 2.0)), ancho, alto};
    }

    [[nodiscard]] constexpr std::int32_t X() const { return x_; }
    [[nodiscard]] constexpr std::int32_t Y() const { return y_; }
    [[nodiscard]] constexpr int Ancho() const { return ancho_; }
    [[nodiscard]] constexpr int Alto() const { return alto_; }

    //! World to canvas, unrounded.
    [[nodiscard]] constexpr double LienzoX(double mundoX) const { return x_ + mundoX; }
    [[nodiscard]] constexpr double LienzoY(double mundoY) const { return y_ - mundoY; }
    //! World to canvas pixel, for a shape's stored coordinates: wide enough that no 32-bit value
    //! wraps.
    [[nodiscard]] constexpr std::int64_t PixelX(std::int64_t mundoX) const { return x_ + mundoX; }
    [[nodiscard]] constexpr std::int64_t PixelY(std::int64_t mundoY) const { return y_ - mundoY; }

    //! Canvas pixel to world pixel, the inverse of PixelX and PixelY: for the walks, which are
    //! in world coordinates, read back from a canvas pixel (a click, a row of the view).
    [[nodiscard]] constexpr std::int64_t MundoPixelX(std::int64_t px) const { return px - x_; }
    [[nodiscard]] constexpr std::int64_t MundoPixelY(std::int64_t py) const { return y_ - py; }

    //! Canvas position to world, unrounded.
    [[nodiscard]] constexpr double MundoX(double px) const { return px - x_; }
    [[nodiscard]] constexpr double MundoY(double py) const { return y_ - py; }
    //! The world point that a press at canvas position (px, py) gives, rounded as it is when it
    //! goes into a shape. From the origin, not the exact half size: with an odd side the two
    //! differ by a half, and the result would then be one off from where a press lands.
    [[nodiscard]] double PuntoX(double px) const { return RedondearPar(MundoX(px)); }
    [[nodiscard]] double PuntoY(double py) const { return RedondearPar(MundoY(py)); }

    friend constexpr bool operator==(const Origen&, const Origen&) = default;

private:
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    int ancho_ = 0;
    int alto_ = 0;
};

} // namespace trazalia
