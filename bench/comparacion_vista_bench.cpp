// C2: the comparison in the trace dock, as a person meets it on a 1920 x 1080 canvas. Choosing
// the other algorithm for the largest circle (radius 32767) and for the longest line a canvas
// holds (corner to corner of 16384 x 16384): both walks, the sets, the measures, the table and
// the whole view painted again with the overlay. Then stepping at 16x with the why view and the
// overlay on, by the program's player and by the other walk's: the time of a step and its repaint,
// and the screen pixels it repaints against those of the whole view.

#include "comun.h"
#include "vista_dock.h"

#include "windows/aprendizaje/docktraza.h"
#include "windows/aprendizaje/partecomparacion.h"

#include <QApplication>
#include <QPaintEvent>

#include <memory>

namespace trazalia::banco {
namespace {

//! Counts the screen pixels the panel repaints.
struct ContarRepintado : QObject {
    double pixeles = 0;
    int pinturas = 0;
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(evento)->region())
                pixeles += static_cast<double>(r.width()) * r.height();
            ++pinturas;
        }
        return false;
    }
};

//! The dock over one shape, the panel's repaints counted.
struct VistaComparada : VistaDock {
    explicit VistaComparada(const Figura& figura) : VistaDock(figura) {
        dock->Actualizar();
        panel->installEventFilter(&contar);
        QCoreApplication::processEvents();
    }
    void Ver(std::size_t paso) {
        dock->IrA(paso);
        dock->PasoAPaso().Centrar();
        QCoreApplication::processEvents();
    }
    ContarRepintado contar;
};

Figura Forma(const char* tipo, int x1, int y1, int x2, int y2, int radio) {
    Figura f;
    f.FiguraTipo = tipo;
    f.FiguraPosXi = static_cast<std::int16_t>(x1);
    f.FiguraPosYi = static_cast<std::int16_t>(y1);
    f.FiguraPosXf = static_cast<std::int16_t>(x2);
    f.FiguraPosYf = static_cast<std::int16_t>(y2);
    f.FiguraRadio = static_cast<std::int16_t>(radio);
    f.FiguraColor = ColorBlanco;
    return f;
}

// The largest radius a shape holds, its lowest arc across the canvas; the longest line of the
// largest canvas, corner to corner.
const Figura circuloMayor = Forma("c", 0, 32267, 0, 0, 32767);
const Figura lineaMayor = Forma("l", -8192, -8191, 8191, 8192, 0);

//! One view per kind of shape for the whole run, never taken down: a window destroyed before
//! the end leaves Qt's per-thread state to the exit, where the trace's own view (T2) then
//! fails to go.
VistaComparada& Vista(const Figura& figura) {
    static auto* circulo = new VistaComparada(circuloMayor);
    static auto* linea = new VistaComparada(lineaMayor);
    return figura.Tipo() == TipoFigura::Linia ? *linea : *circulo;
}

//! The first of the steps watched: where the shape crosses the canvas (the line, at its middle,
//! crosses the origin).
std::size_t Desde(const Figura& figura) {
    return figura.Tipo() == TipoFigura::Linia ? 8192 : 100;
}

void C2_ElegirComparacion(benchmark::State& state, const Figura& figura, const char* clave) {
    VistaComparada& v = Vista(figura);
    v.Ver(Desde(figura));
    ParteComparacion& parte = v.dock->Comparacion();
    std::size_t pixeles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        parte.Comparar(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        parte.Comparar(QString::fromUtf8(clave));
        QCoreApplication::processEvents();
        pixeles = parte.Datos()->propio.pixeles.size() + parte.Datos()->otro.pixeles.size();
    }
    state.counters["pixeles"] = static_cast<double>(pixeles);
}

//! Steps forty steps on and back, by the program's player or by the other walk's, and says
//! how much of the view each step repaints.
void C2_Paso(benchmark::State& state, const Figura& figura, const char* clave, bool otro) {
    const std::size_t desde = Desde(figura);
    VistaComparada& v = Vista(figura);
    v.Ver(desde);
    ParteComparacion& parte = v.dock->Comparacion();
    parte.Comparar(QString::fromUtf8(clave));
    parte.IrA(desde);
    QCoreApplication::processEvents();
    v.contar.pixeles = 0;
    v.contar.pinturas = 0;
    std::size_t paso = desde;
    long pasos = 0;
    for (auto _ : state) {
        paso = paso >= desde + 40 ? desde : paso + 1;
        if (otro)
            parte.IrA(paso);
        else
            v.dock->IrA(paso);
        QCoreApplication::processEvents();
        ++pasos;
    }
    const double vista = static_cast<double>(v.panel->lente().AnchoVista()) *
                         static_cast<double>(v.panel->lente().AltoVista());
    state.counters["aumento"] = v.panel->lente().Aumento();
    state.counters["pixelesPorPaso"] = v.contar.pixeles / static_cast<double>(pasos);
    state.counters["partePorPaso"] = v.contar.pixeles / static_cast<double>(pasos) / vista;
    state.counters["pinturas"] = v.contar.pinturas;
}

void C2_RepintadoEntero(benchmark::State& state, const Figura& figura, const char* clave) {
    VistaComparada& v = Vista(figura);
    v.Ver(Desde(figura));
    v.dock->Comparacion().Comparar(QString::fromUtf8(clave));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        v.panel->update();
        QCoreApplication::processEvents();
    }
}

TRAZALIA_BANCO_CASO(C2_ElegirComparacion, circuloMayor_puntomedio, circuloMayor, "puntomedio");
TRAZALIA_BANCO_CASO(C2_ElegirComparacion, lineaMayor_dda, lineaMayor, "dda");
TRAZALIA_BANCO_CASO(C2_ElegirComparacion, lineaMayor_wu, lineaMayor, "wu");
TRAZALIA_BANCO_CASO(C2_ElegirComparacion, lineaMayor_supercubierta, lineaMayor, "supercubierta");
TRAZALIA_BANCO_CASO(C2_Paso, circuloMayor_propio, circuloMayor, "puntomedio", false)->MinTime(0.5);
TRAZALIA_BANCO_CASO(C2_Paso, circuloMayor_otro, circuloMayor, "puntomedio", true)->MinTime(0.5);
TRAZALIA_BANCO_CASO(C2_Paso, lineaMayor_propio, lineaMayor, "wu", false)->MinTime(0.5);
TRAZALIA_BANCO_CASO(C2_Paso, lineaMayor_otro, lineaMayor, "wu", true)->MinTime(0.5);
TRAZALIA_BANCO_CASO(C2_RepintadoEntero, circuloMayor_puntomedio, circuloMayor, "puntomedio")
    ->MinTime(0.5);
TRAZALIA_BANCO_CASO(C2_RepintadoEntero, lineaMayor_wu, lineaMayor, "wu")->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
