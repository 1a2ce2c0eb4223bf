#pragma once
//! The lines `trace` prints: the steps of a shape's rasterisation as one JSON object.

#include <string>
#include <string_view>

namespace trazalia {
struct Traza;
} // namespace trazalia

namespace trazalia::guion {

//! The trace of shape `posicion` of kind `tipo` as one JSON object, without a line end: its
//! steps in order, each with the values of its kind (u, v, d for a circle; x, y, e for a line;
//! none for a point; null where a step has no decision value) and the canvas pixels it sets.
[[nodiscard]] std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza);

} // namespace trazalia::guion
