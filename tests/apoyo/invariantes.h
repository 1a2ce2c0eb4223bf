#pragma once
//! Checks that hold after every event, shared by the tests and the fuzz targets.

#include <string>

namespace trazalia {
class Motor;

//! The first broken invariant of the engine, or the empty text when all hold.
[[nodiscard]] std::string ComprobarInvariantes(const Motor& m);
} // namespace trazalia
