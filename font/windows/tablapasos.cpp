#include "windows/tablapasos.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace trazalia {

namespace {
//! The rows that the columns' widths are fitted to.
constexpr int FilasMedidas = 64;
} // namespace

void PrepararTablaPasos(QTableView& tabla) {
    tabla.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla.setSelectionMode(QAbstractItemView::SingleSelection);
    tabla.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla.verticalHeader()->hide();
    tabla.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla.horizontalHeader()->setStretchLastSection(true);
    tabla.horizontalHeader()->setResizeContentsPrecision(FilasMedidas);
    tabla.setWordWrap(false);
}

} // namespace trazalia
