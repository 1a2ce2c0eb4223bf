#include "windows/teclas.h"

#include "windows/acciones.h"
#include "windows/menuentrada.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <tuple>
#include <utility>

namespace trazalia {

Teclas::Teclas(QLineEdit& consola, const Acciones& acciones,
               std::function<void(TeclaHistorial)> tecla, std::function<void()> esc)
    : consola_(consola), acciones_(acciones), tecla_(std::move(tecla)), esc_(std::move(esc)) {}

std::optional<TeclaHistorial> Teclas::DeshacerDeTecla(const QKeyEvent& tecla) const {
    const QKeySequence secuencia(tecla.keyCombination());
    for (const auto& [item, estandar, deTecla] :
         {std::tuple(ItemMenu::MNDeshacer, QKeySequence::Undo, TeclaHistorial::Deshacer),
          std::tuple(ItemMenu::MNRehacer, QKeySequence::Redo, TeclaHistorial::Rehacer)}) {
        if (tecla.matches(estandar) || acciones_.De(item)->shortcuts().contains(secuencia))
            return deTecla;
    }
    return std::nullopt;
}

bool Teclas::eventFilter(QObject* objeto, QEvent* event) {
    // The console input would take Ctrl+Z and the others for its own text; the drawing's
    // undo and redo win, and Supr starts Eliminar while the input is empty (with text there it
    // deletes a letter). Left unaccepted, the override lets the shortcut through.
    if (event->type() == QEvent::ShortcutOverride && objeto == &consola_) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const QKeySequence secuencia(tecla->keyCombination());
        const bool suprimir = consola_.text().isEmpty() &&
                              acciones_.De(ItemMenu::MNEliminar)->shortcuts().contains(secuencia);
        if (suprimir || DeshacerDeTecla(*tecla)) {
            event->ignore();
            return true;
        }
    }
    // The shortcut of undo or redo is their key, not their menu item: the engine has a rule of
    // its own for the key (during a practice it takes nothing back).
    if (event->type() == QEvent::Shortcut) {
        if (objeto == acciones_.De(ItemMenu::MNDeshacer)) {
            tecla_(TeclaHistorial::Deshacer);
            return true;
        }
        if (objeto == acciones_.De(ItemMenu::MNRehacer)) {
            tecla_(TeclaHistorial::Rehacer);
            return true;
        }
    }
    // With nothing to take, undo and redo are greyed and their keys find no shortcut: they
    // still belong to the drawing, which says there is nothing, and never reach the input's
    // own undo.
    if (event->type() == QEvent::KeyPress) {
        if (const auto tecla = DeshacerDeTecla(*static_cast<QKeyEvent*>(event))) {
            tecla_(*tecla);
            return true;
        }
    }
    // The input's own menu, without its undo and redo.
    if (event->type() == QEvent::ContextMenu && objeto == &consola_) {
        CrearMenuEntrada(consola_)->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        esc_();
        return true;
    }
    return QObject::eventFilter(objeto, event);
}

} // namespace trazalia
