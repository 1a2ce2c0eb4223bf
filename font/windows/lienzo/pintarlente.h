#pragma once
//! The picture of the canvas through the lens, on any paint device: the panel paints itself
//! with it, and the benchmarks paint an image.

#include "windows/lienzo/lente.h"

#include <QColor>

#include <span>

class QPainter;

namespace trazalia {

class CapaLienzo;
class Lienzo;

//! Paints the view of `lente` (its top left corner at the painter's origin): the visible canvas
//! pixels, each as a square of the magnification, then `capas` in order; with scroll bars, the
//! square between them in `esquina`. Where the canvas is not the lens's size, the rest of the
//! view is background.
void PintarLente(QPainter& pintor, const Lienzo& lienzo, const Lente& lente,
                 std::span<CapaLienzo* const> capas, const QColor& esquina);

} // namespace trazalia
