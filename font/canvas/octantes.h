#pragma once
//! The facts of the circle's octant walk, written once for the rasteriser and the trace: how far
//! the walk runs, how it takes a step, and the eight symmetric copies of each pixel it finds.

#include <array>
#include <cmath>
#include <cstdint>

namespace trazalia {

//! √2 as the circle has always written it, to four decimals.
inline constexpr double RaizDeDos = 1.4142;

//! Where the walk stops: the column x (before its step) runs from cx while x < cx + R / 1.4142.
//! The walk sets one pixel per column, which is enough only while the arc falls by at most one
//! row per column: up to the 45-degree point, R / √2 to the side of the centre. The copies cover
//! the rest. The bound is a real number and the test is made on the double sum, R divided by
//! 1.4142 (not multiplied by its inverse): the rounding of that sum can take a step off a large
//! column, so every walk of a circle must count its steps here.
[[nodiscard]] inline double FinOctante(std::int64_t cx, std::int64_t R) {
    return static_cast<double>(cx) + static_cast<double>(R) / RaizDeDos;
}

//! The steps of the walk: how many whole x >= cx have x < FinOctante(cx, R) (a column is exact in
//! a double). None for a radius of 0 or less.
[[nodiscard]] inline std::int64_t PasosOctante(std::int64_t cx, std::int64_t R) {
    const double fin = FinOctante(cx, R);
    if (!(static_cast<double>(cx) < fin)) return 0;
    return static_cast<std::int64_t>(std::ceil(fin)) - cx;
}

//! The decision value of step u, the walk standing at v rows from the centre: the sum of the
//! signed errors u² + w² − R² of the two candidates (u, v) and (u, v − 1). It is always odd, so
//! never 0. Computed afresh from the squares in 64 bits (2·R² of a 16-bit radius needs 32).
[[nodiscard]] constexpr std::int64_t DecisionOctante(std::int64_t u, std::int64_t v,
                                                     std::int64_t R2) {
    return 2 * u * u + (v - 1) * (v - 1) + v * v - 2 * R2;
}

//! The rows from the centre after a step: one nearer when the decision is positive, that is when
//! the pixel on the same row strays further from the circle than the one nearer the centre.
[[nodiscard]] constexpr std::int64_t FilaTrasPaso(std::int64_t v, std::int64_t decision) {
    return decision > 0 ? v - 1 : v;
}

//! One symmetric copy of the walk's pixel (u, v): the offset from the centre in canvas pixels
//! (x to the right, y down) is (sx·u, sy·v), or (sx·v, sy·u) when the copy swaps the axes.
struct CopiaOctante {
    int sx;
    int sy;
    bool cambiada;

    [[nodiscard]] constexpr std::int64_t Dx(std::int64_t u, std::int64_t v) const {
        return sx * (cambiada ? v : u);
    }
    [[nodiscard]] constexpr std::int64_t Dy(std::int64_t u, std::int64_t v) const {
        return sy * (cambiada ? u : v);
    }
};

//! The eight copies in the order every step sets them: (+u, +v), (+u, −v), (−u, +v), (−u, −v),
//! (+v, +u), (+v, −u), (−v, +u), (−v, −u). The first is the running pixel, below the centre.
inline constexpr std::array<CopiaOctante, 8> CopiasOctante = {{
    {1, 1, false},
    {1, -1, false},
    {-1, 1, false},
    {-1, -1, false},
    {1, 1, true},
    {1, -1, true},
    {-1, 1, true},
    {-1, -1, true},
}};

} // namespace trazalia
