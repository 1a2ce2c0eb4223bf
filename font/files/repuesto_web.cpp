/*
 * Browser blocks come from the ordinary heap; null means no room, and the size stays as asked.
 */
#include "files/repuesto.h"

#include <new>

namespace trazalia {

std::byte* TomarBloque(std::size_t& capacidad) {
    return static_cast<std::byte*>(::operator new(capacidad, std::nothrow));
}

void DevolverBloque(std::byte* base, std::size_t) {
    ::operator delete(base);
}

} // namespace trazalia
