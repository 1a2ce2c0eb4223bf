#pragma once
//! Translation: every defining point moves by the same vector.

#include "transforms/mapa.h"

namespace trazalia {

//! (x, y) to (x + dx, y + dy).
[[nodiscard]] MapaPunto Desplazamiento(double dx, double dy);

} // namespace trazalia
