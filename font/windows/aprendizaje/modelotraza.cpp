/*
 * Shows a shared `Traza` in a Qt table view. `Mostrar` stores the trace and its origin inside a
 * model reset and takes the column heads for the trace's shape kind. `data` asks `FilaTraza` for
 * each displayed cell's row, passing `origen_` so the texts agree with the canvas. The shared
 * pointer keeps the trace valid while it is shown.
 */
#include "windows/aprendizaje/modelotraza.h"

namespace trazalia {

void ModeloTraza::Mostrar(std::shared_ptr<const Traza> traza, Origen origen) {
    beginResetModel();
    traza_ = std::move(traza);
    origen_ = origen;
    columnas_ = traza_ ? ColumnasTraza(traza_->tipo) : std::vector<std::string>{};
    endResetModel();
}

int ModeloTraza::rowCount(const QModelIndex& padre) const {
    return padre.isValid() || !traza_ ? 0 : static_cast<int>(traza_->pasos.size());
}

int ModeloTraza::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloTraza::data(const QModelIndex& indice, int rol) const {
    if (!traza_ || !indice.isValid() || indice.row() >= rowCount()) return {};
    const auto columna = static_cast<std::size_t>(indice.column());
    if (rol == Qt::DisplayRole) {
        const std::vector<std::string> fila =
            FilaTraza(*traza_, static_cast<std::size_t>(indice.row()), origen_);
        return columna < fila.size() ? QString::fromStdString(fila[columna]) : QVariant();
    }
    // Numbers line up on the right; words and lists of pixels read from the left.
    if (rol == Qt::TextAlignmentRole) {
        // Right alignment goes to column 0, to any head one character long, and to "Fuera". Every
        // other head, such as "Píxeles", aligns left.
        const bool numero =
            columna < columnas_.size() &&
            (columna == 0 || columnas_[columna].size() == 1 || columnas_[columna] == "Fuera");
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant ModeloTraza::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // Only horizontal heads get text from the model; vertical sections get an empty value.
    if (rol != Qt::DisplayRole) return {};
    if (orientacion == Qt::Horizontal)
        return seccion >= 0 && seccion < static_cast<int>(columnas_.size())
                   ? QString::fromStdString(columnas_[static_cast<std::size_t>(seccion)])
                   : QVariant();
    return {};
}

} // namespace trazalia
