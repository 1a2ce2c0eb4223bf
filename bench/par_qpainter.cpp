// The peer of W1: the same drawing drawn with QPainter on a QImage of the same size, aliased,
// with a one-pixel cosmetic pen.

#include "comun.h"
#include "dibujos.h"

#include "canvas/origen.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace trazalia::banco {
namespace {

// The low byte becomes red, the next green and the third blue, so 0x0000FF gives pure red.
QColor ColorQt(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void W1_QPainter(benchmark::State& state) {
    const figuras& dibujo = DibujoW1();
    QImage imagen(AnchoLienzo, AltoLienzo, QImage::Format_RGB32);
    const Origen origen(AnchoLienzo / 2, AltoLienzo / 2);
    for (auto _ : state) {
        // Filling first means every iteration paints onto the same starting pixels.
        imagen.fill(QColor(0x20, 0x28, 0x30));
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing, false);
        pintor.setBrush(Qt::NoBrush);
        QPen pluma(ColorQt(ColorEjes));
        pluma.setWidth(1);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.drawLine(origen.X(), 0, origen.X(), AltoLienzo);
        pintor.drawLine(0, origen.Y(), AnchoLienzo, origen.Y());
        // Tracks the pen's current colour, so setPen is called only when a shape's colour differs
        // from the one before it.
        std::int32_t colorPluma = ColorEjes;
        for (const FiguraPtr& f : dibujo) {
            if (f->FiguraColor != colorPluma) {
                colorPluma = f->FiguraColor;
                pluma.setColor(ColorQt(colorPluma));
                pintor.setPen(pluma);
            }
            // World y grows upward and canvas y downward, so y is subtracted from the origin while
            // x is added.
            const int x = origen.X() + f->FiguraPosXi, y = origen.Y() - f->FiguraPosYi;
            switch (f->Tipo()) {
            // A point is drawn as a five-pixel plus: the centre and its four neighbours.
            case TipoFigura::Punto:
                pintor.drawPoint(x, y);
                pintor.drawPoint(x + 1, y);
                pintor.drawPoint(x - 1, y);
                pintor.drawPoint(x, y - 1);
                pintor.drawPoint(x, y + 1);
                break;
            case TipoFigura::Linia:
                pintor.drawLine(x, y, origen.X() + f->FiguraPosXf, origen.Y() - f->FiguraPosYf);
                break;
            case TipoFigura::Circulo:
                pintor.drawEllipse(QPoint(x, y), f->FiguraRadio, f->FiguraRadio);
                break;
            // Shapes of kind Otro draw nothing.
            case TipoFigura::Otro:
                break;
            }
        }
        // Painting is ended before the pixels are read, so the work counted is finished.
        pintor.end();
        // These keep the painted image observable, so the drawing cannot be optimised away.
        benchmark::DoNotOptimize(imagen.constBits());
        benchmark::ClobberMemory();
    }
}

// Exactly two runs are made, with no minimum time.
TRAZALIA_BANCO(W1_QPainter)->Iterations(2);

} // namespace
} // namespace trazalia::banco
