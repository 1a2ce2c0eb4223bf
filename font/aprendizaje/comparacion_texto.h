#pragma once
//! What a learner may read as a fault in a comparison, told with the walks' own numbers: a DDA
//! step whose running position falls on a half (the rule that rounds it, and a position the table
//! shows as a half that the additions left just short of it or just past it), and why the
//! textbook's midpoint circle lights the very pixels of the program's.

#include "aprendizaje/comparacion.h"
#include "aprendizaje/recorrido.h"
#include "shapes/figura.h"

#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

//! The sentences for the comparison of `propio` (the program's walk) with `otro` on `figura`,
//! in the order they are read; none when nothing in it calls for one.
[[nodiscard]] std::vector<std::string> ExplicarComparacion(const Figura& figura,
                                                           const Recorrido& propio,
                                                           const Recorrido& otro,
                                                           const Comparacion& comparacion);

//! One row of the table of measures: what it measures, then the program's number and the other
//! algorithm's, as the dock shows them.
struct FilaMedidas {
    std::string_view titulo;
    std::string propio;
    std::string otro;
};

//! The two algorithms' measures as rows: pixels, pixels only in one, the largest and the mean
//! distance to the true curve (and the mean weighted by intensity for an algorithm that shares
//! its colour), the operations a step uses.
[[nodiscard]] std::vector<FilaMedidas> MedidasComparacion(const DatosComparacion& datos);

//! What the numbers mean in words: which pixels differ, or, when none does, where the two still
//! differ (for the circles, where the walks stop and what a step costs); and what a learner may
//! read as a fault (ExplicarComparacion).
[[nodiscard]] std::string NotaComparacion(const DatosComparacion& datos);

//! What the colours over the canvas are.
[[nodiscard]] std::string LeyendaComparacion(const FichaAlgoritmo& ficha);

} // namespace trazalia
