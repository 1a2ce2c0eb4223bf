#pragma once
//! The table of a walk's steps for a Qt view, the trace's own and another algorithm's alike: one
//! row per step. The texts come from the engine; rows are made only when the view asks for
//! them, so a circle of twenty thousand steps costs nothing until it is scrolled to.

#include <QAbstractTableModel>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trazalia {

class ModeloPasos : public QAbstractTableModel {
    Q_OBJECT
public:
    //! What the table shows: the column heads, the rows, the cells of one row (one per column),
    //! and what `fila` reads, kept alive while the table shows it.
    struct Tabla {
        std::vector<std::string> columnas;
        std::size_t filas = 0;
        std::function<std::vector<std::string>(std::size_t)> fila;
        std::shared_ptr<const void> duenyo;
    };

    using QAbstractTableModel::QAbstractTableModel;

    //! Shows another table (an empty one: nothing).
    void Mostrar(Tabla tabla);

    [[nodiscard]] int rowCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& indice, int rol) const override;
    [[nodiscard]] QVariant headerData(int seccion, Qt::Orientation orientacion,
                                      int rol) const override;

private:
    Tabla tabla_;
};

} // namespace trazalia
