/*
 * Builds the console input's editing menu, whose actions each run the matching QLineEdit edit on
 * the input. Each action is enabled or disabled from the input's selection, its text and the
 * clipboard as they are when the menu is made. The menu is a child of the input and deletes itself
 * once closed, so each call gives a new menu that reflects the state at that call.
 */
#include "windows/menuentrada.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace trazalia {

namespace {

// Adds one action labelled with the text and, after a tab, the key in the platform's own spelling;
// the key is only shown, and no shortcut is set on the action.
QAction* Entrada(QMenu& menu, const char* texto, const char* nombre, QKeySequence tecla,
                 bool activa) {
    QString rotulo = QString::fromUtf8(texto);
    // The key beside the text, as the platform's own menus of text show it.
    if (!tecla.isEmpty()) rotulo += QLatin1Char('\t') + tecla.toString(QKeySequence::NativeText);
    QAction* accion = menu.addAction(rotulo);
    // The object name gives each action a handle that does not depend on its label.
    accion->setObjectName(QString::fromUtf8(nombre));
    accion->setEnabled(activa);
    return accion;
}

} // namespace

QMenu* CrearMenuEntrada(QLineEdit& entrada) {
    auto* menu = new QMenu(&entrada);
    menu->setObjectName(QStringLiteral("MenuEntrada"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Read once, when the menu is built: if the selection or the clipboard changes while the menu
    // is open, the items do not follow.
    const bool seleccion = entrada.hasSelectedText();
    const QClipboard* portapapeles = QApplication::clipboard();
    // With no clipboard object Pegar stays disabled; any non-empty text counts, even if it is only
    // spaces.
    const bool pegable = portapapeles && !portapapeles->text().isEmpty();
    QObject::connect(Entrada(*menu, "Cor&tar", "edit-cut", QKeySequence::Cut, seleccion),
                     &QAction::triggered, &entrada, &QLineEdit::cut);
    QObject::connect(Entrada(*menu, "&Copiar", "edit-copy", QKeySequence::Copy, seleccion),
                     &QAction::triggered, &entrada, &QLineEdit::copy);
    QObject::connect(Entrada(*menu, "&Pegar", "edit-paste", QKeySequence::Paste, pegable),
                     &QAction::triggered, &entrada, &QLineEdit::paste);
    // Borrar has no standard key, so the empty sequence adds no tab and no key text to its label.
    QObject::connect(Entrada(*menu, "&Borrar", "edit-delete", QKeySequence(), seleccion),
                     &QAction::triggered, &entrada, [&entrada] { entrada.del(); });
    menu->addSeparator();
    // Select all is offered whenever there is any text, even when all of it is already selected.
    QObject::connect(Entrada(*menu, "&Seleccionar todo", "select-all", QKeySequence::SelectAll,
                             !entrada.text().isEmpty()),
                     &QAction::triggered, &entrada, &QLineEdit::selectAll);
    return menu;
}

} // namespace trazalia
