// P1: a practice answer as a person gives it, on a 1920 x 1080 canvas over a radius-30000
// circle whose lowest arc crosses the canvas: a click on a right pixel of the step asked, the
// engine's check, and the dock and the canvas brought up to date, the cover of the steps still
// hidden repainted with them.

#include "comun.h"
#include "dibujos.h"
#include "sinpeticiones.h"

#include "aprendizaje/practica.h"
#include "commands/motor.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"

#include <QApplication>

#include <memory>

namespace trazalia::banco {
namespace {

//! The steps answered before the practice starts again: their pixels lie on the canvas.
constexpr std::size_t PasosEnElLienzo = 600;

struct VistaPractica {
    VistaPractica() {
        static int argc = 1;
        static char nombre[] = "trazalia_bench";
        static char* argv[] = {nombre, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        panel = std::make_unique<PanelLienzo>(motor);
        panel->resize(AnchoLienzo, AltoLienzo);
        panel->show();
        motor.Redimensionar(panel->width(), panel->height());
        motor.AnadirFigura(std::make_shared<Figura>(Figura{.FiguraPosXi = 0,
                                                           .FiguraPosYi = 29500,
                                                           .FiguraRadio = 30000,
                                                           .FiguraTipo = "c",
                                                           .FiguraColor = ColorBlanco}));
        motor.Redibujar();
        dock = std::make_unique<DockTraza>(motor, *panel, puerto, peticiones);
        dock->show();
        Empezar();
    }
    //! What the window does after the dock's "Empezar".
    void Empezar() {
        motor.Practicar(1, false);
        Refrescar();
    }
    //! What the window does after any event: the canvas and the dock brought up to date.
    void Refrescar() {
        panel->update();
        dock->Actualizar();
        QCoreApplication::processEvents();
    }

    PuertoVentana puerto;
    SinPeticiones peticiones;
    Motor motor{puerto};
    std::unique_ptr<PanelLienzo> panel;
    std::unique_ptr<DockTraza> dock;
};

void P1_RespuestaDePractica(benchmark::State& state) {
    static VistaPractica v;
    for (auto _ : state) {
        const Practica* practica = v.motor.UltimaPractica();
        if (!v.motor.Practicando() || practica->Paso() > PasosEnElLienzo) {
            state.PauseTiming();
            v.motor.TerminarPractica();
            v.Empezar();
            state.ResumeTiming();
            practica = v.motor.UltimaPractica();
        }
        // The step's copy below the centre, the one on the canvas.
        PixelMundo abajo{0, 1 << 30};
        for (const PixelMundo& p : practica->PixelesPaso(practica->Paso()))
            if (p.y < abajo.y || (p.y == abajo.y && p.x > abajo.x)) abajo = p;
        v.motor.Pulsar(v.motor.OrigenMundo().X() + abajo.x, v.motor.OrigenMundo().Y() - abajo.y);
        v.Refrescar();
    }
    state.counters["paso"] = static_cast<double>(v.motor.UltimaPractica()->Paso());
}

TRAZALIA_BANCO(P1_RespuestaDePractica)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
