#pragma once
//! Why a script line names no event, or why its event cannot run, as a kind with its pieces:
//! the driver writes the reason in English on its standard error, the window in Spanish in its
//! own sentences. Each text is written once, here, for its kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace trazalia::guion {

enum class TipoFallo : std::uint8_t {
    EventoDesconocido,    //!< `palabra`: the first word, which no event has
    ItemDesconocido,      //!< `palabra`: the menu item's name
    SinArgumento,         //!< `evento` takes no argument and got one
    Escapes,              //!< `evento`, an escaped form, holds a backslash of no known escape
    AbrirSinRuta,         //!< `open` without its path
    BotonFuera,           //!< `toolbar` without a button number of the toolbar
    RatonSinNumeros,      //!< `evento` (press, release, move) without its two finite numbers
    TamanoFuera,          //!< `resize` without its two whole numbers in range
    DialogoSinRuta,       //!< `dialog` without a path or cancel
    RespuestaDesconocida, //!< `answer` without yes, no or cancel
    TeclaDesconocida,     //!< `key` without undo or redo
    TrazarForma,          //!< `trace` without a position
    TrazarAlgoritmo,      //!< `trace N palabra`: no algorithm has that word
    CompararForma,        //!< `compare` without a position and an algorithm
    CompararAlgoritmo,    //!< `compare N palabra`: no algorithm has that word
    PracticarForma,       //!< `practice` of no known form
    ResultadosSinRuta,    //!< `practice csv` without a file name
    FiguraAusente,        //!< `palabra` (the line's own words) names a shape beyond `numero` shapes
};

struct Fallo {
    TipoFallo tipo;
    //! The event's name, where the reason names it ("esc", "press").
    std::string evento{};
    //! The bad part of the line, at most what a quotation shows of it (lenguaje/cita.h); or the
    //! line's own words for FiguraAusente.
    std::string palabra{};
    //! FiguraAusente: how many shapes the drawing has.
    std::int64_t numero = 0;

    friend bool operator==(const Fallo&, const Fallo&) = default;
};

//! A fallo that keeps no more of `palabra` than a quotation of it shows.
[[nodiscard]] Fallo Falla(TipoFallo tipo, std::string_view evento = {},
                          std::string_view palabra = {}, std::int64_t numero = 0);

//! The reason as the driver writes it on its standard error, after "line N: ".
[[nodiscard]] std::string EnIngles(const Fallo& fallo);
//! The reason as the window tells it, inside a Spanish sentence that quotes the line: it does
//! not repeat the line's own words.
[[nodiscard]] std::string EnEspanol(const Fallo& fallo);

} // namespace trazalia::guion
