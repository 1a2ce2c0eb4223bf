/*
 * Clears a band by filling its whole rows, which are contiguous, in one pass.
 */
#include "canvas/banda.h"

#include <algorithm>

namespace trazalia {

void Banda::Limpiar(std::uint32_t pixel) {
    if (fila1_ <= fila0_ || ancho_ <= 0) return;
    std::fill_n(Direccion(0, fila0_), static_cast<std::size_t>(fila1_ - fila0_) * ancho_, pixel);
}

} // namespace trazalia
