#pragma once
//! The events that a front end hands the engine, as values: what a session records and a script
//! line names. Each entry point of Motor is one of them.

#include "commands/items.h"
#include "commands/puerto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace trazalia {

class Motor;

//! An item of the menus; those of the window alone (the view, the trace) change nothing in the
//! engine.
struct EvMenu {
    Item item;
    friend bool operator==(const EvMenu&, const EvMenu&) = default;
};
struct EvBarra {
    int indice; //!< 1 to BotonesBarra
    friend bool operator==(const EvBarra&, const EvBarra&) = default;
};
//! A line typed into the console input, then Enter.
struct EvTeclear {
    std::string texto;
    friend bool operator==(const EvTeclear&, const EvTeclear&) = default;
};
enum class AccionRaton : std::uint8_t { Pulsar, Soltar, Mover };
struct EvRaton {
    AccionRaton accion;
    double x, y; //!< canvas pixels, finite
    friend bool operator==(const EvRaton&, const EvRaton&) = default;
};
struct EvEsc {
    friend bool operator==(const EvEsc&, const EvEsc&) = default;
};
//! The keys of undo and redo (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z; the platform's own), apart from
//! the menu items they stand for: a learner presses them by reflex in the middle of a practice.
enum class TeclaHistorial : std::uint8_t { Deshacer, Rehacer };
struct EvTecla {
    TeclaHistorial tecla;
    friend bool operator==(const EvTecla&, const EvTecla&) = default;
};
struct EvRedimensionar {
    int ancho, alto; //!< 0 to Lienzo::LadoMaximo
    friend bool operator==(const EvRedimensionar&, const EvRedimensionar&) = default;
};
//! The close box of the main window.
struct EvCerrar {
    friend bool operator==(const EvCerrar&, const EvCerrar&) = default;
};
//! A drawing file named outside the menu (the command line, a recent file, a dropped file).
struct EvAbrir {
    std::string ruta;
    friend bool operator==(const EvAbrir&, const EvAbrir&) = default;
};

//! A practice: `practice N`, `practice N valores`, `practice N examen` and `practice N valores
//! examen` start one on shape N (whether the drawing has it is known only when the line runs),
//! `practice end` ends it, `practice mostrar` asks for the step's answer. While one runs, a
//! press gives the learner's pixel and a typed line the value.
struct EvPractica {
    enum class Accion : std::uint8_t { Empezar, Terminar, Mostrar };
    Accion accion;
    int posicion = 0;     //!< Empezar: the shape, 1-based
    bool valores = false; //!< Empezar: each step's value asked before its pixel
    bool examen = false;  //!< Empezar: a wrong answer is recorded and the step goes on
    friend bool operator==(const EvPractica&, const EvPractica&) = default;
};

//! The answer of a file dialog; no path means it was cancelled.
struct EvDialogo {
    std::optional<std::string> ruta;
    friend bool operator==(const EvDialogo&, const EvDialogo&) = default;
};
//! The answer of the exit question.
struct EvRespuesta {
    Respuesta respuesta;
    friend bool operator==(const EvRespuesta&, const EvRespuesta&) = default;
};

//! One call of an entry point. A new entry point that a session should record adds its event
//! here, one line in the entry point (`const auto oido = Oir(...)`), and its script line.
using EventoMotor = std::variant<EvMenu, EvBarra, EvTeclear, EvRaton, EvEsc, EvRedimensionar,
                                 EvCerrar, EvAbrir, EvPractica, EvTecla>;
//! What the front end's port answered while the engine ran an event.
using RespuestaPuerto = std::variant<EvDialogo, EvRespuesta>;

//! Who listens to the engine's entry points: the recorder of a session.
class Oyente {
public:
    virtual ~Oyente() = default;
    //! The port gave this answer to the event that is running.
    virtual void Respondido(const RespuestaPuerto& respuesta) = 0;
    //! A front end handed `evento` to the engine, which has run it and is as `m` shows. An entry
    //! point called from inside another (a toolbar entry picking its item) is not told.
    virtual void Recibido(const EventoMotor& evento, const Motor& m) = 0;
};

//! The port as the engine sees it: the front end's own, each answer told to the listener.
class PuertoAtento final : public Puerto {
public:
    explicit PuertoAtento(Puerto& fuera) : fuera_(fuera) {}
    Oyente* oyente = nullptr;

    std::string DialogoGuardar() override {
        std::string ruta = fuera_.DialogoGuardar();
        // The empty path is the save dialog's cancel.
        Contar(EvDialogo{ruta.empty() ? std::nullopt : std::optional(ruta)});
        return ruta;
    }
    std::optional<std::string> DialogoAbrir() override {
        return Contar(EvDialogo{fuera_.DialogoAbrir()}).ruta;
    }
    std::optional<std::string> DialogoExportar() override {
        return Contar(EvDialogo{fuera_.DialogoExportar()}).ruta;
    }
    Respuesta PreguntarGuardar() override {
        return Contar(EvRespuesta{fuera_.PreguntarGuardar()}).respuesta;
    }
    void Terminar() override { fuera_.Terminar(); }
    void EnfocarConsola() override { fuera_.EnfocarConsola(); }
    void MostrarAyuda() override { fuera_.MostrarAyuda(); }
    void MostrarAcerca() override { fuera_.MostrarAcerca(); }

private:
    template <class R> const R& Contar(const R& respuesta) {
        if (oyente) oyente->Respondido(respuesta);
        return respuesta;
    }
    Puerto& fuera_;
};

} // namespace trazalia
