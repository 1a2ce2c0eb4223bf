#pragma once
//! The look of a table of an algorithm's steps, shared by the trace and the comparison.

#include <cstddef>
#include <span>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QTableView;
class QWidget;

namespace trazalia {

class ReproductorPasos;

//! Whole rows selected one at a time, read only, rows of one height and columns fitted to the
//! first rows: a walk of twenty thousand steps is never measured to its end.
void PrepararTablaPasos(QTableView& tabla);

//! Widens each column of `tabla` that is narrower than its cell in one of rows `filas`: the
//! rows a walk names as holding its widest numbers, far beyond the first rows measured. A last
//! column stretched to the table's width is left as it is.
void EnsancharColumnas(QTableView& tabla, std::span<const std::size_t> filas);

//! Makes row `fila` the current and only selected row of `tabla`, scrolled into view, without a
//! word to those who follow the table's current row: the player moved it, not the person.
void SeleccionarFila(QTableView& tabla, std::size_t fila);

//! A row the person picks in `tabla` becomes `reproductor`'s step; the step the player reaches
//! is selected back with SeleccionarFila, which says nothing to this link.
void EnlazarTabla(QTableView& tabla, ReproductorPasos& reproductor);

//! The row under a table of steps: its "save as CSV" button and, beside it, the line that says
//! where the table went or why it did not. Object names `prefijo` + "Guardar" / "Aviso".
struct FilaGuardar {
    QHBoxLayout* fila;
    QPushButton* boton;
    QLabel* aviso;
};
[[nodiscard]] FilaGuardar NuevaFilaGuardar(QWidget* duenyo, const QString& texto,
                                           const QString& prefijo);

} // namespace trazalia
