/*
 * Builds the about dialog by hand, with every child placed at a fixed position inside a window
 * locked to 300 x 150. The window flags keep only a title and a close button. The emblem sits in a
 * sunken panel. The title, version and credit labels stack down the right side, above a separator
 * line and a word-wrapped description.
 */
#include "windows/frmabout.h"

#include "windows/imagenes.h"

#include <QFrame>
#include <QLabel>

namespace trazalia {

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca de Trazalia"));
    setWindowIcon(imagenes::Programa());
    setFixedSize(300, 150);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setPixmap(imagenes::Emblema());
    // The 68 x 68 box gives the 64 x 64 emblem room for the sunken panel's frame.
    picIcon->setGeometry(16, 8, 68, 68);

    // Each label is parented to the dialog, so Qt deletes it with the dialog.
    auto etiqueta = [this](const char* nombre, const QString& texto, QRect lugar) {
        auto* label = new QLabel(texto, this);
        label->setObjectName(QString::fromUtf8(nombre));
        label->setGeometry(lugar);
        return label;
    };
    QLabel* lblTitle = etiqueta("lblTitle", QStringLiteral("Trazalia"), {100, 12, 190, 20});
    QFont negrita = lblTitle->font();
    negrita.setBold(true);
    // The title is 1.25 times the default size, so a 9 pt font becomes 11.25 pt.
    negrita.setPointSizeF(negrita.pointSizeF() * 1.25);
    lblTitle->setFont(negrita);
    // QStringLiteral needs TRAZALIA_VERSION to expand to a string literal at build time.
    etiqueta("lblVersion", QStringLiteral(TRAZALIA_VERSION), {100, 34, 190, 18});
    etiqueta("Label1", QStringLiteral("Equipo de Trazalia"), {100, 52, 190, 18});

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line1->setGeometry(8, 82, 284, 4);

    QLabel* lblDescription =
        etiqueta("lblDescription",
                 QStringLiteral("Herramienta sencilla para crear linias y circumferencias con el "
                                "algoritmo de Bresenham"),
                 {8, 92, 284, 50});
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace trazalia
