// The pixel lens: painting a 1920 x 1080 view of the W1 drawing at 1x, 8x and 64x into an
// image, grid included, as the canvas panel paints itself.

#include "comun.h"
#include "dibujos.h"

#include "canvas/redibujo.h"
#include "windows/lienzo/lente.h"
#include "windows/lienzo/pintarlente.h"
#include "windows/lienzo/rejilla.h"

#include <QImage>
#include <QPainter>

namespace trazalia::banco {
namespace {

void Lente_Pintar(benchmark::State& state, int aumento) {
    Lienzo lienzo;
    lienzo.Redimensionar(AnchoLienzo, AltoLienzo);
    Redibujar(lienzo, DibujoW1());
    // Bars of no thickness: the view is the whole 1920 x 1080 at every magnification.
    Lente lente;
    lente.Barras(0, 0);
    lente.Medidas(AnchoLienzo, AltoLienzo);
    lente.AmpliarEnCentro(aumento);
    RejillaPixeles rejilla;
    CapaLienzo* capas[] = {&rejilla};
    QImage destino(AnchoLienzo, AltoLienzo, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter pintor(&destino);
        PintarLente(pintor, lienzo, lente, capas, Qt::gray);
        pintor.end();
        benchmark::DoNotOptimize(destino.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["pixeles"] = static_cast<double>(lente.Visibles().x1 - lente.Visibles().x0) *
                                (lente.Visibles().y1 - lente.Visibles().y0);
}

TRAZALIA_BANCO_CASO(Lente_Pintar, 1x, 1);
TRAZALIA_BANCO_CASO(Lente_Pintar, 8x, 8);
TRAZALIA_BANCO_CASO(Lente_Pintar, 64x, 64);

} // namespace
} // namespace trazalia::banco
