#pragma once
//! The engine: the state that every command shares, the entry points that both front ends call,
//! and the one place where the drawing changes.

#include "aprendizaje/practica.h"
#include "canvas/lienzo.h"
#include "canvas/origen.h"
#include "canvas/redibujo.h"
#include "commands/cambio.h"
#include "commands/comando.h"
#include "commands/consola.h"
#include "commands/estado.h"
#include "commands/eventos.h"
#include "commands/historial.h"
#include "commands/items.h"
#include "commands/puerto.h"
#include "commands/revisiones.h"
#include "commands/vistamotor.h"
#include "shapes/figuras.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trazalia {

//! How a step is entered (Motor::Paso).
enum class Anuncio : std::uint8_t {
    Callado, //!< the state alone (the press that opens a selection window, a cancel)
    Prompt,  //!< the step's prompt and the focus to the console input
};

class Motor {
public:
    explicit Motor(Puerto& puerto);
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;
    ~Motor();

    // ---- Entry points: the events of the windows. Positions are canvas pixels.
    void Menu(ItemMenu item);
    //! A click of toolbar entry `indice` (1-based): cancels first, then picks its item.
    void Barra(int indice);
    //! Enter in the console input with this line (UTF-8).
    void Teclear(std::string_view linea);
    void Pulsar(double x, double y);
    void Soltar(double x, double y);
    void Mover(double x, double y);
    void Esc();
    //! The undo or redo key: the item's undo or redo, but while a practice runs it takes nothing
    //! back and ends nothing; a log line says that undo waits for the practice's end.
    void Tecla(TeclaHistorial tecla);
    //! The canvas got a new size (negative sides, as while minimised, keep the old size); the
    //! origin is recomputed and the drawing repainted.
    void Redimensionar(int ancho, int alto);
    //! The close box: runs the exit question; true when the window may close.
    [[nodiscard]] bool SolicitudCierre();
    //! A drawing file named outside the menu (the command line, a recent file, a file dropped
    //! on the window), loaded as the menu's load does after its dialog.
    void AbrirArchivo(const std::string& ruta);
    //! Tells `oyente` (none: nobody) every event a front end hands in and every answer of the
    //! port, from now on.
    void Escuchar(Oyente* oyente) { oyente_ = atento_.oyente = oyente; }

    // ---- Practice (practicar.cpp): the learner rasterises shape n step by step and the engine
    // checks each answer. While a practice runs, Pulsar is the learner's pixel, Teclear the
    // learner's value (or a pixel typed as its world coordinates), Esc ends it; the command in
    // progress stays where it was, and the drawing, the selection and the undo history do not
    // change. A menu item (but help and about) or a toolbar click ends the practice first.
    //! Starts a practice on shape n (1-based), the values asked when `valores`, graded as an
    //! exam when `examen`; a practice running is ended first. False, with its one log line,
    //! when the shape has no steps.
    bool Practicar(std::int32_t n, bool valores, bool examen = false);
    //! Whether Practicar(n) would start a practice: shape n is in the drawing, finished, and
    //! `traza`, its trace, has steps to practise.
    [[nodiscard]] bool Practicable(std::int32_t n, const Traza& traza) const;
    //! Ends the practice before its end, as Esc does; nothing when none runs.
    void TerminarPractica();
    //! "Mostrar": the step's answer, counted as a mistake.
    void MostrarPaso();
    [[nodiscard]] bool Practicando() const { return practica_ && practica_->EnCurso(); }
    //! The running practice, or the last one ended (its results stay until the next one
    //! starts or Nuevo drops them with the drawing they were about); null before the first.
    [[nodiscard]] const Practica* UltimaPractica() const { return practica_.get(); }

    // ---- Operations that every command uses.
    void EscribirConsola(std::string_view linea) { vista_.consola.Escribir(linea); }
    void EcoConsola(std::string_view pieza) { vista_.consola.Eco(pieza); }
    //! Status panel 1; the reason beside it goes, as it belonged to the text before.
    void TextoEstado(std::string_view texto) { TextoEstado(texto, std::string()); }
    //! Status panel 1 with the reason for it in words (why a file was bad).
    void TextoEstado(std::string_view texto, std::string motivo);
    //! Every change of `Estado` goes through here. Announced, as a step procedure enters a
    //! step: the step's prompt (none when it has none) on a new log line, and the focus to the
    //! console input, so that the user can type at once; quietly, the state alone changes.
    void Paso(EstadoComando estado, Anuncio anuncio = Anuncio::Prompt);
    //! A step of the command in progress, by the command's own enumeration of its steps.
    void Paso(std::uint8_t paso, Anuncio anuncio = Anuncio::Prompt) {
        Paso(EstadoComando{estado_.fila, paso}, anuncio);
    }
    //! Cancels the command in progress.
    void Anular();
    void EnfocarConsola() { atento_.EnfocarConsola(); }
    //! Ends the program through the front end; later events do nothing.
    void Terminar();
    //! The front end's dialogs and questions; each answer is told to the listener.
    [[nodiscard]] Puerto& Exterior() { return atento_; }
    //! A value refused with this error line; the prompt of the step in progress follows it again,
    //! so that the echo of the next value stands after the question it answers.
    void Rechazar(std::string_view error);
    //! A typed value of a kind the state does not take.
    void ValorIncorrecto();

