/*
 * Sets the application-wide names, version and icon, and installs Qt's Spanish translation when it
 * loads; TraduccionQt hands back null when it does not.
 */
#include "windows/aplicacion.h"

#include "windows/imagenes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trazalia {

void PrepararAplicacion(QApplication& aplicacion) {
    // Where the settings live: recent files, console lines, the window's place.
    QApplication::setOrganizationName(QStringLiteral("Trazalia"));
    QApplication::setApplicationName(QStringLiteral("Trazalia"));
    QApplication::setApplicationVersion(QStringLiteral(TRAZALIA_VERSION));
    QApplication::setWindowIcon(imagenes::Programa());
    if (QTranslator* traductor = TraduccionQt(&aplicacion))
        QApplication::installTranslator(traductor);
}

QTranslator* TraduccionQt(QObject* duenyo) {
    // Owned by `duenyo`; when loading fails it is deleted at once, so nothing stays attached.
    auto* traductor = new QTranslator(duenyo);
    if (traductor->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return traductor;
    delete traductor;
    return nullptr;
}

} // namespace trazalia
