// T1: the trace of the largest circle, as the trace view and `trace N` build it.

#include "comun.h"

#include "aprendizaje/traza.h"

namespace trazalia::banco {
namespace {

void Trazo(benchmark::State& state, const Figura& circulo, Origen origen) {
    std::size_t pixeles = 0;
    for (auto _ : state) {
        const Traza t = Trazar(circulo, origen);
        pixeles = t.pixeles.size();
        benchmark::DoNotOptimize(t.pixeles.data());
    }
    state.counters["pixeles"] = static_cast<double>(pixeles);
}

Figura Circulo(int radio) {
    Figura f;
    f.FiguraTipo = "c";
    f.FiguraRadio = static_cast<std::int16_t>(radio);
    return f;
}

//! Radius 32767 at the centre of a 1920 x 1080 canvas: most of it off the canvas.
void T1_TrazaCirculoMayor(benchmark::State& state) {
    Trazo(state, Circulo(32767), Origen(960, 540, 1920, 1080));
}
//! The largest circle the largest canvas shows whole.
void T1_TrazaCirculoEntero(benchmark::State& state) {
    Trazo(state, Circulo(8191), Origen(8192, 8192, 16384, 16384));
}

TRAZALIA_BANCO(T1_TrazaCirculoMayor)->MinTime(0.5);
TRAZALIA_BANCO(T1_TrazaCirculoEntero)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
