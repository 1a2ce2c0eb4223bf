#include "windows/ordenes.h"

namespace trazalia {

Ordenes LeerOrdenes(const QStringList& argumentos) {
    Ordenes r;
    bool soloArchivos = false;
    const auto error = [&](const QString& motivo) {
        if (r.error.isEmpty()) r.error = motivo;
    };
    for (const QString& a : argumentos) {
        const bool esOpcion = !soloArchivos && a.size() > 1 && a.startsWith(u'-');
        if (esOpcion && a == QLatin1String("--")) {
            soloArchivos = true;
        } else if (esOpcion && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            r.ayuda = true;
        } else if (esOpcion && a == QLatin1String("--version")) {
            r.version = true;
        } else if (esOpcion) {
            error(QStringLiteral("opción desconocida: %1").arg(a.left(80)));
        } else if (r.archivo) {
            error(QStringLiteral("solo se abre un archivo"));
        } else {
            r.archivo = a;
        }
    }
    return r;
}

QString TextoUsoVentana() {
    return QStringLiteral("Uso: trazalia [ARCHIVO]\n"
                          "Programa de dibujo: puntos, líneas y circunferencias rasterizados.\n"
                          "Con ARCHIVO, abre ese dibujo (.tzl) al empezar.\n"
                          "  -h, --help      muestra esta ayuda y termina\n"
                          "      --version   muestra la versión y termina\n"
                          "Más en trazalia(1).\n");
}

QString TextoVersionVentana() {
    return QStringLiteral("trazalia " TRAZALIA_VERSION "\n");
}

} // namespace trazalia
