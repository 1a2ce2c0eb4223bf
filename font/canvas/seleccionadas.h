#pragma once
//! The selection as the renderer sees it: which shapes are shown in the selection's colour. A
//! shape keeps its own colour while selected; only the drawing of it changes.

#include "shapes/figura.h"

#include <cstdint>
#include <unordered_set>

namespace trazalia {

//! The selected shapes by address, so that a redraw of a large drawing asks in constant time
//! per shape, and not at all while nothing is selected.
class Seleccionadas {
public:
    void Anadir(const Figura& figura) { figuras_.insert(&figura); }
    void Vaciar() { figuras_.clear(); }
    [[nodiscard]] bool Vacia() const { return figuras_.empty(); }
    [[nodiscard]] bool Contiene(const Figura& figura) const {
        return !figuras_.empty() && figuras_.contains(&figura);
    }

private:
    std::unordered_set<const Figura*> figuras_;
};

//! The colour `figura` is shown in: the selection's while it is selected, its own otherwise.
[[nodiscard]] inline std::int32_t ColorMostrado(const Figura& figura,
                                                const Seleccionadas& seleccionadas) {
    return seleccionadas.Contiene(figura) ? ColorSeleccion : figura.FiguraColor;
}

} // namespace trazalia
