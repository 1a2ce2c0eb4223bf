#pragma once
//! The program's line: the integer Bresenham line with both end points set, drawn onto a band.

#include "canvas/banda.h"

#include <cstdint>

namespace trazalia {

//! The sides of the line from (x1, y1) to (x2, y2) as Bresenham's walk reads them, worked out
//! once for the rasteriser, the trace, the why view and the texts. The walk moves one pixel along
//! the major axis every step (x on a tie), and one along the minor axis too when the error term
//! is not negative; the term starts at `PrimerError` and grows by `IncrementoRecto` or
//! `IncrementoDiagonal` after a step along one axis or both. `Entero` must hold 2·dx and 2·dy.
template <class Entero> struct LadosRectaDe {
    Entero dx = 0, dy = 0; //!< the lengths of the sides, never negative
    //! The directions, +1 where the end's coordinate is greater; an axis the line does not move
    //! along counts as negative, so a flat line still has a second candidate.
    int sx = 1, sy = 1;
    bool xMayor = true;

    [[nodiscard]] constexpr Entero Mayor() const { return xMayor ? dx : dy; }
    [[nodiscard]] constexpr Entero Menor() const { return xMayor ? dy : dx; }
    [[nodiscard]] constexpr int SignoMayor() const { return xMayor ? sx : sy; }
    [[nodiscard]] constexpr int SignoMenor() const { return xMayor ? sy : sx; }
    [[nodiscard]] constexpr Entero PrimerError() const { return 2 * Menor() - Mayor(); }
    [[nodiscard]] constexpr Entero IncrementoRecto() const { return 2 * Menor(); }
    [[nodiscard]] constexpr Entero IncrementoDiagonal() const { return 2 * Menor() - 2 * Mayor(); }
    //! The names of the axes, as the texts write them.
    [[nodiscard]] constexpr const char* EjeMayor() const { return xMayor ? "x" : "y"; }
    [[nodiscard]] constexpr const char* EjeMenor() const { return xMayor ? "y" : "x"; }
};

using LadosRecta = LadosRectaDe<std::int64_t>;

template <class Entero>
[[nodiscard]] constexpr LadosRectaDe<Entero> LadosDeRecta(Entero x1, Entero y1, Entero x2,
                                                          Entero y2) {
    LadosRectaDe<Entero> l;
    l.dx = x2 > x1 ? x2 - x1 : x1 - x2;
    l.dy = y2 > y1 ? y2 - y1 : y1 - y2;
    l.sx = x1 < x2 ? 1 : -1;
    l.sy = y1 < y2 ? 1 : -1;
    l.xMayor = l.dx >= l.dy;
    return l;
}

//! The pixels of the line from (x1, y1) to (x2, y2), both ends included, that lie in the band.
//! The walk starts at the first pixel inside, so the cost is that of the visible part however far
//! the ends lie. Coordinates up to 2^40 in size.
void DibujarRecta(Banda& banda, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::uint32_t pixel);

} // namespace trazalia