    //! The log, the status texts, the canvas, the drawing's file, the end: what the front ends
    //! show, read-only; Revision tells what changed since they last looked.
    [[nodiscard]] const VistaMotor& Vista() const { return vista_; }
    //! Where the world sits on the canvas, as the last full redraw put it.
    [[nodiscard]] const Origen& OrigenMundo() const { return origen_; }
    //! World position of a canvas pixel position, unrounded.
    [[nodiscard]] double MundoX(double px) const { return origen_.MundoX(px); }
    [[nodiscard]] double MundoY(double py) const { return origen_.MundoY(py); }

    //! The selected shapes as the canvas shows them; Seleccion keeps their order.
    [[nodiscard]] const Seleccionadas& SeleccionLienzo() const { return seleccionadas_; }
    //! The colour a shape of the drawing is shown in: its own, or the selection's while selected.
    [[nodiscard]] std::int32_t ColorMostrado(const Figura& f) const {
        return trazalia::ColorMostrado(f, seleccionadas_);
    }

    //! True while `f` is the last shape of the drawing: a shape begun by a command is still
    //! there unless clear all, new drawing or load took it away.
    [[nodiscard]] bool EsUltima(const FiguraPtr& f) const;
    //! The command in progress; null at idle.
    [[nodiscard]] const Comando* ComandoEnCurso() const { return ComandoActual().comando; }
    //! The line command chains (shown as -1, else 0).
    [[nodiscard]] bool Encadenado() const;
    //! The line without its end or the circle without its radius that the command in progress
    //! is making, while it is still the last shape of the drawing; null when there is none.
    [[nodiscard]] FiguraPtr FiguraSinTerminar() const;
    //! The shape that the step in progress would make if the pointer, at canvas pixel
    //! (px, py), gave its next point: the line to its end, the circle with its radius, or the
    //! selecting window while the button is held. Asking changes nothing.
    [[nodiscard]] VistaPrevia Previsualizar(double px, double py) const;

    // ---- The one place where the drawing and its shapes change. Each operation repaints what
    // it must, or notes the rows it touched for the repaint at the end of the event, and hands
    // a description of the change to Registrar.
    //! Appends a finished shape and draws it over the canvas.
    void AnadirFigura(FiguraPtr f);
    //! Appends a shape that later steps finish; the canvas shows it once it is finished.
    void EmpezarFigura(FiguraPtr f);
    //! Gives a shape begun with EmpezarFigura its final values and draws it over the canvas.
    void TerminarFigura(const FiguraPtr& f, const Figura& valor);
    //! Gives shapes new values; the rows they leave and reach are repainted.
    void CambiarFiguras(std::vector<std::pair<FiguraPtr, Figura>> nuevos);
    //! Gives a shape a new value that the canvas shows when the command ends (modification).
    void EditarFigura(const FiguraPtr& f, const Figura& valor);
    //! Removes the shapes at these 1-based positions (ascending); the later ones move down.
    void QuitarFiguras(std::vector<std::int32_t> posiciones);
    //! Takes out a shape begun with EmpezarFigura and never finished, the last of the drawing.
    //! The canvas shows it only when a redraw came after it was begun: its rows then repaint.
    void DescartarFigura(const FiguraPtr& f);
    //! Replaces the whole drawing. The old one is moved out before `llenar` fills the new,
    //! empty list, so that the two never fill memory together; no `llenar` leaves it empty.
    void ReemplazarDibujo(const std::function<void(figuras&)>& llenar = {});

    //! The shape joins the selection and is shown blue; its own colour stays as it is.
    void Seleccionar(const FiguraPtr& f);
    //! The selection empty; each shape that was in it is white again.
    void VaciarSeleccion();

    // ---- Undo and redo.
    //! Cancels the command in progress as Esc does, then takes the last step back, or redoes
    //! the last one undone; a log line says which.
    void Deshacer();
    void Rehacer();
    [[nodiscard]] bool PuedeDeshacer() const { return historial_.PuedeDeshacer(); }
    [[nodiscard]] bool PuedeRehacer() const { return historial_.PuedeRehacer(); }
    //! The step that undo or redo would take ("Rotación"); empty when there is none.
    [[nodiscard]] std::string_view NombreDeshacer() const { return historial_.NombreDeshacer(); }
    [[nodiscard]] std::string_view NombreRehacer() const { return historial_.NombreRehacer(); }
    //! The drawing as it is now was just written to `ruta`, which becomes its own file.
    void MarcarGuardado(std::string ruta) { historial_.MarcarGuardado(std::move(ruta)); }
    //! The drawing just loaded from `ruta` (or begun new, with no file) is the one there; undo
    //! gives the drawing before it back with its own file and mark.
    void AbrirDocumento(std::string ruta) { historial_.AbrirDocumento(std::move(ruta)); }
    //! True when the drawing differs from the one last saved, loaded or begun new; an undo
    //! back to that drawing makes it false again.
    [[nodiscard]] bool Modificado() const { return historial_.Modificado(); }
    [[nodiscard]] const Historial& HistorialDibujo() const { return historial_; }

