#pragma once
//! What a panel of the window asks of the engine. The window gives this one object to every
//! panel that asks (the practice's start, Mostrar and end; the session player's lines): the
//! panel names the event as a line of a script would, the window runs it as it runs its own
//! inputs and then shows what the engine holds, the asking panel included. No panel calls the
//! engine itself, and none asks through another.

#include "lenguaje/entrega.h"
#include "lenguaje/guion.h"

namespace trazalia {

class Peticiones {
public:
    //! Runs `evento`: an item of the window's own as the person would pick it, a drawing opened
    //! by path, or else the engine's entry point (guion::Entregar); then every view shows it.
    //! Not for the events that only the driver plays.
    virtual guion::Entrega Pedir(const guion::Evento& evento) = 0;

protected:
    ~Peticiones() = default;
};

} // namespace trazalia
