#pragma once
//! A 1-based ordered list of shared shape references.

#include "shapes/figura.h"

#include <cstdint>
#include <vector>

namespace trazalia {

class figuras {
public:
    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    //! The shape at 1-based position inIdx (1..Count).
    [[nodiscard]] const FiguraPtr& Item(std::int32_t inIdx) const { return items_[inIdx - 1]; }
    void Add(FiguraPtr figura) { items_.push_back(std::move(figura)); }
    //! Takes position inIdx (1..Count) out; every later shape moves down one position.
    void Remove(std::int32_t inIdx) { items_.erase(items_.begin() + (inIdx - 1)); }
    //! Takes out the shapes at these 1-based positions (ascending, each within 1..Count) in one
    //! pass that keeps the others in order, without the quadratic shifting of one Remove each;
    //! gives back the shapes taken, in the same order.
    std::vector<FiguraPtr> Quitar(const std::vector<std::int32_t>& posiciones) {
        std::vector<FiguraPtr> quitadas;
        quitadas.reserve(posiciones.size());
        std::size_t siguiente = 0, quedan = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (siguiente < posiciones.size() &&
                posiciones[siguiente] == static_cast<std::int32_t>(i + 1)) {
                ++siguiente;
                quitadas.push_back(std::move(items_[i]));
            } else {
                items_[quedan++] = std::move(items_[i]);
            }
        }
        items_.resize(quedan);
        return quitadas;
    }
    //! Removes every reference; the shapes live on in any other list that holds them.
    void Vaciar() { items_.clear(); }
    void Reservar(std::size_t n) { items_.reserve(n); }

    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }

private:
    std::vector<FiguraPtr> items_;
};

} // namespace trazalia
