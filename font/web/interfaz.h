#pragma once
//! The browser's door to the engine: a small C interface that the page calls on the module
//! trazalia.wasm (a WASI reactor: the page calls `_initialize` once, then these). It holds one
//! engine; the page hands it every event and then reads what changed.
//!
//! Conventions:
//! - Texts go in and out as UTF-8 with explicit byte lengths, never NUL-terminated.
//! - Memory for texts the page hands in is taken with tz_reservar and given back with
//!   tz_liberar; the engine never keeps a pointer the page handed it.
//! - A pointer the module hands out (the canvas, a text) stays valid until the next call of the
//!   same function; but any call may grow the module's memory, which detaches the page's views
//!   of it: take a new view of `memory.buffer` after every call before reading.
//! - Positions are canvas pixels (the canvas's own, before any lens); doubles, as the window's
//!   mouse gives them.
//! - Before tz_crear every function does nothing and answers 0, -1 where it tells a refusal,
//!   null for the canvas or an empty text.
//!
//! What the page must provide as the WASI host (wasi_snapshot_preview1), the imports of the
//! module: environ_get and environ_sizes_get (empty is enough), clock_time_get, random_get,
//! proc_exit, and a file system for the dialogs' paths: fd_close, fd_fdstat_get, fd_filestat_get,
//! fd_prestat_get, fd_prestat_dir_name, fd_read, fd_readdir, fd_seek, fd_sync, fd_write,
//! path_filestat_get, path_open, path_remove_directory, path_rename, path_unlink_file, with a
//! preopened folder ("/" is enough). A file is saved as the native program saves it: written to
//! a temporary ".trazalia-XXXXXXXXXX.tmp" beside it, flushed and renamed over the target.
//! fd_write on 1 and 2 is never used unless the engine fails badly.

#include <cstdint>

//! Compiled for the browser, each function is exported from the module under its own name;
//! compiled natively (the tests), they are plain functions.
#if defined(__wasm__)
#define TZ_EXPORTADA(nombre) __attribute__((export_name(#nombre)))
#else
#define TZ_EXPORTADA(nombre)
#endif

