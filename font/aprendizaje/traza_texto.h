#pragma once
//! A trace in words: the table of its steps, a step explained, the table as CSV. Spanish, as the
//! program shows it; the trace view only lays these texts out.

#include "aprendizaje/traza.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

// Each text takes the origin of the canvas the trace was made for and gives every pixel in world
// coordinates (x to the right, y up, 0 at the axes), the coordinates the user typed and reads
// everywhere else, so a shape's numbers are the same on any canvas.

//! Where a circle's octant walk stops, as the texts write the bound: "cx + R / 1.4142", the
//! number being the one the walk divides by (RaizDeDos).
[[nodiscard]] std::string CotaOctante();

//! The name of the decision value of the shape's kind: "e" for a line, "d" for a circle.
[[nodiscard]] std::string_view NombreDecision(TipoFigura tipo);

//! The column headers of the table of steps of a shape kind.
[[nodiscard]] std::vector<std::string> ColumnasTraza(TipoFigura tipo);

//! The cells of one row of the table, one per column: the step's number (0 for the pixels set
//! before the loop; a point's pixels count from 1), its values (empty where it has none), the
//! choice it made, how many of its pixels lie off the canvas (empty when none) and, for a
//! circle, the pixels it sets.
[[nodiscard]] std::vector<std::string> FilaTraza(const Traza& traza, std::size_t paso,
                                                 Origen origen);

//! Steps whose rows hold a cell as long as the longest of each column, for a view that fits its
//! columns to a few rows instead of making the text of every row: the first and the last step,
//! those of the least and the greatest of each number a row shows (its pixel, u, v, the
//! decision value, on which the choice's words depend too) and the one whose list of pixels has
//! the most characters. Ascending, each once; only numbers are looked at, no text is made.
[[nodiscard]] std::vector<std::size_t> PasosMasAnchos(const Traza& traza, Origen origen);

//! The step in words and numbers: the formula with its values and why the pixel was chosen.
[[nodiscard]] std::string ExplicarPaso(const Traza& traza, std::size_t paso, Origen origen);

//! A CSV cell: as it is, or quoted (its quotes doubled) when it holds a comma, a quote or a line
//! end.
[[nodiscard]] std::string CeldaCsv(const std::string& texto);

//! The table as CSV: the header row, then one row per step; UTF-8, CR LF line ends, a cell
//! quoted when it holds a comma, a quote or a line end.
[[nodiscard]] std::string TablaCsv(const Traza& traza, Origen origen);

//! One row of a CSV table, as TablaCsv writes its rows: the cells joined by commas, each quoted
//! when it holds a comma, a quote or a line end, and CR LF after them.
[[nodiscard]] std::string FilaCsv(const std::vector<std::string>& celdas);

} // namespace trazalia
