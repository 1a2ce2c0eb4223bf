#pragma once
//! Xiaolin Wu's antialiased line: every column along the longer axis shared between the two
//! pixels the true line passes between, each lit by its nearness to the line.

#include "aprendizaje/recorrido.h"

namespace trazalia {

//! A step's values: the point where the true line crosses the step's column (or row, for a
//! line steeper than 45 degrees), x and y. One step per column: the two ends with one pixel at
//! half intensity, the columns between with one or two pixels whose intensities sum to 1.
extern const FichaAlgoritmo FichaWu;

} // namespace trazalia
