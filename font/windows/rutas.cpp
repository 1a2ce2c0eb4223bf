/*
 * Finds the folder of the shared files and the folder where the file dialogs start. Each checks
 * candidate folders on disk in order, with one overload that takes the program's folder as an
 * argument and one that uses the running program's own.
 */
#include "windows/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace trazalia::Rutas {

namespace {

QString CarpetaPrograma() {
    return QCoreApplication::applicationDirPath();
}

bool CarpetaEscribible(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.isDir() && info.isWritable();
}

} // namespace

QString CarpetaDatos(const QString& carpetaPrograma) {
    const QString junto = carpetaPrograma + QStringLiteral("/data");
    // The build tree's "data" folder wins whenever it is present.
    if (QFileInfo(junto).isDir()) return junto;
    const QString instalada =
        QDir::cleanPath(carpetaPrograma + QStringLiteral("/" TRAZALIA_DATOS_RELATIVOS));
    if (QFileInfo(instalada).isDir()) return instalada;
    // Neither is there: the help window names the page it looked for beside the program.
    return junto;
}

QString CarpetaDatos() {
    return CarpetaDatos(CarpetaPrograma());
}

QString CarpetaGuardados(const QString& carpetaPrograma, const QString& documentos) {
    const QString junto = carpetaPrograma + QStringLiteral("/save");
    // "save" must exist and be writable, Documents only has to exist, and the home folder is the
    // last resort.
    if (CarpetaEscribible(junto)) return junto;
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return QDir::homePath();
}

QString CarpetaGuardados() {
    return CarpetaGuardados(CarpetaPrograma(),
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace trazalia::Rutas
