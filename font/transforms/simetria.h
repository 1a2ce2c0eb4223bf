#pragma once
//! Symmetry: a half turn about a point, or a mirror in an axis.

#include "transforms/mapa.h"

namespace trazalia {

//! The half turn about (cx, cy).
[[nodiscard]] MapaPunto SimetriaCentral(double cx, double cy);

//! The mirror in the X axis (enX), in the Y axis (enY), or else the half turn about the origin.
[[nodiscard]] MapaPunto SimetriaEje(bool enX, bool enY);

} // namespace trazalia
