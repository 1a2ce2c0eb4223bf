// W6: the driver's PNG of a 1920 x 1080 canvas, a light drawing (the axes and 30 shapes) and a
// dense one (the 100,000 shapes of W1), against Qt's QImageWriter on the same pixels.

#include "comun.h"
#include "dibujos.h"

#include "canvas/png.h"
#include "canvas/redibujo.h"

#include <sstream>

namespace trazalia::banco {

//! The canvas with the drawing painted as the program paints it; made once each.
const Lienzo& LienzoPng(bool denso) {
    static const auto pintar = [](const figuras& dibujo) {
        Lienzo lienzo;
        lienzo.Redimensionar(AnchoLienzo, AltoLienzo);
        Redibujar(lienzo, dibujo);
        return lienzo;
    };
    static const Lienzo ligero = pintar(Dibujo(30, Alcance::Visible, 6));
    static const Lienzo pesado = pintar(DibujoW1());
    return denso ? pesado : ligero;
}

namespace {

void Png(benchmark::State& state, bool denso) {
    const Lienzo& lienzo = LienzoPng(denso);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream salida;
        if (!EscribirPng(salida, lienzo.Ancho(), lienzo.Alto(), lienzo.Pixeles()))
            state.SkipWithError("EscribirPng failed");
        bytes = salida.view().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void W6_PngLigero(benchmark::State& state) {
    Png(state, false);
}
void W6_PngDenso(benchmark::State& state) {
    Png(state, true);
}

TRAZALIA_BANCO(W6_PngLigero)->MinTime(0.5);
TRAZALIA_BANCO(W6_PngDenso)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
