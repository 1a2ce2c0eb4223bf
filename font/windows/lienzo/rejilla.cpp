#include "windows/lienzo/rejilla.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPen>

#include <vector>

namespace trazalia {

void RejillaPixeles::Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) {
    if (!visible || aumento < Lente::AumentoRejilla || visibles.Vacio()) return;
    // Grey and half transparent: it shows on the dark background and on white pixels alike,
    // and the red axes stay red under it.
    QPen pluma(QColor(128, 128, 128, 110));
    pluma.setWidth(0);
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(pluma);
    std::vector<QLine> lineas;
    lineas.reserve(static_cast<std::size_t>(visibles.x1 - visibles.x0 + visibles.y1 - visibles.y0));
    // One line at the left and top edge of every visible pixel: each square keeps the
    // colour of its pixel everywhere else.
    for (int x = visibles.x0; x < visibles.x1; ++x)
        lineas.emplace_back(x, visibles.y0, x, visibles.y1);
    for (int y = visibles.y0; y < visibles.y1; ++y)
        lineas.emplace_back(visibles.x0, y, visibles.x1, y);
    pintor.drawLines(lineas.data(), static_cast<int>(lineas.size()));
    pintor.restore();
}

} // namespace trazalia
