#pragma once
//! One line of a script: the event it names, or why it names none.

#include "commands/motor.h"
#include "commands/puerto.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trazalia::guion {

//! An item of the menus; those of the window alone (the view, the trace) change nothing here.
struct EvMenu {
    Item item;
    friend bool operator==(const EvMenu&, const EvMenu&) = default;
};
struct EvToolbar {
    int indice; //!< 1 to BotonesBarra
    friend bool operator==(const EvToolbar&, const EvToolbar&) = default;
};
//! A line typed into the console input, then Enter.
struct EvTeclear {
    std::string texto;
    friend bool operator==(const EvTeclear&, const EvTeclear&) = default;
};
enum class AccionRaton : std::uint8_t { Press, Release, Move };
struct EvRaton {
    AccionRaton accion;
    double x, y; //!< canvas pixels, finite
    friend bool operator==(const EvRaton&, const EvRaton&) = default;
};
struct EvEsc {
    friend bool operator==(const EvEsc&, const EvEsc&) = default;
};
struct EvRedimensionar {
    int ancho, alto; //!< 0 to Lienzo::LadoMaximo
    friend bool operator==(const EvRedimensionar&, const EvRedimensionar&) = default;
};
//! The answer of the next file dialog; no path means it was cancelled.
struct EvDialogo {
    std::optional<std::string> ruta;
    friend bool operator==(const EvDialogo&, const EvDialogo&) = default;
};
//! The answer of the next exit question.
struct EvRespuesta {
    Respuesta respuesta;
    friend bool operator==(const EvRespuesta&, const EvRespuesta&) = default;
};
//! The close box of the main window.
struct EvCerrar {
    friend bool operator==(const EvCerrar&, const EvCerrar&) = default;
};
//! Print a snapshot now.
struct EvVolcar {
    friend bool operator==(const EvVolcar&, const EvVolcar&) = default;
};

//! Print the trace of shape `posicion` (1-based; whether the drawing has it, and whether the
//! algorithm draws its kind, is known only when the line runs).
struct EvTrazar {
    int posicion;
    //! The algorithm's word as the table of algorithms spells it (canvas/algoritmos.h); empty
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

//! A practice: `practice N` and `practice N valores` start one on shape N (whether the drawing
//! has it is known only when the line runs), `practice end` ends it, `practice mostrar` asks for
//! the step's answer. While one runs, `press` gives the learner's pixel and `type` the value.
struct EvPractica {
    enum class Accion : std::uint8_t { Empezar, Terminar, Mostrar };
    Accion accion;
    int posicion = 0;     //!< Empezar: the shape, 1-based
    bool valores = false; //!< Empezar: each step's value asked before its pixel
    friend bool operator==(const EvPractica&, const EvPractica&) = default;
};

using Evento =
    std::variant<EvMenu, EvToolbar, EvTeclear, EvRaton, EvEsc, EvRedimensionar, EvDialogo,
                 EvRespuesta, EvCerrar, EvVolcar, EvTrazar, EvComparar, EvPractica>;

//! What one line says. A blank or comment line has neither an event nor an error.
struct LineaAnalizada {
    std::optional<Evento> evento;
    std::string error; //!< why the line has no known form; empty when it has one

    [[nodiscard]] bool Valida() const { return error.empty(); }
};

//! Reads one line, without its LF (a CR left before it is dropped here).
[[nodiscard]] LineaAnalizada AnalizarLinea(std::string_view linea);

//! A decimal number written in full ("12", "-3.5", ".5", "1e2"), read the same in every locale;
//! nothing for garbage, NaN and infinities.
[[nodiscard]] std::optional<double> LeerNumero(std::string_view texto);

//! A non-negative whole number of plain digits; nothing for anything else or beyond int.
[[nodiscard]] std::optional<int> LeerEntero(std::string_view texto);

//! The word `palabra` as the table of algorithms spells it, a view that lives as long as the
//! program; nothing when no algorithm has that word.
[[nodiscard]] std::optional<std::string_view> ClaveAlgoritmo(std::string_view palabra);

} // namespace trazalia::guion
