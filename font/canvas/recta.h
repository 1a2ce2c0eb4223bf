#pragma once
//! The program's line: the integer Bresenham line with both end points set, drawn onto a band.

#include "canvas/banda.h"

#include <cstdint>

namespace trazalia {

//! The pixels of the line from (x1, y1) to (x2, y2), both ends included, that lie in the band.
//! The walk starts at the first pixel inside, so the cost is that of the visible part however far
//! the ends lie. Coordinates up to 2^40 in size.
void DibujarRecta(Banda& banda, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::uint32_t pixel);

} // namespace trazalia
