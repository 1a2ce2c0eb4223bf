#pragma once
//! The snapshot of the engine that the driver prints: one JSON object on one line.

#include <string>
#include <string_view>

namespace trazalia {
class Motor;
struct Traza;
} // namespace trazalia

namespace trazalia::guion {

//! The state as one JSON object, without a line end. `terminado` says whether the program has
//! ended. The selection is written as 1-based positions in the drawing (0 for a shape that is
//! no longer in it).
[[nodiscard]] std::string Instantanea(const Motor& m, bool terminado);

//! The trace of shape `posicion` of kind `tipo` as one JSON object, without a line end: its
//! steps in order, each with the values of its kind (u, v, d for a circle; x, y, e for a line;
//! none for a point; null where a step has no decision value) and the canvas pixels it sets.
[[nodiscard]] std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza);

//! Appends a JSON string literal of a text of any bytes: well-formed UTF-8 is kept as it is, and
//! every byte that is not part of a well-formed sequence stands for its Latin-1 character, so
//! the output is always valid UTF-8.
void AnadirCadenaJson(std::string& salida, std::string_view texto);

} // namespace trazalia::guion
