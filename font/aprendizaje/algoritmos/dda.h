#pragma once
//! The DDA line (digital differential analyser): floating point, one addition per axis and
//! step, each running position rounded to its pixel.

#include "aprendizaje/recorrido.h"

namespace trazalia {

//! A step's values: the running x and y before rounding. One step per pixel, as many as the
//! longer side plus one.
extern const FichaAlgoritmo FichaDda;

} // namespace trazalia
