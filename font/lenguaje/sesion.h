#pragma once
//! A session to replay in a front end: reading its file (the limits, the first line with no
//! known form and why) and the replay policy (which lines a step goes through, which events a
//! front end plays, which it only names and why, which it asks the person to confirm). The
//! window's session dock shows and asks; every rule of it is here, tested without a display.

#include "lenguaje/guion.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trazalia::guion {

//! A session longer than this is no lesson to step through; the driver plays it.
inline constexpr std::size_t LineasMaximasSesion = 100000;

//! One line of a session as the file holds it, and its event (none: a comment or a blank line).
struct LineaSesion {
    std::string texto;
    std::optional<Evento> evento;
};

//! Why a session cannot be played, in the front end's Spanish.
struct MotivoSesion {
    std::string texto;
    friend bool operator==(const MotivoSesion&, const MotivoSesion&) = default;
};

//! The lines of the session at `ruta` (a path as the file system spells it), or why it cannot
//! be played: a folder, a file that cannot be opened or read, more than LineasMaximasSesion
//! lines, or the first line with no known form (its number and its reason).
[[nodiscard]] std::variant<std::vector<LineaSesion>, MotivoSesion>
LeerSesion(const std::string& ruta);
//! The same from an open input.
[[nodiscard]] std::variant<std::vector<LineaSesion>, MotivoSesion>
LeerSesion(std::istream& entrada);

//! The message box's sentence for a session named `nombre` that cannot be played.
[[nodiscard]] std::string NoSeReproduce(std::string_view nombre, const MotivoSesion& motivo);

//! What a front end's player does with a line's event.
enum class Jugada : std::uint8_t {
    //! Handed to the engine, or an item of the front end's own as the person would pick it.
    Jugar,
    //! A drawing named by path: the person confirms the file in the open dialog first.
    Confirmar,
    //! The driver's printouts and files (`dump`, `trace`, `compare`, `practice csv`): a front
    //! end has nothing to print to, and a script's results are its own grading.
    DelConductor,
    //! It would end the program or answer its exit question: a replay never closes its window.
    DelCierre,
    //! Archivo > Reproducir sesión...: a session does not play another.
    OtraSesion,
};
[[nodiscard]] Jugada Politica(const Evento& evento);

//! What the player says of a line it does not play (`cita`, the line as shown); nothing for the
//! events it plays.
[[nodiscard]] std::optional<std::string> Omitida(Jugada jugada, std::string_view cita);

//! One past the last line that the step from line `desde` plays: comments and blank lines go by
//! with the event line they explain, which ends the step; at the session's end, its size.
[[nodiscard]] std::size_t FinDelPaso(std::span<const LineaSesion> lineas, std::size_t desde);

} // namespace trazalia::guion
