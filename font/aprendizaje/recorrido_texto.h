#pragma once
//! The walk of another algorithm in words, as the trace shows it beside the program's own: the
//! table of its steps with the values the algorithm itself names, and the table as CSV. Its
//! pixels are world pixels already (x to the right, y up, 0 at the axes).

#include "aprendizaje/recorrido.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trazalia {

//! "Paso", the names of the algorithm's values, "Píxeles" and, for an algorithm that lights
//! shares of full colour, "Intensidades".
[[nodiscard]] std::vector<std::string> ColumnasRecorrido(const FichaAlgoritmo& ficha);

//! The cells of step `paso`: its number from 0, its values (empty where it has none, plain
//! decimals: DDA's running x and y before rounding, the midpoint circle's p), its pixels and,
//! where the algorithm has them, their intensities in the same order.
[[nodiscard]] std::vector<std::string> FilaRecorrido(const Recorrido& recorrido, std::size_t paso);

//! The table as CSV, in the form of the program's own (TablaCsv).
[[nodiscard]] std::string RecorridoCsv(const Recorrido& recorrido);

} // namespace trazalia
