#pragma once
//! Which shape of a drawing a pointer on the canvas points at.

#include "canvas/origen.h"
#include "shapes/figuras.h"

#include <cstdint>

namespace trazalia {

//! The 1-based position of the shape whose pixels, drawn at `origen`, lie nearest the canvas
//! position (px, py) (pixel (x, y) standing at position (x, y)); pixels off the canvas count as
//! well. On a tie the later shape wins: it is drawn on top. 0 when the drawing has no shape that
//! sets pixels.
[[nodiscard]] std::int32_t FiguraMasCercana(const figuras& dibujo, const Origen& origen, double px,
                                            double py);

} // namespace trazalia
