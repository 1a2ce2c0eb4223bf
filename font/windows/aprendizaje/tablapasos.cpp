#include "windows/aprendizaje/tablapasos.h"

#include "windows/aprendizaje/reproductorpasos.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>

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

void EnsancharColumnas(QTableView& tabla, std::span<const std::size_t> filas) {
    const QAbstractItemModel* modelo = tabla.model();
    if (!modelo) return;
    // The grid line takes a screen pixel of each column, as the view's own measure counts it.
    const int rejilla = tabla.showGrid() ? 1 : 0;
    // A last column stretched to the table's width keeps it: its lists read from the left and
    // are cut, long or short, at the table's edge.
    const int columnas =
        modelo->columnCount() - (tabla.horizontalHeader()->stretchLastSection() ? 1 : 0);
    for (int columna = 0; columna < columnas; ++columna) {
        int ancho = tabla.columnWidth(columna);
        for (const std::size_t fila : filas) {
            if (fila >= static_cast<std::size_t>(modelo->rowCount())) continue;
            const QModelIndex celda = modelo->index(static_cast<int>(fila), columna);
            ancho = std::max(ancho, tabla.sizeHintForIndex(celda).width() + rejilla);
        }
        if (ancho > tabla.columnWidth(columna)) tabla.setColumnWidth(columna, ancho);
    }
}

void SeleccionarFila(QTableView& tabla, std::size_t fila) {
    const QSignalBlocker bloqueo(tabla.selectionModel());
    const QModelIndex indice = tabla.model()->index(static_cast<int>(fila), 0);
    tabla.selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    tabla.scrollTo(indice);
    // The view missed the change of its current row: it repaints the rows itself.
    tabla.viewport()->update();
}

void EnlazarTabla(QTableView& tabla, ReproductorPasos& reproductor) {
    QObject::connect(tabla.selectionModel(), &QItemSelectionModel::currentRowChanged, &reproductor,
                     [&reproductor](const QModelIndex& actual) {
                         if (actual.isValid())
                             reproductor.IrA(static_cast<std::size_t>(actual.row()));
                     });
}

FilaGuardar NuevaFilaGuardar(QWidget* duenyo, const QString& texto, const QString& prefijo) {
    FilaGuardar f{new QHBoxLayout, new QPushButton(texto, duenyo), new QLabel(duenyo)};
    f.boton->setObjectName(prefijo + QStringLiteral("Guardar"));
    f.aviso->setObjectName(prefijo + QStringLiteral("Aviso"));
    f.fila->addWidget(f.boton);
    f.fila->addWidget(f.aviso, 1);
    return f;
}

} // namespace trazalia
