// The peer of W1: the same drawing drawn with QPainter on a QImage of the same size, aliased,
// with a one-pixel cosmetic pen.

#include "comun.h"
#include "dibujos.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace trazalia::banco {
namespace {

QColor ColorQt(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void W1_QPainter(benchmark::State& state) {
    const figuras& dibujo = DibujoW1();
    QImage imagen(AnchoLienzo, AltoLienzo, QImage::Format_RGB32);
    const int oX = AnchoLienzo / 2, oY = AltoLienzo / 2;
    for (auto _ : state) {
        imagen.fill(QColor(0x20, 0x28, 0x30));
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing, false);
        pintor.setBrush(Qt::NoBrush);
        QPen pluma(ColorQt(ColorEjes));
        pluma.setWidth(1);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.drawLine(oX, 0, oX, AltoLienzo);
        pintor.drawLine(0, oY, AnchoLienzo, oY);
        std::int32_t colorPluma = ColorEjes;
        for (const FiguraPtr& f : dibujo) {
            if (f->FiguraColor != colorPluma) {
                colorPluma = f->FiguraColor;
                pluma.setColor(ColorQt(colorPluma));
                pintor.setPen(pluma);
            }
            const int x = oX + f->FiguraPosXi, y = oY - f->FiguraPosYi;
            switch (f->Tipo()) {
            case TipoFigura::Punto:
                pintor.drawPoint(x, y);
                pintor.drawPoint(x + 1, y);
                pintor.drawPoint(x - 1, y);
                pintor.drawPoint(x, y - 1);
                pintor.drawPoint(x, y + 1);
                break;
            case TipoFigura::Linia:
                pintor.drawLine(x, y, oX + f->FiguraPosXf, oY - f->FiguraPosYf);
                break;
            case TipoFigura::Circulo:
                pintor.drawEllipse(QPoint(x, y), f->FiguraRadio, f->FiguraRadio);
                break;
            case TipoFigura::Otro:
                break;
            }
        }
        pintor.end();
        benchmark::DoNotOptimize(imagen.constBits());
        benchmark::ClobberMemory();
    }
}

TRAZALIA_BANCO(W1_QPainter)->Iterations(2);

} // namespace
} // namespace trazalia::banco
