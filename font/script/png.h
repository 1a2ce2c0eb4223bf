#pragma once
//! The canvas as a PNG file: 8-bit RGB, each row with the filter that the usual heuristic picks
//! (the least sum of the filtered bytes taken as signed), compressed with zlib.

#include "canvas/lienzo.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace trazalia::guion {

//! Writes a PNG of an ancho x alto image whose rows, top to bottom, are 0xFFRRGGBB pixels (the
//! alpha byte is dropped). Both sides must be at least 1 and pixeles must hold ancho * alto.
//! The image is streamed row by row, so a large canvas needs no second copy in memory. False
//! when the output failed.
bool EscribirPng(std::ostream& salida, int ancho, int alto, std::span<const std::uint32_t> pixeles);

//! The canvas as a PNG file at `ruta`, written beside it under a temporary name and renamed
//! over it once complete, so that a failure leaves an existing file as it was; the reason when
//! it could not be written (an empty canvas has no PNG form).
[[nodiscard]] std::optional<std::string> GuardarPng(const std::string& ruta, const Lienzo& lienzo);

} // namespace trazalia::guion
