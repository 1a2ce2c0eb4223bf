#pragma once
//! The shapes of one loaded drawing in one block of memory: a million shapes cost one mapping
//! instead of a million allocations and their page faults. The block goes back to the system
//! when the last of its shapes is gone, whichever list held it.

#include "shapes/figura.h"

#include <cstddef>

namespace trazalia {

class BloqueFiguras {
public:
    //! Room for n shapes; shapes beyond them are made one by one. A small n takes no block.
    explicit BloqueFiguras(std::size_t n);
    ~BloqueFiguras();
    BloqueFiguras(const BloqueFiguras&) = delete;
    BloqueFiguras& operator=(const BloqueFiguras&) = delete;

    //! A new shape with every field at its default.
    [[nodiscard]] FiguraPtr Nueva();

    class Memoria;

private:
    Memoria* memoria_ = nullptr;
};

} // namespace trazalia