extern "C" {

// ---- Memory.
//! n bytes for the page to fill (a text it hands in); null when there is no room.
TZ_EXPORTADA(tz_reservar) void* tz_reservar(std::uint32_t n);
//! Gives back what tz_reservar gave; null is allowed.
TZ_EXPORTADA(tz_liberar) void tz_liberar(void* p);

// ---- The engine's life.
//! A new engine on a canvas of ancho x alto pixels (0 to 16384 each), replacing any earlier one
//! and its answers; the drawing is new and empty. 0 when made, -1 for sides out of range (the
//! engine there before stays).
TZ_EXPORTADA(tz_crear) std::int32_t tz_crear(std::int32_t ancho, std::int32_t alto);
//! The canvas got a new size, as the window's resize: the origin moves and everything is
//! repainted. Negative sides keep the old size, as a minimised window does.
TZ_EXPORTADA(tz_redimensionar) void tz_redimensionar(std::int32_t ancho, std::int32_t alto);

//! Clears the canvas and draws the axes and every shape again, as a full redraw does; what
//! the page calls when its canvas was lost, and what the benchmark times.
TZ_EXPORTADA(tz_redibujar) void tz_redibujar();

// ---- Events: each is one event of the window, handed to the engine as the window hands it.
//! A menu item by its MN name ("MNPunto"). 0 when the engine ran it; 1 for an item of the
//! window alone (the lens, the grid, the preview...), which the page does itself; -1 for an
//! unknown name or a separator.
TZ_EXPORTADA(tz_menu) std::int32_t tz_menu(const char* nombre, std::uint32_t largo);
//! A click on toolbar entry `indice`, 1 to 16 (separators included, as the table counts them).
//! -1 for an index out of range.
TZ_EXPORTADA(tz_barra) std::int32_t tz_barra(std::int32_t indice);
//! Enter in the console input with this line.
TZ_EXPORTADA(tz_teclear) void tz_teclear(const char* texto, std::uint32_t largo);
//! The mouse on the canvas: a press, a release, a move (button held or not).
TZ_EXPORTADA(tz_pulsar) void tz_pulsar(double x, double y);
TZ_EXPORTADA(tz_soltar) void tz_soltar(double x, double y);
TZ_EXPORTADA(tz_mover) void tz_mover(double x, double y);
TZ_EXPORTADA(tz_esc) void tz_esc();
//! The undo key (Ctrl+Z) when `rehacer` is 0, the redo key (Ctrl+Y, Ctrl+Shift+Z) otherwise.
TZ_EXPORTADA(tz_tecla) void tz_tecla(std::int32_t rehacer);
//! The close question (the window's close box): 1 when the page may go, 0 when the user
//! chose to stay. It asks the exit question through a queued answer (tz_responder).
TZ_EXPORTADA(tz_cerrar) std::int32_t tz_cerrar();
//! A drawing file handed to the program outside the menu (a file dropped on the canvas),
//! loaded as the menu's Abrir loads it after its dialog.
TZ_EXPORTADA(tz_abrir) void tz_abrir(const char* ruta, std::uint32_t largo);

// ---- Answers to the dialogs and the exit question, given BEFORE the event that asks for
// them, as a script gives them: the engine asks synchronously, and takes the next queued
// answer; a dialog with none queued is cancelled, a question with none is answered Cancelar
// (and a notice says so: TZ_AVISOS).
//! The next file dialog's answer (open, save or export): the path, or cancelled when
//! `cancelado` is not 0 (then ruta may be null). For an open dialog, the page puts the picked
//! file in its file system first and answers with that path; for a save or export dialog it
//! answers with a path and reads the file back afterwards to hand it to the user.
TZ_EXPORTADA(tz_responder_dialogo)
void tz_responder_dialogo(const char* ruta, std::uint32_t largo, std::int32_t cancelado);
//! The next exit question's answer: 0 Sí, 1 No, 2 Cancelar.
TZ_EXPORTADA(tz_responder_pregunta) void tz_responder_pregunta(std::int32_t respuesta);
//! Answers still queued: dialogs (`cual` 0) or questions (`cual` 1). The page drops them with
//! tz_olvidar_respuestas when an event did not use them.
TZ_EXPORTADA(tz_respuestas_pendientes) std::int32_t tz_respuestas_pendientes(std::int32_t cual);
TZ_EXPORTADA(tz_olvidar_respuestas) void tz_olvidar_respuestas();

// ---- The view.
//! The canvas's pixels, row after row from the top, 4 bytes each: tz_ancho() * tz_alto() * 4
//! bytes in the order R, G, B, A, ready for an ImageData (putImageData). Filled at this call
//! from the engine's buffer.
TZ_EXPORTADA(tz_lienzo_rgba) const std::uint8_t* tz_lienzo_rgba();
TZ_EXPORTADA(tz_ancho) std::int32_t tz_ancho();
TZ_EXPORTADA(tz_alto) std::int32_t tz_alto();

//! The texts, by `cual` below: a pointer to the bytes, and their length through tz_largo, which
//! gives the length of the text that the last tz_texto call returned.
enum : std::int32_t {
    TZ_LOG = 0,       //!< the console log, "\r\n" between lines as the window's log has them
    TZ_PANEL1 = 1,    //!< status panel 1
    TZ_MOTIVO1 = 2,   //!< the reason beside panel 1 (why a file was bad), often empty
    TZ_PANEL2 = 3,    //!< status panel 2, the pointer readout
    TZ_ARCHIVO = 4,   //!< the drawing's own file; empty for a new drawing
    TZ_DESHACER = 5,  //!< the step undo would take ("Rotación"); empty when none
    TZ_REHACER = 6,   //!< the step redo would take
    TZ_TABLA = 7,     //!< the item table as JSON (see below)
    TZ_AVISOS = 8,    //!< notices since the last call, one per line: dialogs with no answer
    TZ_SESION = 9,    //!< the recorded session (tz_grabar) as a .tzs text, header included
    TZ_VERSION = 10,  //!< the program's version ("1.0.0")
    TZ_FORMAS = 11,   //!< the typed forms the step in progress takes (the input's placeholder)
    TZ_PREGUNTA = 12, //!< the exit question's text, "Desea guardar el documento?"
};
TZ_EXPORTADA(tz_texto) const char* tz_texto(std::int32_t cual);
TZ_EXPORTADA(tz_largo) std::uint32_t tz_largo();

//! Flags and counts, by `cual` below.
enum : std::int32_t {
    TZ_MODIFICADO = 0, //!< 1 when the drawing differs from the one last saved or loaded
    TZ_PUEDE_DESHACER = 1,
    TZ_PUEDE_REHACER = 2,
    TZ_TERMINADO = 3,     //!< 1 once the program ended (Salir answered): later events do nothing
    TZ_FIGURAS = 4,       //!< shapes in the drawing
    TZ_PEDIDO_AYUDA = 5,  //!< how many times the engine asked to show the help page
    TZ_PEDIDO_ACERCA = 6, //!< ... the about box
    TZ_PEDIDO_FOCO = 7,   //!< ... the focus on the console input
};
TZ_EXPORTADA(tz_estado) std::int32_t tz_estado(std::int32_t cual);

//! What changed, by concern: a counter that moves whenever its concern may have changed. The
//! page keeps the values it last showed and redraws only what moved. As doubles (exact far
//! beyond any count reached).
enum : std::int32_t {
    TZ_REV_DIBUJO = 0,
    TZ_REV_LIENZO = 1, //!< pixels, size or origin of the canvas
    TZ_REV_ORIGEN = 2,
    TZ_REV_LOG = 3,
    TZ_REV_ESTADO = 4, //!< the status panels and the reason
    TZ_REV_SELECCION = 5,
    TZ_REV_ARCHIVO = 6, //!< the drawing's file and its saved mark
};
TZ_EXPORTADA(tz_revision) double tz_revision(std::int32_t cual);

//! The shape the pointer at (x, y) would make now: 0 none, 1 a line from (x1, y1) to (x2, y2),
//! 2 a circle of centre (x1, y1) and radius `radio`, 3 the selecting window with corners
//! (x1, y1) and (x2, y2); in canvas pixels. tz_previa_valor(0..4) gives x1, y1, x2, y2, radio
//! of the last tz_previa call.
TZ_EXPORTADA(tz_previa) std::int32_t tz_previa(double x, double y);
TZ_EXPORTADA(tz_previa_valor) double tz_previa_valor(std::int32_t i);

//! The world point of canvas pixel (x, y) as the readout shows it, unrounded: `eje` 0 for X,
//! 1 for Y.
TZ_EXPORTADA(tz_mundo) double tz_mundo(double x, double y, std::int32_t eje);

// ---- The recorder.
//! Starts recording the events handed in from now on (what the window's "Guardar sesión"
//! records); `desde_documento` not 0 starts over at each Nuevo and each load, as the window's
//! recorder does. TZ_SESION then gives the session with its header comment lines; `fecha`
//! (ISO 8601, the page's clock) goes into the header.
TZ_EXPORTADA(tz_grabar) void tz_grabar(std::int32_t desde_documento);
TZ_EXPORTADA(tz_fecha_sesion) void tz_fecha_sesion(const char* fecha, std::uint32_t largo);

} // extern "C"

// The item table (TZ_TABLA), a JSON object, the same table the window builds its menus from:
// {"menus": [{"nombre": "MNArchivo", "texto": "&Archivo", "filas": [
//     {"nombre": "MNnuevo", "texto": "&Nuevo", "atajos": "Ctrl+N", "marcable": 0,
//      "submenu": false, "motor": true}, ...]}, ...],
//  "barra": [{"indice": 1, "imagen": "punto.png", "texto": "Punto", "item": "MNPunto"}, ...]}
// "separador" true marks a separator line; "motor" false marks the window's own
// items (tz_menu answers 1 for them); "marcable" is 0 (no tick), 1 (unticked) or 2 (ticked) at
// the start. Toolbar entries with "imagen" "" are separators; "item" is "" for Anular, which only
// cancels. Undo and redo are enabled when TZ_PUEDE_DESHACER / TZ_PUEDE_REHACER say so, and
// their tooltips name the step: "Deshacer " + TZ_DESHACER text.
