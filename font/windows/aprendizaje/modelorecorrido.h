#pragma once
//! The table of another algorithm's walk for a Qt view: one row per step, the columns of the
//! algorithm's own values. The texts come from the engine; rows are made only when the view
//! asks for them.

#include "aprendizaje/algoritmos.h"

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

namespace trazalia {

class ModeloRecorrido : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    //! Shows the walk that `duenyo` holds (none: an empty table); the model keeps `duenyo`
    //! alive while it shows the walk.
    void Mostrar(std::shared_ptr<const void> duenyo, const Recorrido* recorrido);

    [[nodiscard]] int rowCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& padre = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& indice, int rol) const override;
    [[nodiscard]] QVariant headerData(int seccion, Qt::Orientation orientacion,
                                      int rol) const override;

private:
    std::shared_ptr<const void> duenyo_;
    const Recorrido* recorrido_ = nullptr;
    std::vector<std::string> columnas_;
};

} // namespace trazalia
