#pragma once
//! The one PNG writer of the program (the driver's --png, Exportar imagen): 8-bit RGB, each row
//! with the filter that the usual heuristic picks (the least sum of the filtered bytes taken as
//! signed), compressed with zlib.

#include <cstdint>
#include <ostream>
#include <span>

namespace trazalia {

//! Writes a PNG of an ancho x alto image whose rows, top to bottom, are 0xFFRRGGBB pixels (the
//! alpha byte is dropped). Both sides must be at least 1 and pixeles must hold ancho * alto.
//! The image is streamed row by row, so a large canvas needs no second copy in memory. False
//! when the output failed.
bool EscribirPng(std::ostream& salida, int ancho, int alto, std::span<const std::uint32_t> pixeles);

} // namespace trazalia
