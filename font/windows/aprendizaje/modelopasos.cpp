/*
 * Shows a `Tabla` in a Qt table view, building rows only when asked. `Mostrar` swaps the table
 * inside a model reset. `data` calls the table's `fila` callback for each displayed cell and keeps
 * the one cell it needs. Alignment and column heads come from the column names.
 */
#include "windows/aprendizaje/modelopasos.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace trazalia {

namespace {

//! The columns of words and of lists of pixels, which read from the left; every other column is
//! a number and lines up on the right.
constexpr std::array<std::string_view, 5> ColumnasDePalabras = {"Avance", "Elección", "Píxel",
                                                                "Píxeles", "Intensidades"};

} // namespace

void ModeloPasos::Mostrar(Tabla tabla) {
    beginResetModel();
    tabla_ = std::move(tabla);
    // Without a `fila` callback the row count is forced to zero, so `data` never calls an empty
    // `std::function`.
    if (!tabla_.fila) tabla_.filas = 0;
    endResetModel();
}

int ModeloPasos::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(tabla_.filas);
}

int ModeloPasos::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(tabla_.columnas.size());
}

QVariant ModeloPasos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const auto columna = static_cast<std::size_t>(indice.column());
    if (rol == Qt::DisplayRole) {
        // The whole row is built for each cell. A row with fewer cells than columns leaves the
        // rest blank.
        const std::vector<std::string> fila = tabla_.fila(static_cast<std::size_t>(indice.row()));
        return columna < fila.size() ? QString::fromStdString(fila[columna]) : QVariant();
    }
    if (rol == Qt::TextAlignmentRole) {
        // A head listed in `ColumnasDePalabras` aligns left, for example "Píxeles". Any other
        // head, or a column past the heads, aligns right.
        const bool palabras = columna < tabla_.columnas.size() &&
                              std::ranges::find(ColumnasDePalabras, tabla_.columnas[columna]) !=
                                  ColumnasDePalabras.end();
        return QVariant::fromValue(Qt::AlignVCenter | (palabras ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant ModeloPasos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole || orientacion != Qt::Horizontal) return {};
    return seccion >= 0 && seccion < static_cast<int>(tabla_.columnas.size())
               ? QString::fromStdString(tabla_.columnas[static_cast<std::size_t>(seccion)])
               : QVariant();
}

} // namespace trazalia
