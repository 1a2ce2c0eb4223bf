#pragma once
//! World coordinates on the canvas: the origin, the axes, the full redraw and the readout.

#include "canvas/lienzo.h"
#include "shapes/figuras.h"

#include <cstdint>
#include <string>

namespace trazalia {

//! Clears, recomputes the origin from the canvas size (halves to even), draws the two axes and
//! then every shape of the drawing in list order.
void Redibujar(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY);

//! Redibujar with the drawing split into `partes` runs of consecutive shapes drawn on as many
//! threads, each on a buffer of its own, then laid over each other in list order. The picture
//! is the same for any count.
void RedibujarEnPartes(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY,
                       int partes);

//! The parts Redibujar uses: one for drawings that set few pixels on this canvas, one per core
//! (at most four) for big ones.
[[nodiscard]] int PartesRedibujo(const Lienzo& lienzo, const figuras& dibujo);

//! Clears and draws the axes at the given origin; no shape.
void LimpiarLienzo(Lienzo& lienzo, std::int16_t oX, std::int16_t oY);

//! The pointer readout "( X , Y )" for canvas position (x, y), from the exact half sizes.
[[nodiscard]] std::string TextoPosicion(double x, double y, int ancho, int alto);

} // namespace trazalia
