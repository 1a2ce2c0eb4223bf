#pragma once
//! How a script line's event reaches the engine: one way for the driver and for the window's
//! replay, so that a session plays the same in both.

#include "commands/motor.h"
#include "lenguaje/guion.h"

#include <optional>
#include <string>

namespace trazalia::guion {

//! Where the answers that a script gives before the dialog or question that takes them wait:
//! the driver's port answers from them, the window's offers them to the person.
class Respuestas {
public:
    //! The recorded answer of the next file dialog; no path means Cancel.
    virtual void EncolarDialogo(std::optional<std::string> ruta) = 0;
    //! The recorded answer of the next exit question.
    virtual void EncolarRespuesta(Respuesta respuesta) = 0;

protected:
    ~Respuestas() = default;
};

//! The shape at `posicion` of `m`'s drawing; none, and the reason in `fallo`, when it has none.
//! `orden` is the line's own words, which the driver's reason starts with.
[[nodiscard]] const Figura* FiguraEn(const Motor& m, int posicion, const std::string& orden,
                                     std::optional<Fallo>& fallo);

//! What became of an event handed to Entregar.
struct Entrega {
    //! The event was the engine's or an answer, and was handed over; false for the events each
    //! runner plays its own way.
    bool hecha = false;
    //! Why the event could not run (a practice of a shape the drawing does not have).
    std::optional<Fallo> fallo;
};

//! Hands `evento` to the engine's entry point that the window would hand it to, or a recorded
//! answer to `respuestas`. Not for the events each runner plays its own way: the window's own
//! items, a load by path, the close box, and the driver's printouts and files (`dump`, `trace`,
//! `compare`, `practice csv`).
[[nodiscard]] Entrega Entregar(const Evento& evento, Motor& m, Respuestas& respuestas);

} // namespace trazalia::guion
