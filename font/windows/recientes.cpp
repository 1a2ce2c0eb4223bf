#include "windows/recientes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace trazalia {

namespace {

const QString Clave = QStringLiteral("archivos/recientes");

} // namespace

Recientes::Recientes(QMenu& menu, std::function<void(const QString&)> abrir)
    : QObject(&menu), menu_(menu), abrir_(std::move(abrir)) {
    // Whether a file is still there is looked at whenever the menu opens.
    connect(&menu_, &QMenu::aboutToShow, this, &Recientes::Rellenar);
    Rellenar();
}

QStringList Recientes::Lista() const {
    return QSettings().value(Clave).toStringList().mid(0, Cuantos);
}

void Recientes::Anotar(const QString& ruta) {
    if (ruta.isEmpty()) return;
    const QString absoluta = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    QStringList lista = Lista();
    lista.removeAll(absoluta);
    lista.prepend(absoluta);
    QSettings().setValue(Clave, lista.mid(0, Cuantos));
    Rellenar();
}

void Recientes::Rellenar() {
    // Not deleted at once: the entry being picked may be the one whose signal runs now.
    for (QAction* vieja : menu_.actions()) {
        menu_.removeAction(vieja);
        vieja->deleteLater();
    }
    const QStringList lista = Lista();
    if (lista.isEmpty()) {
        menu_.addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
        return;
    }
    int numero = 0;
    for (const QString& ruta : lista) {
        ++numero;
        // "&1 casa.tzl", the folder in the tooltip; the first eight digits are the mnemonics.
        QAction* accion = menu_.addAction(QStringLiteral("&%1 %2").arg(numero).arg(
            QFileInfo(ruta).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        accion->setToolTip(ruta);
        accion->setData(ruta);
        accion->setEnabled(QFileInfo(ruta).isFile());
        connect(accion, &QAction::triggered, this, [this, ruta] { abrir_(ruta); });
    }
}

} // namespace trazalia
