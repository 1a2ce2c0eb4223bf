// Undo and redo at scale, each with its redraw: a translation of all 100,000 shapes of the W1
// drawing, one point on it, and clear all on the 1,000,000-shape drawing.

#include "comun.h"
#include "dibujos.h"

#include "commands/motor.h"

#include <memory>

namespace trazalia::banco {
namespace {

//! An engine on the benchmark canvas holding its own copy of `dibujo`, drawn.
std::unique_ptr<Motor> MotorCon(Puerto& puerto, const figuras& dibujo) {
    auto motor = std::make_unique<Motor>(puerto);
    motor->Redimensionar(AnchoLienzo, AltoLienzo);
    motor->ReemplazarDibujo([&dibujo](figuras& lista) {
        lista.Reservar(static_cast<std::size_t>(dibujo.Count()));
        for (const FiguraPtr& f : dibujo)
            lista.Add(std::make_shared<Figura>(*f));
    });
    motor->Esc(); // the filling is a step of its own, closed here
    motor->Redibujar();
    return motor;
}

//! Translates every shape of the drawing by a typed vector: one step of 100,000 changes.
void TrasladarTodo(Motor& motor) {
    motor.Menu(ItemMenu::MNTraslacion);
    motor.Pulsar(-40000, 40000);
    motor.Soltar(40000, -40000);
    motor.Teclear("$5,$5");
}

//! Times undo (`deshacer`) or redo of the last step, the other one untimed between rounds.
void Alternar(benchmark::State& state, Motor& motor, bool deshacer) {
    for (auto _ : state) {
        motor.Menu(deshacer ? ItemMenu::MNDeshacer : ItemMenu::MNRehacer);
        state.PauseTiming();
        motor.Menu(deshacer ? ItemMenu::MNRehacer : ItemMenu::MNDeshacer);
        state.ResumeTiming();
    }
    state.counters["figuras"] = motor.ListaFiguras.Count();
}

void H1_DeshacerTraslacionW1(benchmark::State& state) {
    PuertoNulo puerto;
    const auto motor = MotorCon(puerto, DibujoW1());
    TrasladarTodo(*motor);
    Alternar(state, *motor, true);
}

void H2_RehacerTraslacionW1(benchmark::State& state) {
    PuertoNulo puerto;
    const auto motor = MotorCon(puerto, DibujoW1());
    TrasladarTodo(*motor);
    motor->Menu(ItemMenu::MNDeshacer);
    Alternar(state, *motor, false);
}

void H5_DeshacerPuntoW1(benchmark::State& state) {
    PuertoNulo puerto;
    const auto motor = MotorCon(puerto, DibujoW1());
    motor->Menu(ItemMenu::MNPunto);
    motor->Teclear("0,0");
    motor->Esc();
    // A small step repaints only the rows it touched, not the whole 100,000-shape canvas.
    Alternar(state, *motor, true);
}

const figuras& DibujoMillon() {
    static const figuras dibujo = Dibujo(1'000'000, Alcance::Visible);
    return dibujo;
}

void H3_DeshacerLimpiarTodoMillon(benchmark::State& state) {
    PuertoNulo puerto;
    const auto motor = MotorCon(puerto, DibujoMillon());
    motor->Menu(ItemMenu::MNnetejar);
    Alternar(state, *motor, true);
}

void H4_RehacerLimpiarTodoMillon(benchmark::State& state) {
    PuertoNulo puerto;
    const auto motor = MotorCon(puerto, DibujoMillon());
    motor->Menu(ItemMenu::MNnetejar);
    motor->Menu(ItemMenu::MNDeshacer);
    Alternar(state, *motor, false);
}

TRAZALIA_BANCO(H1_DeshacerTraslacionW1);
TRAZALIA_BANCO(H2_RehacerTraslacionW1);
TRAZALIA_BANCO(H5_DeshacerPuntoW1);
TRAZALIA_BANCO(H3_DeshacerLimpiarTodoMillon);
// Redo of a clear takes microseconds while the untimed undo between rounds redraws a million
// shapes: left to choose its own count the library would run for hours to fill its minimum time.
TRAZALIA_BANCO(H4_RehacerLimpiarTodoMillon)->Iterations(10);

} // namespace
} // namespace trazalia::banco
