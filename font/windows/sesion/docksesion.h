#pragma once
//! The dock of a session being played: the script's lines with the one just played marked, a
//! sentence on what it did, Siguiente (and its key) to play the next one, Reproducir to play
//! them on their own at a number of lines per second, and Detener to stop and draw on. Each
//! line reaches the engine as in the driver (guion::Entregar); the dialogs a line asks for are
//! the window's own, offering the recorded names.

#include "lenguaje/guion.h"

#include <QDockWidget>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace trazalia {

class Acciones;
class Motor;
class PuertoVentana;

class DockSesion : public QDockWidget {
    Q_OBJECT
public:
    //! `mostrar` is the window's: it shows what the engine holds after an event was played
    //! (the preview follows a played move).
    DockSesion(Motor& motor, PuertoVentana& puerto, Acciones& acciones,
               std::function<void(const guion::Evento&)> mostrar, QWidget* parent = nullptr);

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
    struct Linea {
        std::string texto;
        std::optional<guion::Evento> evento;
    };
    //! Plays line `i`: the sentence that tells what happened, and whether the replay can go on.
    QString Jugar(std::size_t i, bool& sigue);
    void Automatico(bool activo);
    void Programar();
    //! The buttons and the list as the position leaves them.
    void MostrarPosicion();

    Motor& motor_;
    PuertoVentana& puerto_;
    Acciones& acciones_;
    std::function<void(const guion::Evento&)> mostrar_;

    std::vector<Linea> lineas_;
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
