#pragma once
//! The snapshot of the engine that the driver prints: one JSON object on one line.

#include <string>

namespace trazalia {
class Motor;
} // namespace trazalia

namespace trazalia::guion {

//! The state as one JSON object, without a line end. `terminado` says whether the program has
//! ended. The selection is written as 1-based positions in the drawing (0 for a shape that is
//! no longer in it).
[[nodiscard]] std::string Instantanea(const Motor& m, bool terminado);

} // namespace trazalia::guion
