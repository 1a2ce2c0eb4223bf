// P1: a practice answer as a person gives it, on a 1920 x 1080 canvas over a radius-30000
// circle whose lowest arc crosses the canvas: a click on a right pixel of the step asked, the
// engine's check, and the dock and the canvas brought up to date, the cover of the steps still
// hidden repainted with them.

#include "comun.h"
#include "vista_dock.h"

#include "aprendizaje/practica.h"

#include <QApplication>

namespace trazalia::banco {
namespace {

//! The steps answered before the practice starts again: their pixels lie on the canvas.
constexpr std::size_t PasosEnElLienzo = 600;

struct VistaPractica : VistaDock {
    VistaPractica()
        : VistaDock(Figura{.FiguraPosXi = 0,
                           .FiguraPosYi = 29500,
                           .FiguraRadio = 30000,
                           .FiguraTipo = "c",
                           .FiguraColor = ColorBlanco}) {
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
