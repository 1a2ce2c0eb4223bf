/*
 * Shows help as a fixed-size window centred on its screen: a text browser over a full-width
 * "Cerrar" button, both placed by hand from one size. Mostrar loads the page at a path, reloads it
 * when it is already on show, or shows a note naming a missing path, then raises the window.
 */
#include "windows/ayuda.h"

#include "windows/imagenes.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>

namespace trazalia {

namespace {

constexpr QSize Tamanyo(730, 511);
constexpr int Margen = 8;
constexpr int AltoBoton = 25;

} // namespace

Ayuda::Ayuda(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Ayuda"));
    setWindowTitle(QStringLiteral("Trazalia"));
    setWindowIcon(imagenes::Programa());
    // Its close box ends it; the next choice of the help item makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tamanyo);

    webBrowser1_ = new QTextBrowser(this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setOpenExternalLinks(true);
    // The browser spans 730 − 16 = 714 wide and 511 − 24 − 25 = 462 high, leaving a margin above
    // and below the button.
    webBrowser1_->setGeometry(Margen, Margen, Tamanyo.width() - 2 * Margen,
                              Tamanyo.height() - 3 * Margen - AltoBoton);

    command1_ = new QPushButton(QStringLiteral("Cerrar"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(Margen, Tamanyo.height() - Margen - AltoBoton,
                           Tamanyo.width() - 2 * Margen, AltoBoton);
    // "Cerrar" only hides the window. The close box deletes it, because WA_DeleteOnClose is set.
    connect(command1_, &QPushButton::clicked, this, &QWidget::hide);

    // Centred within the part of its screen that windows may use.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Tamanyo,
                                    screen()->availableGeometry()));
}

void Ayuda::Mostrar(const QString& ruta) {
    if (QFileInfo::exists(ruta)) {
        const QUrl direccion = QUrl::fromLocalFile(ruta);
        // The page is read again every time, also when it is the one on show.
        if (webBrowser1_->source() == direccion) {
            webBrowser1_->reload();
        } else {
            webBrowser1_->setSource(direccion);
        }
    } else {
        // The path is HTML-escaped so it shows as plain text in the note.
        webBrowser1_->setHtml(
            QStringLiteral("<h2>Trazalia</h2><p>No se encuentra la página de ayuda: %1</p>")
                .arg(ruta.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

} // namespace trazalia
