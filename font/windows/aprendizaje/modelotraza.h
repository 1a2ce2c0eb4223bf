#pragma once
//! The table of a trace's steps for a Qt view: one row per step, the columns of the shape's
//! kind. The texts come from the engine; rows are made only when the view asks for them, so a
//! circle of twenty thousand steps costs nothing until it is scrolled to.

#include "aprendizaje/traza_texto.h"

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

namespace trazalia {

class ModeloTraza : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    //! Shows another trace (none: an empty table), made with the world origin at `origen`.
    void Mostrar(std::shared_ptr<const Traza> traza, Origen origen);
    [[nodiscard]] const std::shared_ptr<const Traza>& traza() const { return traza_; }

    [[nodiscard]] int rowCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& indice, int rol) const override;
    [[nodiscard]] QVariant headerData(int seccion, Qt::Orientation orientacion,
                                      int rol) const override;

private:
    std::shared_ptr<const Traza> traza_;
    Origen origen_;
    std::vector<std::string> columnas_;
};

} // namespace trazalia
