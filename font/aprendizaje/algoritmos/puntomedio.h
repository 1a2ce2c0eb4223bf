#pragma once
//! The midpoint circle of the textbooks: p = 1 − r, updated with whole numbers only.

#include "aprendizaje/recorrido.h"

namespace trazalia {

//! A step's values: the running pixel's offsets from the centre u and v (as the program's own
//! circle names them) and the decision value p that chose it. The first step sets the four
//! axis pixels and has no p; every later one sets the eight symmetric copies of (u, v) in the
//! order (+u, +v), (+u, −v), (−u, +v), (−u, −v), (+v, +u), (+v, −u), (−v, +u), (−v, −u).
extern const FichaAlgoritmo FichaPuntoMedio;

} // namespace trazalia
