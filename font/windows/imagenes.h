#pragma once
//! The pictures that the program carries in its resources.

#include "commands/items.h"

#include <QIcon>
#include <QPixmap>

namespace trazalia::imagenes {

using trazalia::ImagenesBarra;

//! The program icon in its three sizes (16, 32 and 48 pixels).
[[nodiscard]] QIcon Programa();
//! Image `numero` (1 to ImagenesBarra) of the toolbar's image list, 32 x 32 pixels.
[[nodiscard]] QIcon Barra(int numero);
//! The button of the trace view, 32 x 32 pixels, in the look of the toolbar's images: drawn
//! here, the image list keeps its ten.
[[nodiscard]] QIcon Traza();
//! The splash picture, 680 x 420 pixels.
[[nodiscard]] QPixmap Presentacion();
//! The emblem of the about window, 64 x 64 pixels.
[[nodiscard]] QPixmap Emblema();

} // namespace trazalia::imagenes
