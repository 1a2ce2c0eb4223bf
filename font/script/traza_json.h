#pragma once
//! The lines `trace` and `compare` print: the steps of a shape's rasterisation by the program's
//! own algorithm or another one, and the pixels where two algorithms differ, each as one JSON
//! object.

#include "aprendizaje/traza_texto.h"

#include <string>
#include <string_view>

namespace trazalia {
struct Traza;
struct Recorrido;
struct Comparacion;
} // namespace trazalia

namespace trazalia::guion {

//! The trace of shape `posicion` of kind `tipo`, walked at `origen`, as one JSON object, without
//! a line end: its steps in order, each with the values of its kind (u, v, d for a circle; x, y,
//! e for a line; none for a point; null where a step has no decision value), the canvas pixels
//! it sets ("pixeles") and the same pixels in world coordinates ("mundo").
[[nodiscard]] std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza,
                                    Origen origen);

//! Another algorithm's walk of shape `posicion` of kind `tipo` in the same form: its steps in
//! order, each with the values its algorithm names, in the table's order (null where the step
//! has none), the pixels it sets as canvas pixels (world pixel (x, y) is canvas pixel
//! (origen.X() + x, origen.Y() − y)), the same pixels in world coordinates ("mundo") and, for an
//! algorithm that lights pixels in shares of full
//! colour, "intensidad": each pixel's share, in the order of the pixels. The values are the
//! walk's own, in world coordinates: a running position mapped to the canvas would lose the
//! last bits that decide its rounding.
[[nodiscard]] std::string RecorridoJson(int posicion, std::string_view tipo,
                                        const Recorrido& recorrido, Origen origen);

//! The comparison of the program's own algorithm with the one named `algoritmo` on shape
//! `posicion`: how many distinct pixels each lights and the ones only it lights, as canvas
//! pixels in reading order (top row first, each row from the left), then the same two lists in
//! world coordinates under "mundo".
[[nodiscard]] std::string ComparacionJson(int posicion, std::string_view algoritmo,
                                          const Comparacion& comparacion, Origen origen);

} // namespace trazalia::guion
