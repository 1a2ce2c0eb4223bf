#pragma once
//! The dock of a session being played: the script's lines with the one just played marked, a
//! sentence on what it did, Siguiente (and its key) to play the next one, Reproducir to play
//! them on their own at a number of lines per second, and Detener to stop and draw on. Reading
//! the session and what a replay plays are the script language's (lenguaje/sesion.h); each line
//! played is asked of the window (Peticiones), which runs it as the driver does; the dialogs a
//! line asks for are the window's own, offering the recorded names.

#include "lenguaje/sesion.h"

#include <QDockWidget>
#include <QString>

#include <cstddef>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace trazalia {

class Peticiones;
class PuertoVentana;

class DockSesion : public QDockWidget {
    Q_OBJECT
public:
    //! `peticiones` plays each line's event and shows what it did; `puerto` opens the dialogs.
    DockSesion(Peticiones& peticiones, PuertoVentana& puerto, QWidget* parent = nullptr);

    //! Reads the session at `ruta` and stands before its first line, on a new drawing; false,
    //! told in a message box, when it cannot be read or a line of it has no known form.
    bool Cargar(const QString& ruta);
    //! Plays the lines up to the next one that holds an event, that one included.
    void Siguiente();
    //! Stops the replay where it is and puts the dock away; the drawing stays for the person.
    void Detener();

signals:
    //! A replay stopped: the canvas may follow the panel again.
    void detenida();

public:
    //! A session is in the dock, played to its end or not. Meanwhile the canvas keeps the size
    //! the session gave it, so that its clicks land where they were recorded whatever the lens
    //! and the docks do to the panel.
    [[nodiscard]] bool Reproduciendo() const { return !lineas_.empty(); }
    //! Every line was played.
    [[nodiscard]] bool Acabada() const { return Reproduciendo() && siguiente_ >= lineas_.size(); }
    //! The sentence on the line just played.
    [[nodiscard]] QString Estado() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    //! Plays line `i`: the sentence that tells what happened, and whether the replay can go on.
    QString Jugar(std::size_t i, bool& sigue);
    void Automatico(bool activo);
    void Programar();
    //! The buttons and the list as the position leaves them.
    void MostrarPosicion();

    Peticiones& peticiones_;
    PuertoVentana& puerto_;

    std::vector<guion::LineaSesion> lineas_;
    //! The line played next.
    std::size_t siguiente_ = 0;

    QListWidget* lista_ = nullptr;
    QLabel* estado_ = nullptr;
    QPushButton* siguienteBoton_ = nullptr;
    QToolButton* reproducir_ = nullptr;
    QSpinBox* velocidad_ = nullptr;
    QPushButton* detener_ = nullptr;
    QTimer* reloj_ = nullptr;
};

} // namespace trazalia
