/*
 * Reads the window program's command line into an Ordenes record: at most one file, flags for help
 * and version, and the first error found. SinOpcionesDeQt drops the options Qt reads for itself,
 * with their values, so that LeerOrdenes, which reports any other option as unknown, never sees
 * them. The three lists sort Qt's options by how they take a value: as the next argument, not at
 * all, or after an equals sign. The usage and version texts are fixed strings.
 */
#include "windows/ordenes.h"

#include <algorithm>

namespace trazalia {

namespace {

//! Qt's options followed by a value: those of every Qt program, and those of the X11 platform.
const QStringList ConValor = {QStringLiteral("-platform"),
                              QStringLiteral("-platformpluginpath"),
                              QStringLiteral("-platformtheme"),
                              QStringLiteral("-plugin"),
                              QStringLiteral("-qwindowgeometry"),
                              QStringLiteral("-qwindowicon"),
                              QStringLiteral("-qwindowtitle"),
                              QStringLiteral("-session"),
                              QStringLiteral("-style"),
                              QStringLiteral("-stylesheet"),
                              QStringLiteral("-qmljsdebugger"),
                              QStringLiteral("-display"),
                              QStringLiteral("-geometry"),
                              QStringLiteral("-title"),
                              QStringLiteral("-icon"),
                              QStringLiteral("-name"),
                              QStringLiteral("-visual")};
//! Qt's options without a value.
const QStringList SinValor = {QStringLiteral("-reverse"),     QStringLiteral("-widgetcount"),
                              QStringLiteral("-testability"), QStringLiteral("-sync"),
                              QStringLiteral("-nograb"),      QStringLiteral("-dograb")};
//! Qt's options that carry their value after an equals sign.
const QStringList ConIgual = {QStringLiteral("-style="), QStringLiteral("-stylesheet="),
                              QStringLiteral("-qmljsdebugger=")};

} // namespace

// Walks by index so that an option with a value can skip that value too: {"-style", "fusion",
// "a.tzl"} leaves {"a.tzl"}, and "--style=fusion", after losing one dash, matches "-style=" and is
// dropped.
QStringList SinOpcionesDeQt(const QStringList& argumentos) {
    QStringList quedan;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        QString opcion = argumentos[i];
        // Qt reads "--platform" as "-platform".
        if (opcion.startsWith(QLatin1String("--"))) opcion.remove(0, 1);
        const bool igual = std::any_of(ConIgual.begin(), ConIgual.end(),
                                       [&](const QString& p) { return opcion.startsWith(p); });
        // ConIgual is a prefix test, while SinValor needs the exact name: "-reverse=1" is kept and
        // later reported as unknown.
        if (igual || SinValor.contains(opcion)) continue;
        // The next argument is dropped whatever it looks like, even one that starts with a dash;
        // when the option is the last argument, the skip only ends the loop.
        if (ConValor.contains(opcion)) {
            ++i; // its value, when there is one
            continue;
        }
        // Kept as it was given, with both dashes, not in the one-dash form used for matching.
        quedan << argumentos[i];
    }
    return quedan;
}

// The error lambda keeps only the first reason: "a.tzl b.tzl -x" reports that only one file opens
// and says nothing of the unknown "-x".
Ordenes LeerOrdenes(const QStringList& argumentos) {
    Ordenes r;
    bool soloArchivos = false;
    const auto error = [&](const QString& motivo) {
        if (r.error.isEmpty()) r.error = motivo;
    };
    for (const QString& a : argumentos) {
        // A lone "-" is one character long, so it is taken as a file name; after "--" every
        // argument is a file, dashes included.
        const bool esOpcion = !soloArchivos && a.size() > 1 && a.startsWith(u'-');
        if (esOpcion && a == QLatin1String("--")) {
            soloArchivos = true;
        } else if (esOpcion && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            r.ayuda = true;
        } else if (esOpcion && a == QLatin1String("--version")) {
            r.version = true;
        } else if (esOpcion) {
            // The echoed option is cut to 80 characters, so a very long argument cannot make a
            // very long message.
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
    // TRAZALIA_VERSION has to expand to a string literal, since it is joined to the text at
    // compile time.
    return QStringLiteral("trazalia " TRAZALIA_VERSION "\n");
}

} // namespace trazalia
