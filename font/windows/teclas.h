#pragma once
//! The main window's keys, wherever they are pressed: Esc cancels, the undo and redo keys are
//! the drawing's (in the console input too, and during a practice, where the engine has a rule
//! of its own for them), Supr in an empty input deletes the selection, and the input's own menu
//! has no undo. It watches the objects it is given and hands the keys it takes to the window.

#include "commands/eventos.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace trazalia {

class Acciones;

class Teclas : public QObject {
    Q_OBJECT
public:
    //! `tecla` runs the undo or redo key, `esc` the Esc key; `consola` is the console input.
    Teclas(QLineEdit& consola, const Acciones& acciones, std::function<void(TeclaHistorial)> tecla,
           std::function<void()> esc);

protected:
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    //! Undo or redo when the key is one of theirs (their shortcuts or the platform's keys).
    [[nodiscard]] std::optional<TeclaHistorial> DeshacerDeTecla(const QKeyEvent& tecla) const;

    QLineEdit& consola_;
    const Acciones& acciones_;
    std::function<void(TeclaHistorial)> tecla_;
    std::function<void()> esc_;
};

} // namespace trazalia
