#pragma once
//! The driver's --png: the canvas through the program's one PNG writer, with the reason in
//! words when it could not be written.

#include "canvas/lienzo.h"
#include "canvas/png.h"

#include <optional>
#include <string>

namespace trazalia::guion {

//! The canvas as a PNG file at `ruta`, written beside it under a temporary name and renamed
//! over it once complete, so that a failure leaves an existing file as it was; the reason when
//! it could not be written (an empty canvas has no PNG form).
[[nodiscard]] std::optional<std::string> GuardarPng(const std::string& ruta, const Lienzo& lienzo);

} // namespace trazalia::guion
