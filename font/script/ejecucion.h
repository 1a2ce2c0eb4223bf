#pragma once
//! One run of the driver: an engine, its port, and the loop that feeds it the script's lines.

#include "aprendizaje/traza_texto.h"
#include "commands/motor.h"
#include "lenguaje/guion.h"
#include "script/puerto_guion.h"

#include <istream>
#include <ostream>
#include <string>

namespace trazalia::guion {

//! Exit statuses of the driver.
inline constexpr int SalidaBien = 0;
inline constexpr int SalidaArchivo = 1; //!< the script or the PNG could not be read or written
inline constexpr int SalidaUso = 2;     //!< a line of no known form, or bad command-line usage

class Sesion {
public:
    //! The engine as the window has it after its first layout on a canvas of this size.
    Sesion(int ancho, int alto);
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    //! Hands one event to the engine, or to the port's queues; `dump`, `trace` and `compare`
    //! print to `salida`. Returns why the event could not run (a trace or comparison of a shape
    //! the drawing does not have, or of a kind its algorithm does not draw, or a practice of a
    //! shape it does not have), empty when it ran.
    [[nodiscard]] std::string Aplicar(const Evento& evento, std::ostream& salida);
    //! True once the program has ended: through the exit question, or a close box that was
    //! allowed to close the window.
    [[nodiscard]] bool Terminada() const { return motor.Vista().terminado || cerrada_; }
    void Volcar(std::ostream& salida) const;
    //! True once a file that a line asked to write could not be written (told on standard
    //! error when it happened): the run ends with SalidaArchivo.
    [[nodiscard]] bool EscrituraFallida() const { return escrituraFallida_; }

    PuertoGuion puerto;
    Motor motor{puerto};

private:
    //! The canvas pixel of the world origin, which maps every walk's pixels to the canvas.
    [[nodiscard]] trazalia::Origen Origen() const;
    //! Prints the trace of a shape by its algorithm; the reason when it cannot.
    [[nodiscard]] std::string Trazar(const EvTrazar& e, std::ostream& salida) const;
    //! Prints the comparison of the program's algorithm with another; the reason when it cannot.
    [[nodiscard]] std::string Comparar(const EvComparar& e, std::ostream& salida) const;

    //! Writes the last practice's results (`practice csv`); the reason when there are none.
    [[nodiscard]] std::string Resultados(const EvResultados& e);

    bool cerrada_ = false;
    bool escrituraFallida_ = false;
};

//! Runs the script line by line, each as soon as its line break has been read, and flushes
//! `salida` after each one, so that whoever drives the run through a pipe reads what a line
//! printed before sending the next. Stops at the first line of no known form, or that cannot run,
//! reporting "line N: reason" on `errores` and printing nothing more (SalidaUso); otherwise
//! prints the final snapshot and returns SalidaBien (a file a line could not write is the
//! caller's to tell by the status: Sesion::EscrituraFallida). Lines after the end of the program
//! are checked but not run. A dialog or question that found no answer queued is told on `errores`
//! ("trazalia-script: line N: ..."), and the run goes on.
[[nodiscard]] int EjecutarGuion(std::istream& guion, Sesion& sesion, std::ostream& salida,
                                std::ostream& errores);

} // namespace trazalia::guion
