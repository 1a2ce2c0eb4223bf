#pragma once
//! The main window: menus, toolbar, canvas, console and status bar around the engine. It
//! passes every event to the engine and then shows the engine's state; it decides nothing. What
//! its panels ask of the engine comes to it as Peticiones, and goes the same way.

#include "commands/motor.h"
#include "lenguaje/grabadora.h"
#include "windows/peticiones.h"
#include "windows/puertoventana.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

namespace trazalia {

class Acciones;
class CapaPrevia;
class DockSesion;
class DockTraza;
class HistorialConsola;
class PanelLienzo;
class Recientes;
class Teclas;

class Main : public QMainWindow, private Peticiones {
    Q_OBJECT
public:
    //! `puerto` answers what the engine asks and opens the dialogs; without one the window asks
    //! a person through the platform's dialogs.
    explicit Main(std::unique_ptr<PuertoVentana> puerto = nullptr, QWidget* parent = nullptr);
    ~Main() override;

    [[nodiscard]] Motor& motor() { return motor_; }
    //! What the user did since the start or the last Nuevo or load that loaded.
    [[nodiscard]] const guion::Grabadora& grabadora() const { return *grabadora_; }
    //! Opens a drawing file as the load does after its dialog (a bad one leaves the drawing).
    void AbrirArchivo(const QString& ruta);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CrearAcciones();
    void CrearMenus();
    void CrearBarraHerramientas();
    void CrearZonaCentral();
    void CrearBarraEstado();
    //! The dock of the trace, hidden, with its item in the menu Ver and its toolbar button.
    void CrearDocks();
    //! Each action to its owner: the engine through Menu and Barra, the view, the dock.
    void ConectarAcciones();
    //! Lays the window out while it is still hidden, so that the engine knows the canvas size
    //! before the first command.
    void DisponerAntesDeMostrar();
    //! Shows what the engine holds: log, status panels, canvas, title.
    void Refrescar();
    //! The window's file path and title name the drawing's file, and the title marks a drawing
    //! that differs from it; a new file joins the recent ones.
    void MostrarArchivo();
    //! An item of the engine's, or a toolbar entry: the engine runs it, the views show it.
    void Menu(ItemMenu item);
    void Barra(int indice);
    void Teclear();
    //! The preview waits for the pointer to move again.
    void OlvidarPuntero();
    //! Archivo > Guardar sesión...: the recording as a script, with a header of comments.
    void GuardarSesion();
    //! Archivo > Reproducir sesión...: the chosen session in its dock, ready to play.
    void ReproducirSesion();
    //! What a panel asks: the event runs as the window's own would, and the views show it.
    guion::Entrega Pedir(const guion::Evento& evento) override;
    //! After an event a panel asked for: the views show it, the preview following a played
    //! move.
    void MostrarPedido(const guion::Evento& evento);
    //! The undo or redo key: the engine decides what it does (not the menu item's rule).
    void Tecla(TeclaHistorial tecla);
    //! Esc: the canvas's tool gives way, or else the engine cancels.
    void Escapar();

    std::unique_ptr<PuertoVentana> puerto_;
    //! Made once the engine knows its first canvas; it outlives the engine, which tells it
    //! every event until its end.
    std::optional<guion::Grabadora> grabadora_;
    Motor motor_{*puerto_};

    Acciones* acciones_ = nullptr;
    QToolBar* tbarHerr_ = nullptr;
    PanelLienzo* lienzo_ = nullptr;
    QPlainTextEdit* txtConOut_ = nullptr;
    QLineEdit* txtConsola_ = nullptr;
    HistorialConsola* historial_ = nullptr;
    std::unique_ptr<CapaPrevia> previa_;
    Recientes* recientes_ = nullptr;
    //! The engine's file counter when the title last looked at the drawing's file, which the
    //! window keeps as its windowFilePath.
    std::uint64_t revisionArchivo_ = UINT64_MAX;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    //! The lens's magnification.
    QLabel* panel3_ = nullptr;
    DockTraza* traza_ = nullptr;
    DockSesion* sesion_ = nullptr;
    //! The log's revision on the screen; the log is only copied again when the engine's moved.
    std::uint64_t versionLog_ = UINT64_MAX;
    //! Last, so that it goes first: no key it takes reaches a window being taken down.
    std::unique_ptr<Teclas> teclas_;
};

} // namespace trazalia
