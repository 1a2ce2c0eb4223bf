#pragma once
//! What the engine shows: the state that the front ends read and never write. The engine owns
//! one and hands it out read-only (Motor::Vista); its own operations are the only writers.

#include "canvas/lienzo.h"
#include "commands/consola.h"

#include <string>

namespace trazalia {

struct VistaMotor {
    explicit VistaMotor(const std::string& archivoDibujo) : archivo(archivoDibujo) {}
    VistaMotor(const VistaMotor&) = delete;
    VistaMotor& operator=(const VistaMotor&) = delete;

    Consola consola;
    std::string panel1; //!< status panel 1
    //! Why panel1 says what it says, for the user who asks (a file's line, a system message).
    std::string motivo1;
    //! The drawing's own file: the last one it was saved to or loaded from; empty for a new
    //! one. It follows undo and redo of a load or a new drawing (the undo history holds it).
    const std::string& archivo;
    std::string panel2; //!< status panel 2, the pointer readout
    Lienzo lienzo;
    bool terminado = false;
};

} // namespace trazalia
