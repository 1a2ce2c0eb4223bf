#pragma once
//! Scaling of one shape by two factors.

#include "shapes/figura.h"

namespace trazalia {

//! A line keeps its start and has its end scaled towards it by (fx, fy); a circle keeps its
//! centre and has its radius scaled by fx alone; anything else stays. False when a new value
//! does not fit its 16-bit field; the shape may then be partly changed.
[[nodiscard]] bool EscalarFigura(Figura& f, double fx, double fy);

} // namespace trazalia
