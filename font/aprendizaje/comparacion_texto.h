#pragma once
//! What a learner may read as a fault in a comparison, told with the walks' own numbers: a DDA
//! step whose running position falls on a half (the rule that rounds it, and a position the table
//! shows as a half that the additions left just short of it or just past it), and why the
//! textbook's midpoint circle lights the very pixels of the program's.

#include "aprendizaje/recorrido.h"
#include "aprendizaje/comparacion.h"
#include "shapes/figura.h"

#include <string>
#include <vector>

namespace trazalia {

//! The sentences for the comparison of `propio` (the program's walk) with `otro` on `figura`,
//! in the order they are read; none when nothing in it calls for one.
[[nodiscard]] std::vector<std::string> ExplicarComparacion(const Figura& figura,
                                                           const Recorrido& propio,
                                                           const Recorrido& otro,
                                                           const Comparacion& comparacion);

} // namespace trazalia
