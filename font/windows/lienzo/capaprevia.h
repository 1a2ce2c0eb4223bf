#pragma once
//! The preview of the shape in progress, over the canvas and never in it: the line to the
//! pointer, the circle with the radius to the pointer, the selecting window. The engine says
//! what to draw; this layer only draws it.

#include "windows/lienzo/capalienzo.h"

#include <QPointF>

#include <optional>

namespace trazalia {

class Motor;

class CapaPrevia : public CapaLienzo {
public:
    explicit CapaPrevia(const Motor& motor) : motor_(motor) {}

    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    //! The pointer over the canvas, in canvas pixels; none hides the preview until it moves.
    void Puntero(std::optional<QPointF> posicion) { puntero_ = posicion; }
    //! Ver > Vista previa: off, the layer draws nothing.
    void Activar(bool activa) { activa_ = activa; }

private:
    const Motor& motor_;
    std::optional<QPointF> puntero_;
    bool activa_ = true;
};

} // namespace trazalia
