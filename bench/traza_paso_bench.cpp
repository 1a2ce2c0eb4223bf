// T2: stepping the trace view, as a person sees it: the view at 16x over a radius-30000 circle
// on a 1920 x 1080 canvas, one step forward and the repaint it asks for (the squares of the step
// left and of the step reached), against a repaint of the whole view.

#include "comun.h"
#include "dibujos.h"
#include "sinpeticiones.h"

#include "commands/motor.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"

#include <QApplication>

#include <memory>

namespace trazalia::banco {
namespace {

//! A canvas panel and a trace dock on their own, shown on the platform at hand.
struct VistaTraza {
    VistaTraza() {
        static int argc = 1;
        static char nombre[] = "trazalia_bench";
        static char* argv[] = {nombre, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        panel = std::make_unique<PanelLienzo>(motor);
        panel->resize(AnchoLienzo, AltoLienzo);
        panel->show();
        motor.Redimensionar(panel->width(), panel->height());
        // Its lowest arc crosses the canvas.
        auto circulo = std::make_shared<Figura>(Figura{.FiguraPosXi = 0,
                                                       .FiguraPosYi = 29500,
                                                       .FiguraRadio = 30000,
                                                       .FiguraTipo = "c",
                                                       .FiguraColor = ColorBlanco});
        motor.AnadirFigura(circulo);
        motor.Redibujar();
        dock = std::make_unique<DockTraza>(motor, *panel, puerto, peticiones);
        dock->show();
        dock->Actualizar();
        dock->IrA(100);
        dock->Pasos().Centrar();
        QCoreApplication::processEvents();
    }

    //! Nothing here asks a person: the port only stands where the window has one.
    PuertoVentana puerto;
    SinPeticiones peticiones;
    Motor motor{puerto};
    std::unique_ptr<PanelLienzo> panel;
    std::unique_ptr<DockTraza> dock;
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
    state.counters["pasos"] = static_cast<double>(v.dock->Pasos().Pasos());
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
