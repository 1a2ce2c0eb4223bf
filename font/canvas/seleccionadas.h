#pragma once
//! The selection as the renderer sees it: which shapes are shown in the selection's colour. A
//! shape keeps its own colour while selected; only the drawing of it changes.

#include "shapes/figura.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trazalia {

//! The selected shapes by address, so that a redraw of a large drawing asks in constant time
//! per shape, and not at all while nothing is selected. An open-addressed table of addresses:
//! a repaint with hundreds of shapes selected asks once for every shape of its rows, and a
//! node-based set's pointer chase there cost more than drawing the rows themselves.
class Seleccionadas {
public:
    void Anadir(const Figura& figura) {
        if (Contiene(figura)) return;
        if ((cuantas_ + 1) * 2 > ranuras_.size()) Crecer();
        Poner(&figura);
        ++cuantas_;
    }
    void Vaciar() {
        ranuras_.clear();
        cuantas_ = 0;
    }
    [[nodiscard]] bool Vacia() const { return cuantas_ == 0; }
    [[nodiscard]] bool Contiene(const Figura& figura) const {
        if (cuantas_ == 0) return false;
        const std::size_t mascara = ranuras_.size() - 1;
        for (std::size_t i = Ranura(&figura);; i = (i + 1) & mascara) {
            if (ranuras_[i] == &figura) return true;
            if (ranuras_[i] == nullptr) return false;
        }
    }

private:
    //! The first slot to look in: the address's bits mixed, as shapes sit at regular strides.
    [[nodiscard]] std::size_t Ranura(const Figura* figura) const {
        const auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(figura));
        return static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ULL) >> desplazamiento_);
    }
    void Poner(const Figura* figura) {
        const std::size_t mascara = ranuras_.size() - 1;
        std::size_t i = Ranura(figura);
        while (ranuras_[i] != nullptr)
            i = (i + 1) & mascara;
        ranuras_[i] = figura;
    }
    //! Twice the slots (16 at first), every address placed again: at most half are ever full.
    void Crecer() {
        std::vector<const Figura*> antes = std::move(ranuras_);
        const std::size_t tamano = antes.empty() ? 16 : antes.size() * 2;
        ranuras_.assign(tamano, nullptr);
        desplazamiento_ = 64 - static_cast<unsigned>(std::countr_zero(tamano));
        for (const Figura* f : antes)
            if (f != nullptr) Poner(f);
    }

    std::vector<const Figura*> ranuras_;
    std::size_t cuantas_ = 0;
    unsigned desplazamiento_ = 64;
};

//! The colour `figura` is shown in: the selection's while it is selected, its own otherwise.
[[nodiscard]] inline std::int32_t ColorMostrado(const Figura& figura,
                                                const Seleccionadas& seleccionadas) {
    return seleccionadas.Contiene(figura) ? ColorSeleccion : figura.FiguraColor;
}

} // namespace trazalia
