#include "windows/aplicacion.h"

#include "windows/imagenes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trazalia {

void PrepararAplicacion(QApplication& aplicacion) {
    QApplication::setApplicationName(QStringLiteral("Trazalia"));
    QApplication::setApplicationVersion(QStringLiteral(TRAZALIA_VERSION));
    QApplication::setWindowIcon(imagenes::Programa());
    // Without the translation files Qt simply keeps its English texts.
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(traductor);
    } else {
        delete traductor;
    }
}

} // namespace trazalia
