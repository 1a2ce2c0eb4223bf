#include "windows/lienzo/capaprevia.h"

#include "commands/motor.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace trazalia {

void CapaPrevia::Pintar(QPainter& pintor, const Lente::Rectangulo&, int) {
    if (!activa_ || !puntero_) return;
    const VistaPrevia v = motor_.Previsualizar(puntero_->x(), puntero_->y());
    if (v.forma == FormaPrevia::Ninguna) return;
    // A neutral grey, dashed, so that it reads as "not drawn yet" on black and white alike.
    QPen pluma(QColor(150, 150, 150), 0, Qt::DashLine);
    pluma.setCosmetic(true);
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(pluma);
    pintor.setBrush(Qt::NoBrush);
    // A shape's own point is a whole pixel, drawn through its middle; the pointer is where it is.
    const QPointF centro(v.x1 + 0.5, v.y1 + 0.5);
    const QPointF puntero(v.x2, v.y2);
    switch (v.forma) {
    case FormaPrevia::Linia:
        pintor.drawLine(centro, puntero);
        break;
    case FormaPrevia::Circulo:
        pintor.drawEllipse(centro, v.radio, v.radio);
        break;
    case FormaPrevia::Rectangulo:
        pintor.drawRect(QRectF(QPointF(v.x1, v.y1), puntero).normalized());
        break;
    case FormaPrevia::Ninguna:
        break;
    }
    pintor.restore();
}

} // namespace trazalia
