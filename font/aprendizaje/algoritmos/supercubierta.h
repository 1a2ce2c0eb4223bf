#pragma once
//! The supercover line: every pixel the segment between the line's ends passes through or
//! touches.

#include "aprendizaje/recorrido.h"

namespace trazalia {

//! A step's value: d, which of the next pixel borders the segment crosses first (below). A
//! step lights the next pixel; where the segment passes exactly through a corner of four
//! pixels it lights the two it touches there at that one point, then the one diagonally across.
extern const FichaAlgoritmo FichaSupercubierta;

} // namespace trazalia
