#pragma once
//! The look of a table of an algorithm's steps, shared by the trace and the comparison.

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QTableView;
class QWidget;

namespace trazalia {

//! Whole rows selected one at a time, read only, rows of one height and columns fitted to the
//! first rows: a walk of twenty thousand steps is never measured to its end.
void PrepararTablaPasos(QTableView& tabla);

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
