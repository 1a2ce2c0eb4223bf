#pragma once
//! Rotation about a centre by whole degrees.

#include "transforms/mapa.h"

#include <cstdint>
#include <optional>

namespace trazalia {

//! Where (x, y) goes when turned about (cx, cy) by `grados` degrees counter-clockwise; nothing
//! when it cannot be computed within the 16-bit range.
[[nodiscard]] std::optional<PuntoMundo> RotarPunto(double cx, double cy, int grados, std::int16_t x,
                                                   std::int16_t y);

//! RotarPunto as a map of the defining points of shapes.
[[nodiscard]] MapaPunto Rotacion(double cx, double cy, int grados);

} // namespace trazalia
