/*
 * Shows a `Recorrido` in a Qt table view without copying it. `Mostrar` keeps a raw pointer to the
 * walk plus the `duenyo` that keeps it alive, and takes the column heads from the walk's `ficha`.
 * `rowCount` is the walk's step count, and `data` asks `FilaRecorrido` for a row each time a cell
 * is displayed.
 */
#include "windows/aprendizaje/modelorecorrido.h"

#include "aprendizaje/recorrido_texto.h"

namespace trazalia {

void ModeloRecorrido::Mostrar(std::shared_ptr<const void> duenyo, const Recorrido* recorrido) {
    beginResetModel();
    duenyo_ = std::move(duenyo);
    // A walk without a `ficha` has no heads to name, so it is treated as none and the table stays
    // empty.
    recorrido_ = recorrido && recorrido->ficha ? recorrido : nullptr;
    columnas_ = recorrido_ ? ColumnasRecorrido(*recorrido_->ficha) : std::vector<std::string>{};
    endResetModel();
}

int ModeloRecorrido::rowCount(const QModelIndex& padre) const {
    return padre.isValid() || !recorrido_ ? 0 : static_cast<int>(recorrido_->pasos.size());
}

int ModeloRecorrido::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloRecorrido::data(const QModelIndex& indice, int rol) const {
    if (!recorrido_ || !indice.isValid() || indice.row() >= rowCount()) return {};
    const auto columna = static_cast<std::size_t>(indice.column());
    if (rol == Qt::DisplayRole) {
        const std::vector<std::string> fila =
            FilaRecorrido(*recorrido_, static_cast<std::size_t>(indice.row()));
        return columna < fila.size() ? QString::fromStdString(fila[columna]) : QVariant();
    }
    // The step and the algorithm's values are numbers; the lists read from the left.
    if (rol == Qt::TextAlignmentRole) {
        // The last column and the two pixel-list heads read from the left. With four heads, column
        // 3 is left-aligned, and columns 0 to 2 are right-aligned unless they are named "Píxeles"
        // or "Intensidades".
        const bool lista = columna + 1 >= columnas_.size() || columnas_[columna] == "Píxeles" ||
                           columnas_[columna] == "Intensidades";
        return QVariant::fromValue(Qt::AlignVCenter | (lista ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant ModeloRecorrido::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole || orientacion != Qt::Horizontal) return {};
    return seccion >= 0 && seccion < static_cast<int>(columnas_.size())
               ? QString::fromStdString(columnas_[static_cast<std::size_t>(seccion)])
               : QVariant();
}

} // namespace trazalia
