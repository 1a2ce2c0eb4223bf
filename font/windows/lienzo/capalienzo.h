#pragma once
//! What a view draws over the canvas without touching its pixels: the pixel grid, highlights,
//! previews. The panel paints its layers in the order they were added, after the canvas image.

#include "windows/lienzo/lente.h"

class QPainter;

namespace trazalia {

class CapaLienzo {
public:
    virtual ~CapaLienzo() = default;

    //! Paints over the canvas. The painter works in canvas pixels: the square of canvas pixel
    //! (x, y) is the unit square at (x, y), already scaled by the magnification and scrolled,
    //! and clipped to the view; a cosmetic pen (width 0) draws lines one screen pixel wide.
    //! `visibles` holds the canvas pixels [x0, x1) x [y0, y1) that the view shows: a layer
    //! need draw nothing outside them.
    virtual void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) = 0;
};

} // namespace trazalia
