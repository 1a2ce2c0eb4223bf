#pragma once
//! Archivo > Recientes: the last drawing files saved or loaded, most recent first, kept in the
//! settings; a file that is no longer there stays in the list, greyed.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace trazalia {

class Recientes : public QObject {
    Q_OBJECT
public:
    static constexpr int Cuantos = 8;

    //! Fills `menu` (which it does not own) and calls `abrir` with the path picked in it.
    Recientes(QMenu& menu, std::function<void(const QString&)> abrir);

    //! A file the drawing was saved to or loaded from: first in the list from now on.
    void Anotar(const QString& ruta);
    [[nodiscard]] QStringList Lista() const;

private:
    //! The menu's entries anew, as the list and the disk are now.
    void Rellenar();

    QMenu& menu_;
    std::function<void(const QString&)> abrir_;
};

} // namespace trazalia
