/*
 * Sets up a table of steps so it can only be read, and builds the save row that goes under such a
 * table. The row is a horizontal layout that holds a button and a label which takes the spare
 * width.
 */
#include "windows/tablapasos.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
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
    // Fitting columns to their contents measures only the first 64 rows, so a long table costs no
    // more to fit than a short one.
    tabla.horizontalHeader()->setResizeContentsPrecision(FilasMedidas);
    tabla.setWordWrap(false);
}

FilaGuardar NuevaFilaGuardar(QWidget* duenyo, const QString& texto, const QString& prefijo) {
    // The layout has no parent, so the caller must add it to a layout of its own; the button and
    // the label are parented to duenyo.
    FilaGuardar f{new QHBoxLayout, new QPushButton(texto, duenyo), new QLabel(duenyo)};
    f.boton->setObjectName(prefijo + QStringLiteral("Guardar"));
    f.aviso->setObjectName(prefijo + QStringLiteral("Aviso"));
    f.fila->addWidget(f.boton);
    // Stretch factor 1 gives the label all the spare width, so the button keeps its own size.
    f.fila->addWidget(f.aviso, 1);
    return f;
}

} // namespace trazalia
