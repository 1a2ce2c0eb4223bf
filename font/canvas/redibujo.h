#pragma once
//! World coordinates on the canvas: the origin, the axes, the full redraw and the readout.

#include "canvas/lienzo.h"
#include "canvas/origen.h"
#include "canvas/seleccionadas.h"
#include "shapes/figuras.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace trazalia {

//! Clears, draws the two axes and then every shape of the drawing in list order, each in the
//! colour it is shown in (ColorMostrado), at the origin of this canvas size, which it returns.
Origen Redibujar(Lienzo& lienzo, const figuras& dibujo,
                 const Seleccionadas& seleccionadas = Seleccionadas());

//! Redibujar with the drawing split into `partes` runs of consecutive shapes drawn on as many
//! threads, each on a buffer of its own, then laid over each other in list order. The picture
//! is the same for any count.
Origen RedibujarEnPartes(Lienzo& lienzo, const figuras& dibujo, int partes,
                         const Seleccionadas& seleccionadas = Seleccionadas());

//! The parts Redibujar uses: one for drawings that set few pixels on this canvas, one per core
//! (at most four) for big ones.
[[nodiscard]] int PartesRedibujo(const Lienzo& lienzo, const figuras& dibujo);

//! The rows of the canvas that a change to some shapes may have touched: every row where any of
//! them, before or after the change, may set a pixel.
class FilasCambiadas {
public:
    //! Adds the rows where `figura` may set pixels when drawn at `origen`.
    void Anadir(const Figura& figura, const Origen& origen);
    [[nodiscard]] bool Vacias() const { return desde_ > hasta_; }
    //! First and last row, possibly off the canvas; only when not empty.
    [[nodiscard]] std::int64_t Desde() const { return desde_; }
    [[nodiscard]] std::int64_t Hasta() const { return hasta_; }
    //! How many of the rows lie on a canvas `alto` rows high.
    [[nodiscard]] std::int64_t Visibles(int alto) const {
        return Vacias() ? 0
                        : std::max<std::int64_t>(0, std::min<std::int64_t>(hasta_, alto - 1) -
                                                        std::max<std::int64_t>(desde_, 0) + 1);
    }

private:
    std::int64_t desde_ = INT64_MAX;
    std::int64_t hasta_ = INT64_MIN;
};

//! Repaints the rows in `filas` exactly as Redibujar would, given that the rest of the canvas
//! already shows the drawing at `origen`, the origin of this canvas size. A change that touched
//! few rows of a big drawing costs only those rows.
void RedibujarFilas(Lienzo& lienzo, const figuras& dibujo, const Origen& origen,
                    const FilasCambiadas& filas,
                    const Seleccionadas& seleccionadas = Seleccionadas());
//! RedibujarFilas with the rows split among `partes` threads; the pixels are the same for any
//! count.
void RedibujarFilasEnPartes(Lienzo& lienzo, const figuras& dibujo, const Origen& origen,
                            const FilasCambiadas& filas, int partes,
                            const Seleccionadas& seleccionadas = Seleccionadas());

//! Clears and draws the axes at the given origin; no shape.
void LimpiarLienzo(Lienzo& lienzo, const Origen& origen);

//! The pointer readout "( X , Y )" for canvas position (x, y): the world point that a press
//! there gives, rounded as it is when it goes into a shape.
[[nodiscard]] std::string TextoPosicion(double x, double y, const Origen& origen);

} // namespace trazalia
