#pragma once
//! The snapshot of the engine that the driver prints: one JSON object on one line.

#include <string>
#include <string_view>

namespace trazalia {
class Motor;
}

namespace trazalia::guion {

//! The state as one JSON object, without a line end. `terminado` says whether the program has
//! ended. The selection is written as 1-based positions in the drawing (0 for a shape that is
//! no longer in it).
[[nodiscard]] std::string Instantanea(const Motor& m, bool terminado);

//! Appends a JSON string literal of a text of any bytes: well-formed UTF-8 is kept as it is, and
//! every byte that is not part of a well-formed sequence stands for its Latin-1 character, so
//! the output is always valid UTF-8.
void AnadirCadenaJson(std::string& salida, std::string_view texto);

} // namespace trazalia::guion
