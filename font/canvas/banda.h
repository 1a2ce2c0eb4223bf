#pragma once
//! A band of whole rows of the canvas: the clip window that all drawing goes through. Bands of
//! one canvas that share no row may be drawn from two threads at once.

#include <cstddef>
#include <cstdint>

namespace trazalia {

//! A closed range of whole numbers; empty when desde > hasta.
template <class Entero> struct Tramo {
    Entero desde;
    Entero hasta;
};

class Banda {
public:
    //! Rows [fila0, fila1) of a canvas `ancho` pixels wide whose pixel (0, 0) is `pixeles`.
    Banda(std::uint32_t* pixeles, int ancho, int fila0, int fila1)
        : pixeles_(pixeles), ancho_(ancho), fila0_(fila0), fila1_(fila1) {}

    [[nodiscard]] int Ancho() const { return ancho_; }
    [[nodiscard]] int Fila0() const { return fila0_; }
    [[nodiscard]] int Fila1() const { return fila1_; }

    [[nodiscard]] bool Dentro(std::int64_t x, std::int64_t y) const {
        return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(ancho_) &&
               static_cast<std::uint64_t>(y - fila0_) < static_cast<std::uint64_t>(fila1_ - fila0_);
    }
    //! The address of canvas pixel (x, y); only for pixels inside the band.
    [[nodiscard]] std::uint32_t* Direccion(std::int64_t x, std::int64_t y) const {
        return pixeles_ + (y * ancho_ + x);
    }

    //! The offsets w that put c + s·w (s is 1 or -1) on a column of the band, and on a row of it:
    //! where a walk from c in that direction lands inside.
    template <class Entero> [[nodiscard]] Tramo<Entero> EnColumnas(Entero c, int s) const {
        return Alcance(c, s, Entero{0}, static_cast<Entero>(ancho_) - 1);
    }
    template <class Entero> [[nodiscard]] Tramo<Entero> EnFilas(Entero c, int s) const {
        return Alcance(c, s, static_cast<Entero>(fila0_), static_cast<Entero>(fila1_) - 1);
    }

    //! Fills the band's rows with one screen pixel.
    void Limpiar(std::uint32_t pixel);
    //! Sets one pixel, already in screen form; outside the band nothing happens.
    void PonerPixel(std::int64_t x, std::int64_t y, std::uint32_t pixel) {
        if (Dentro(x, y)) *Direccion(x, y) = pixel;
    }

private:
    //! The offsets w with lo <= c + s·w <= hi.
    template <class Entero> static Tramo<Entero> Alcance(Entero c, int s, Entero lo, Entero hi) {
        return s > 0 ? Tramo<Entero>{lo - c, hi - c} : Tramo<Entero>{c - hi, c - lo};
    }

    std::uint32_t* pixeles_;
    int ancho_;
    int fila0_;
    int fila1_;
};

} // namespace trazalia
