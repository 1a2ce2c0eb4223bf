#pragma once
//! The memory of the blocks that hold a loaded drawing's shapes. The native program maps them
//! from the system and keeps the last one for the next load; the browser's engine, whose memory
//! only grows, takes them from the ordinary allocation.

#include <cstddef>

namespace trazalia {

//! A block of at least `capacidad` bytes, aligned for any shape; `capacidad` becomes the size
//! it has. Null when there is no room.
[[nodiscard]] std::byte* TomarBloque(std::size_t& capacidad);
//! A block whose shapes are all gone, with the size TomarBloque gave.
void DevolverBloque(std::byte* base, std::size_t capacidad);

} // namespace trazalia
