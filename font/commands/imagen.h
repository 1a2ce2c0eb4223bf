#pragma once
//! The canvas as a picture file: exactly its pixels, as a PNG, replacing the file whole or not
//! at all, as a drawing file is written.

#include "canvas/lienzo.h"

#include <string>

namespace trazalia {

//! 0, or the errno of the step that failed (EINVAL for an empty canvas, which has no PNG form).
[[nodiscard]] int EscribirImagen(const std::string& ruta, const Lienzo& lienzo);

} // namespace trazalia
