#pragma once
//! The rasterising algorithms the trace can set side by side: the program's own Bresenham line
//! and circle, and the others taught beside them (DDA, Wu's antialiased line, the supercover
//! line, the textbook midpoint circle), used only to compare, never to draw the drawing. What a
//! walk is lives in recorrido.h; a walk's own header includes that, never this catalogue.

#include "aprendizaje/recorrido.h"

#include <span>
#include <string_view>

namespace trazalia {

//! Every algorithm, the program's own first (its line, then its circle).
[[nodiscard]] std::span<const FichaAlgoritmo* const> Algoritmos();

//! The algorithm named `clave` for shapes of the kind `figura`; none when it has no such one
//! (Wu draws no circle, and no algorithm draws a point).
[[nodiscard]] const FichaAlgoritmo* BuscarAlgoritmo(std::string_view clave, TipoFigura figura);

} // namespace trazalia
