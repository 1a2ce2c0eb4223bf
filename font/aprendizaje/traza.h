#pragma once
//! The trace of a shape: the steps of the walk that rasterises it, each with the values that
//! decided it and the canvas pixels it sets, in the order they are set. It is walked here
//! plainly, step by step, apart from the clipped and unrolled walks that draw; the tests hold the
//! two to the same pixels.

#include "canvas/origen.h"
#include "canvas/recta.h"
#include "shapes/figura.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trazalia {

//! How a step moved from the pixel set before it.
enum class Avance : std::uint8_t {
    Ninguno, //!< the shape's first pixels, or a pixel of a point: nothing came before
    UnEje,   //!< along one axis: a circle stays on its row, a line moves along its longer axis
    DosEjes, //!< along both: a circle comes one row nearer the centre, a line steps diagonally
};

//! A canvas pixel that a step sets; `dentro` says whether it lies on the canvas (a pixel off
//! the canvas is in the trace but changes nothing).
struct PixelTraza {
    std::int32_t x;
    std::int32_t y;
    bool dentro;
    friend bool operator==(const PixelTraza&, const PixelTraza&) = default;
};

struct PasoTraza {
    //! A circle's offsets of the running pixel from the centre (u grows along the walk, v is the
    //! distance in rows, never more than R); the step before the walk, which sets the four axis
    //! pixels, has u = 0 and v = R. Zero for other kinds.
    std::int64_t u = 0;
    std::int64_t v = 0;
    //! The value that chose the step: a circle's decision value d (the sum of the signed errors
    //! of the two candidates: d > 0 comes one row nearer), a line's error term e (e >= 0 steps
    //! along both axes). None for the axis pixels of a circle, a line's first pixel and a point.
    std::optional<std::int64_t> decision;
    Avance avance = Avance::Ninguno;
    //! The step's pixels: `cuantos` of Traza::pixeles from `primero` on.
    std::uint32_t primero = 0;
    std::uint32_t cuantos = 0;
};

struct Traza {
    TipoFigura tipo = TipoFigura::Otro;
    //! The shape on the canvas: the point, the line's start or the circle's centre (x1, y1), the
    //! line's end (x2, y2), the circle's radius.
    std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, radio = 0;
    std::vector<PasoTraza> pasos;
    std::vector<PixelTraza> pixeles;

    //! A line's sides, in canvas pixels.
    [[nodiscard]] LadosRecta LadosLinea() const { return LadosDeRecta(x1, y1, x2, y2); }

    [[nodiscard]] std::span<const PixelTraza> PixelesDe(std::size_t paso) const {
        const PasoTraza& p = pasos[paso];
        return std::span<const PixelTraza>(pixeles).subspan(p.primero, p.cuantos);
    }
};

//! The trace of `figura` drawn at `origen` (the canvas pixel of the world origin and the canvas
//! size). A point has five steps of one pixel (the point, right, left, up, down). A
//! line has one step per pixel from its start, the first without an error term; the term of a
//! later step is the one Bresenham's loop holds before taking it (2·dy − dx for the first move,
//! with dx the longer side). A circle has the step of its four axis pixels and then one step per
//! turn of the octant walk, each setting its eight symmetric pixels in the order of
//! `CopiasOctante` (canvas/octantes.h). A shape of no known kind has no steps.
[[nodiscard]] Traza Trazar(const Figura& figura, Origen origen);

} // namespace trazalia
