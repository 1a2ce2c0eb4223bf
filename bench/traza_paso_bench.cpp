// T2: stepping the trace view, as a person sees it: the view at 16x over a radius-30000 circle
// on a 1920 x 1080 canvas, one step forward and the repaint it asks for (the squares of the step
// left and of the step reached), against a repaint of the whole view.

#include "comun.h"
#include "vista_dock.h"

#include <QApplication>

namespace trazalia::banco {
namespace {

//! The dock centred on step 100 of a circle whose lowest arc crosses the canvas.
struct VistaTraza : VistaDock {
    VistaTraza()
        : VistaDock(Figura{.FiguraPosXi = 0,
                           .FiguraPosYi = 29500,
                           .FiguraRadio = 30000,
                           .FiguraTipo = "c",
                           .FiguraColor = ColorBlanco}) {
        dock->Actualizar();
        dock->IrA(100);
        dock->PasoAPaso().Centrar();
        QCoreApplication::processEvents();
    }
};

VistaTraza& Vista() {
    static VistaTraza vista;
    return vista;
}

void T2_PasoDeLaTraza(benchmark::State& state) {
    VistaTraza& v = Vista();
    std::size_t paso = 100;
    for (auto _ : state) {
        // Over forty steps and back: the view, centred on step 100, shows them all.
        paso = paso >= 140 ? 100 : paso + 1;
        v.dock->IrA(paso);
        QCoreApplication::processEvents();
    }
    state.counters["pasos"] = static_cast<double>(v.dock->PasoAPaso().Pasos());
    state.counters["aumento"] = v.panel->lente().Aumento();
}

void T2_RepintadoEntero(benchmark::State& state) {
    VistaTraza& v = Vista();
    for (auto _ : state) {
        v.panel->update();
        QCoreApplication::processEvents();
    }
}

TRAZALIA_BANCO(T2_PasoDeLaTraza)->MinTime(0.5);
TRAZALIA_BANCO(T2_RepintadoEntero)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