    // ---- The canvas.
    //! Clear, origin, axes and every shape, now.
    void Redibujar();

    //! What has changed, by concern, since the engine began: compare with an earlier value.
    [[nodiscard]] Revisiones Revision() const {
        Revisiones r = revisiones_;
        r.log = vista_.consola.Version();
        r.archivo = historial_.RevisionArchivo();
        return r;
    }

private:
    //! The front end's port, each of its answers told to the listener (Exterior).
    PuertoAtento atento_;
    //! The command in progress and its step; only Paso changes it.
    EstadoComando estado_;
    figuras dibujo_;
    figuras seleccion_;
    //! The same shapes, for the canvas to ask whether a shape is selected.
    Seleccionadas seleccionadas_;
    //! The drawing's changes in steps, with the file that each drawing belongs to.
    Historial historial_;
    //! Set by each full redraw from the canvas size.
    Origen origen_;
    //! The log, the status texts, the canvas...: written only by the operations here.
    VistaMotor vista_{historial_.Archivo()};

public:
    // ---- The state, owned here for the whole life of the program. The two lists are read
    // here; only the operations above change them.
    const figuras& ListaFiguras = dibujo_;
    const figuras& Seleccion = seleccion_;
    const EstadoComando& Estado = estado_;

private:
    // ---- The tests' seams, reached only through AccesoPruebas (tests/apoyo/acceso.h).
    friend class AccesoPruebas;
    //! Something other than the engine painted on the canvas: the next repaint is a whole one.
    void OlvidarLienzo() { lienzoAlDia_ = false; }
    //! A pixel that is not the drawing's, painted over the canvas (a mark that shows which rows
    //! a repaint reaches). The engine takes no note of where it is: a repaint of its row or a
    //! whole one covers it, and OlvidarLienzo after it makes the next repaint a whole one.
    void PintarEncima(int x, int y, std::int32_t color) {
        vista_.lienzo.PonerPixel(x, y, color);
        ++revisiones_.lienzo;
    }
    //! True while the canvas shows exactly what Redibujar would paint.
    [[nodiscard]] bool LienzoAlDia() const { return lienzoAlDia_; }

    struct Activo {
        const FilaComando* fila;
        Comando* comando;
    };
    //! The command in progress, whose row `Estado` holds; none at idle.
    [[nodiscard]] Activo ComandoActual() const;
    void Iniciar(const FilaComando& fila);
    //! Where each change of the drawing ends up: the undo history, as a change of the command
    //! in progress or of the document item being run.
    void Registrar(CambioDibujo&& cambio);
    //! What every event ends with: the open step of the history closes unless its command
    //! goes on, and the canvas is repainted.
    void FinEvento();
    //! Undo (`atras`) or redo, after the cancel, with its log line.
    void RecorrerHistorial(bool atras);
    //! What the changes since the last repaint ask of the canvas, the larger request winning.
    enum class Repintado : std::uint8_t { Ninguno, Filas, Todo };
    void Pedir(Repintado repintado);
    //! The repaint that the changes of one event call for: none, their rows, or the whole
    //! canvas when asked, when it no longer shows the drawing or when the rows cover most of it.
    void Repintar();

    //! One entry point running: told to the listener when it ends, unless it runs inside another.
    struct Oido {
        Motor& m;
        EventoMotor evento;
        ~Oido();
    };
    [[nodiscard]] Oido Oir(EventoMotor evento);
    Oyente* oyente_ = nullptr;
    int anidadas_ = 0; //!< entry points running now, one inside another

    std::vector<std::unique_ptr<Comando>> comandos_; //!< in the order of TablaComandos()
    //! The document item (new, load, clear all) being run: its changes are its own step,
    //! whatever command goes on.
    std::optional<ItemMenu> itemDocumento_;
    //! True while the canvas shows exactly what Redibujar would paint.
    bool lienzoAlDia_ = false;
    //! The prompt of the step in progress, written again after an error line; empty when the
    //! step has none or was entered quietly.
    std::string_view prompt_;
    Repintado pendiente_ = Repintado::Ninguno;
    //! The rows touched by changes since the last repaint.
    FilasCambiadas cambios_;
    //! The counters that move here; the log's and the file's are the console's and the
    //! history's own (Revision).
    Revisiones revisiones_;
    //! The pointer readout, when it says something new.
    void Lectura(std::string texto);
    //! The practice running, or the last one ended.
    std::unique_ptr<Practica> practica_;
    //! The practice's answers to the log; the prompt of the command in progress follows the
    //! practice's last line once it has ended, when `repetirPrompt`.
    void EscribirPractica(const MensajesPractica& mensajes, bool repetirPrompt = true);
    void PixelPractica(double x, double y);
    //! Why shape n cannot be practised before its trace is looked at (it is not in the drawing,
    //! or half made); none when it may be.
    [[nodiscard]] std::optional<std::string> SinPractica(std::int32_t n) const;
};

} // namespace trazalia
