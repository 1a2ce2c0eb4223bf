#pragma once
//! Watches the undo history of an engine event by event, for the property tests and the event
//! fuzz target: the drawing at a step boundary must be exactly the one first seen there, so an
//! undo gives back the drawing before its step and a redo the one after it, and no shape is
//! ever lost or doubled.

#include "shapes/figura.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace trazalia {
class Motor;

//! The drawing as the history sees it: the values in order, a selected shape with the colour it
//! has unselected, without the shape a command has begun and not finished.
[[nodiscard]] std::vector<Figura> DibujoVisto(const Motor& m);

//! Everything of an engine that a practice must leave as it is: the drawing, the selection, the
//! canvas's pixels, the undo history as far as it shows and the command's state.
struct HuellaDibujo {
    std::vector<Figura> dibujo;
    std::vector<const Figura*> seleccion;
    std::vector<std::uint32_t> lienzo;
    std::size_t pasos = 0;
    std::uint64_t revision = 0;
    bool abierto = false, deshacer = false, rehacer = false;
    std::string nombreDeshacer, nombreRehacer;
    int estado = 0;
    friend bool operator==(const HuellaDibujo&, const HuellaDibujo&) = default;
};

[[nodiscard]] HuellaDibujo Huella(const Motor& m);
//! What differs between two fingerprints, in words; empty when they are equal.
[[nodiscard]] std::string DiferenciaHuella(const HuellaDibujo& antes, const HuellaDibujo& despues);

class VigiaHistorial {
public:
    explicit VigiaHistorial(const Motor& m) { Comprobar(m); }
    //! After each event: the first broken rule, or the empty text.
    std::string Comprobar(const Motor& m);
    //! Undoes every step, checks the first drawing, redoes them all and checks the last one.
    std::string DeshacerYRehacerTodo(Motor& m);

private:
    std::map<std::uint64_t, std::vector<Figura>> vistos_;
    std::uint64_t primera_ = 0;
};

} // namespace trazalia
