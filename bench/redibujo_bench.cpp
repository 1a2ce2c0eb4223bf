// W1 and W2: Redibujar of a 100,000-shape drawing on a 1920 x 1080 canvas.

#include "comun.h"
#include "dibujos.h"

#include "canvas/redibujo.h"

namespace trazalia::banco {
namespace {

// With partes greater than zero the drawing is split into that many parts, while zero leaves the
// choice to Redibujar; the "hilos" counter then reports partes or the count PartesRedibujo gives
// for this canvas and drawing.
void Redibujo(benchmark::State& state, const figuras& dibujo, int partes) {
    Lienzo lienzo;
    lienzo.Redimensionar(AnchoLienzo, AltoLienzo);
    for (auto _ : state) {
        if (partes > 0)
            RedibujarEnPartes(lienzo, dibujo, partes);
        else
            Redibujar(lienzo, dibujo);
        // Keeps the pixels observable so the redraw is not discarded.
        benchmark::DoNotOptimize(lienzo.Pixeles().data());
        benchmark::ClobberMemory();
    }
    state.counters["hilos"] = partes > 0 ? partes : PartesRedibujo(lienzo, dibujo);
}

void W1_Redibujar(benchmark::State& state) {
    Redibujo(state, DibujoW1(), 0);
}
// One part gives the single-threaded figure.
void W1_RedibujarUnHilo(benchmark::State& state) {
    Redibujo(state, DibujoW1(), 1);
}
void W2_RedibujarLejos(benchmark::State& state) {
    Redibujo(state, DibujoW2(), 0);
}

TRAZALIA_BANCO(W1_Redibujar)->MinTime(1.0);
TRAZALIA_BANCO(W1_RedibujarUnHilo)->MinTime(0.5);
TRAZALIA_BANCO(W2_RedibujarLejos)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
