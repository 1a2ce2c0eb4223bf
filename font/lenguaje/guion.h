#pragma once
//! One line of a script: the event it names, or why it names none.

#include "commands/eventos.h"
#include "commands/motor.h"
#include "lenguaje/fallos.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trazalia::guion {

// The events of the engine's entry points and the port's answers (commands/eventos.h) are
// events of the script language too, each one line.
using trazalia::AccionRaton;
using trazalia::EvAbrir;
using trazalia::EvBarra;
using trazalia::EvCerrar;
using trazalia::EvDialogo;
using trazalia::EvEsc;
using trazalia::EvMenu;
using trazalia::EvPractica;
using trazalia::EvRaton;
using trazalia::EvRedimensionar;
using trazalia::EvRespuesta;
using trazalia::EvTecla;
using trazalia::EvTeclear;
using trazalia::TeclaHistorial;

//! Print a snapshot now.
struct EvVolcar {
    friend bool operator==(const EvVolcar&, const EvVolcar&) = default;
};

//! Print the trace of shape `posicion` (1-based; whether the drawing has it, and whether the
//! algorithm draws its kind, is known only when the line runs).
struct EvTrazar {
    int posicion;
    //! The algorithm's word as the table of algorithms spells it (aprendizaje/algoritmos.h); empty
    //! when the line names none: the program's own, as `bresenham`.
    std::string_view algoritmo{};
    friend bool operator==(const EvTrazar&, const EvTrazar&) = default;
};

//! Print the pixels where the program's own algorithm and `algoritmo` differ on shape
//! `posicion`.
struct EvComparar {
    int posicion;
    std::string_view algoritmo; //!< as the table of algorithms spells it
    friend bool operator==(const EvComparar&, const EvComparar&) = default;
};

//! Write the last practice's results as CSV (`practice csv FILE`): to the file a dialog answer
//! queued before it chooses, else to `ruta`.
struct EvResultados {
    std::string ruta; //!< not empty, no CR at its end: the plain line holds it
    friend bool operator==(const EvResultados&, const EvResultados&) = default;
};

using Evento = std::variant<EvMenu, EvBarra, EvTeclear, EvRaton, EvEsc, EvRedimensionar, EvDialogo,
                            EvRespuesta, EvCerrar, EvVolcar, EvTrazar, EvComparar, EvPractica,
                            EvAbrir, EvResultados, EvTecla>;

//! What one line says. A blank or comment line has neither an event nor an error.
struct LineaAnalizada {
    std::optional<Evento> evento;
    //! Why the line has no known form, as the driver writes it (EnIngles of `fallo`); empty
    //! when it has one.
    std::string error;
    //! The same reason by its kind, for the window's Spanish (EnEspanol); none when valid.
    std::optional<Fallo> fallo;

    [[nodiscard]] bool Valida() const { return !fallo; }
};

//! Reads one line, without its LF (a CR left before it is dropped here).
[[nodiscard]] LineaAnalizada AnalizarLinea(std::string_view linea);

//! A decimal number written in full ("12", "-3.5", ".5", "1e2"), read the same in every locale;
//! nothing for garbage, NaN and infinities.
[[nodiscard]] std::optional<double> LeerNumero(std::string_view texto);

//! A non-negative whole number of plain digits; nothing for anything else or beyond int.
[[nodiscard]] std::optional<int> LeerEntero(std::string_view texto);

//! The argument of an escaped form (`type-escaped`, `dialog-escaped`, `open-escaped`) as it
//! was before the escapes: \\ a backslash, \n LF, \r CR, \t tab, \xHH any byte (two hex
//! digits); nothing for any other backslash.
[[nodiscard]] std::optional<std::string> Desescapar(std::string_view texto);

//! The word `palabra` as the table of algorithms spells it, a view that lives as long as the
//! program; nothing when no algorithm has that word.
[[nodiscard]] std::optional<std::string_view> ClaveAlgoritmo(std::string_view palabra);

} // namespace trazalia::guion
