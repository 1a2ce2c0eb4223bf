#pragma once
//! A PNG writer of its own: 8-bit RGB, no filter, the image data in stored (uncompressed)
//! deflate blocks, so that it needs no library and its output is easy to check.

#include "canvas/lienzo.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace trazalia::guion {

//! CRC-32 (the polynomial of PNG and zip), continued from `crc` (0 to start).
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> datos, std::uint32_t crc = 0);
//! Adler-32 (the zlib checksum), continued from `adler` (1 to start).
[[nodiscard]] std::uint32_t Adler32(std::span<const std::uint8_t> datos, std::uint32_t adler = 1);

//! Writes a PNG of an ancho x alto image whose rows, top to bottom, are 0xFFRRGGBB pixels (the
//! alpha byte is dropped). Both sides must be at least 1 and pixeles must hold ancho * alto.
//! The image is streamed row by row, so a large canvas needs no second copy in memory.
void EscribirPng(std::ostream& salida, int ancho, int alto, std::span<const std::uint32_t> pixeles);

//! The canvas as a PNG file at `ruta`; the reason when it could not be written (an empty canvas
//! has no PNG form). A file left half-written is removed.
[[nodiscard]] std::optional<std::string> GuardarPng(const std::string& ruta, const Lienzo& lienzo);

} // namespace trazalia::guion
