#pragma once
//! The program's own line and circle as algorithms among the others: its trace
//! (aprendizaje/traza.h) read back into world coordinates.

#include "aprendizaje/recorrido.h"

namespace trazalia {

//! A step's value: the error term e that Bresenham's loop holds before taking the step; none
//! for the first pixel.
extern const FichaAlgoritmo FichaLineaPropia;
//! A step's values: the offsets u and v of the running pixel from the centre, and the
//! decision value d (none for the step of the four axis pixels).
extern const FichaAlgoritmo FichaCirculoPropio;

//! The program's own walk of a line or a circle, exactly the pixels it draws, in world
//! coordinates; no steps for other kinds of shape.
[[nodiscard]] Recorrido RecorridoPropio(const Figura& figura);

} // namespace trazalia
