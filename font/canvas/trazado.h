#pragma once
//! The rasteriser behind Figura::Draw, onto any band of the canvas, so that a redraw can give
//! each thread its own rows. Defined beside Figura::Draw in shapes/figura.cpp.

#include "canvas/banda.h"
#include "shapes/figura.h"

#include <cstdint>
#include <vector>

namespace trazalia {

//! Figura::Draw clipped to one band: the band's pixels come out exactly as Draw on the whole
//! canvas would leave them.
void DibujarFigura(const Figura& figura, Banda& banda, int oX, int oY);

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
