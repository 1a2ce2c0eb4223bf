#pragma once
//! Why a step of the trace took its pixel: the two candidates the step chose between, the one it
//! chose, the value that decided and, for a line, the midpoint between the candidates that the
//! value measures the true line against. The picture of a step that the trace view draws over
//! the canvas; its words are the step's explanation (traza_texto.h).

#include "aprendizaje/traza.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace trazalia {

struct DecisionPaso {
    //! A canvas pixel: its square is the unit square at (x, y), its centre (x + ½, y + ½).
    struct Candidato {
        std::int64_t x = 0;
        std::int64_t y = 0;
        friend bool operator==(const Candidato&, const Candidato&) = default;
    };
    //! A line's: [0] one further along the longer axis only, [1] along both axes. A circle's:
    //! [0] (u, w) on the row of the step before, [1] (u, w − 1) a row nearer the centre, as one
    //! of the eight symmetric copies places them.
    std::array<Candidato, 2> candidatos{};
    std::size_t elegido = 0; //!< index into candidatos
    //! The decision value: a line's error term e, a circle's d.
    std::int64_t valor = 0;
    //! A line's midpoint between the two candidates' centres, in canvas pixels (a centre at
    //! x + ½): e is 2·(the longer side) times how far the true line passes beyond it.
    std::optional<std::array<double, 2>> puntoMedio;

    //! A value of 0: the true curve runs exactly between the candidates, and the rule of the
    //! program decides (ReglaEmpate).
    [[nodiscard]] bool Empate() const { return valor == 0; }
};

//! The copy of a circle's step that its explanation names: the offsets (u, w) from the centre
//! with x to the right and y up, as the world reads them (CopiasOctante[1] on the canvas).
inline constexpr std::size_t CopiaExplicada = 1;

//! The decision of step `paso`, a circle's at its symmetric copy `copia` (0 to 7, in the order
//! of CopiasOctante); none for a step that decides nothing (a line's first pixel, a circle's
//! axis pixels, a point's pixels).
[[nodiscard]] std::optional<DecisionPaso> DecidirPaso(const Traza& traza, std::size_t paso,
                                                      std::size_t copia = CopiaExplicada);

//! The rule that settles a value of 0, in words: a line's e ≥ 0 steps along both axes; a
//! circle's d is always odd, never 0, but its rule (only d > 0 comes nearer) keeps the row.
[[nodiscard]] std::string ReglaEmpate(const Traza& traza);

} // namespace trazalia
