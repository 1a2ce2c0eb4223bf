#pragma once
//! The look of a table of an algorithm's steps, shared by the trace and the comparison.

class QTableView;

namespace trazalia {

//! Whole rows selected one at a time, read only, rows of one height and columns fitted to the
//! first rows: a walk of twenty thousand steps is never measured to its end.
void PrepararTablaPasos(QTableView& tabla);

} // namespace trazalia
