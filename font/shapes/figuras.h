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
    //! Removes every reference; the shapes live on in any other list that holds them.
    void Vaciar() { items_.clear(); }
    void Reservar(std::size_t n) { items_.reserve(n); }

    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }

private:
    std::vector<FiguraPtr> items_;
};

} // namespace trazalia
