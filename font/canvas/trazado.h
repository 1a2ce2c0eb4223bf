#pragma once
//! The shape rasteriser: points, lines (the program's line of recta.h) and the circle's octant
//! walk, onto any band of the canvas, so that a redraw can give each thread its own rows.

#include "canvas/banda.h"
#include "canvas/origen.h"
#include "shapes/figura.h"

#include <cstdint>
#include <vector>

namespace trazalia {

class Lienzo;

//! Adds the shape's pixels to the canvas in `color`, the world origin being at `origen` (only
//! its canvas pixel counts here: the pixels are clipped to the canvas itself).
void DibujarFigura(const Figura& figura, Lienzo& lienzo, Origen origen, std::int32_t color);
//! The same clipped to one band: the band's pixels come out exactly as on the whole canvas.
void DibujarFigura(const Figura& figura, Banda& banda, Origen origen, std::int32_t color);
//! The shape in its own colour.
inline void DibujarFigura(const Figura& figura, Lienzo& lienzo, Origen origen) {
    DibujarFigura(figura, lienzo, origen, figura.FiguraColor);
}
inline void DibujarFigura(const Figura& figura, Banda& banda, Origen origen) {
    DibujarFigura(figura, banda, origen, figura.FiguraColor);
}

//! One step of the circle's octant walk: the decision value computed before the step and the
//! offsets (u, v) of the pixel set by it.
struct PasoCirculo {
    std::int64_t d;
    std::int64_t u;
    std::int64_t v;
    friend bool operator==(const PasoCirculo&, const PasoCirculo&) = default;
};

//! The steps that a circle of radius R centred on canvas column cx walks (the column matters
//! only through the rounding of the end of the walk).
[[nodiscard]] std::vector<PasoCirculo> RecorridoCirculo(int cx, int R);

} // namespace trazalia
