// W4: one interactive step on the W1 drawing through the engine: a selection window that
// catches about 1,000 shapes, then a typed translation of them, each with its redraw.
// W5: 100,000 typed lines of mixed kinds through Motor::Teclear, the log upkeep included.

#include "comun.h"
#include "dibujos.h"

#include "canvas/origen.h"
#include "commands/motor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace trazalia::banco {
namespace {

//! The window test of the selecting commands, for the window (x0, y0) .. (x1, y1) in world units.
struct Ventana {
    double x0, y0, x1, y1;
};

bool Dentro(const Figura& f, const Ventana& v) {
    switch (f.Tipo()) {
    case TipoFigura::Punto:
        return f.FiguraPosXi > v.x0 && f.FiguraPosXi < v.x1 && f.FiguraPosYi > v.y0 &&
               f.FiguraPosYi < v.y1;
    case TipoFigura::Linia:
        return f.FiguraPosXi > v.x0 && f.FiguraPosXf < v.x1 && f.FiguraPosYi > v.y0 &&
               f.FiguraPosYf < v.y1;
    case TipoFigura::Circulo:
        return f.FiguraPosXi - f.FiguraRadio > v.x0 && f.FiguraPosXi + f.FiguraRadio < v.x1 &&
               f.FiguraPosYi - f.FiguraRadio > v.y0 && f.FiguraPosYi + f.FiguraRadio < v.y1;
    case TipoFigura::Otro:
        return false;
    }
    return false;
}

//! A window with the canvas's proportions and half height b, from just outside the bottom-left
//! corner of the canvas. A line counts when its start is right of and above the left and bottom
//! edges and its end left of and below the right and top edges, so a window at the centre would
//! catch a sixteenth of all lines however small it is; from the corner every kind is caught in
//! proportion to the window's area. Corners in canvas pixels (origin at the canvas centre).
struct Esquinas {
    int px0, py0, px1, py1;
};
Esquinas EsquinasVentana(int b) {
    const int a = static_cast<int>(std::lround(b * static_cast<double>(AnchoLienzo) / AltoLienzo));
    return {-1, AltoLienzo, -1 + 2 * a, AltoLienzo - 2 * b};
}
Ventana VentanaMundo(int b) {
    const Esquinas e = EsquinasVentana(b);
    const Origen origen(AnchoLienzo / 2, AltoLienzo / 2);
    return {origen.MundoX(e.px0), origen.MundoY(e.py0), origen.MundoX(e.px1), origen.MundoY(e.py1)};
}

std::int64_t Contar(const figuras& dibujo, int b) {
    const Ventana v = VentanaMundo(b);
    std::int64_t dentro = 0;
    for (const FiguraPtr& f : dibujo)
        dentro += Dentro(*f, v) ? 1 : 0;
    return dentro;
}

//! The half height of the window that catches about `objetivo` shapes (the count only grows
//! with the window).
int MediaAlturaVentana(const figuras& dibujo, std::int64_t objetivo) {
    int lo = 1, hi = AltoLienzo / 2;
    while (lo < hi) {
        const int medio = (lo + hi) / 2;
        if (Contar(dibujo, medio) >= objetivo)
            hi = medio;
        else
            lo = medio + 1;
    }
    if (lo > 1 && objetivo - Contar(dibujo, lo - 1) < Contar(dibujo, lo) - objetivo) --lo;
    return lo;
}

void W4_SeleccionYTraslacion(benchmark::State& state) {
    PuertoNulo puerto;
    Motor motor(puerto);
    motor.Redimensionar(AnchoLienzo, AltoLienzo);
    std::vector<Figura> originales;
    for (const FiguraPtr& f : DibujoW1())
        originales.push_back(*f);
    motor.ReemplazarDibujo([&originales](figuras& lista) {
        for (const Figura& f : originales)
            lista.Add(std::make_shared<Figura>(f));
    });
    motor.Redibujar();
    static const int b = MediaAlturaVentana(DibujoW1(), 1000);
    state.counters["dentro"] = static_cast<double>(Contar(DibujoW1(), b));
    const Esquinas esquinas = EsquinasVentana(b);
    std::int32_t seleccionadas = 0;
    bool terminada = false;
    for (auto _ : state) {
        motor.Menu(ItemMenu::MNTraslacion);
        motor.Pulsar(esquinas.px0, esquinas.py0);
        motor.Soltar(esquinas.px1, esquinas.py1);
        seleccionadas = motor.Seleccion.Count();
        motor.Teclear("$5,$5");
        state.PauseTiming();
        terminada = motor.Estado == EnReposo;
        if (!terminada) motor.Anular();
        const auto n = std::min<std::size_t>(originales.size(),
                                             static_cast<std::size_t>(motor.ListaFiguras.Count()));
        for (std::size_t i = 0; i < n; ++i)
            *motor.ListaFiguras.Item(static_cast<std::int32_t>(i + 1)) = originales[i];
        state.ResumeTiming();
    }
    state.counters["seleccionadas"] = seleccionadas;
    state.counters["terminada"] = terminada ? 1 : 0;
}

//! A third each: points for the point command, well-formed values of a kind it does not take,
//! and malformed lines.
std::vector<std::string> LineasTecleadas(int cantidad) {
    const char* const otrosTipos[] = {"45º", "X", "12", "$5,$5"};
    const char* const malformadas[] = {"abc", "1,,2", "10;20", "5,", "--3,4", "1e5,2"};
    std::vector<std::string> lineas;
    lineas.reserve(static_cast<std::size_t>(cantidad));
    for (int i = 0; i < cantidad; ++i) {
        switch (i % 3) {
        case 0:
            lineas.push_back(std::to_string(i % 801 - 400) + "," + std::to_string(i % 501 - 250));
            break;
        case 1:
            lineas.emplace_back(otrosTipos[(i / 3) % 4]);
            break;
        default:
            lineas.emplace_back(malformadas[(i / 3) % 6]);
            break;
        }
    }
    return lineas;
}

void W5_Teclear(benchmark::State& state) {
    static const std::vector<std::string> lineas = LineasTecleadas(100'000);
    PuertoNulo puerto;
    std::size_t figurasHechas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto motor = std::make_unique<Motor>(puerto);
        motor->Redimensionar(AnchoLienzo, AltoLienzo);
        motor->Menu(ItemMenu::MNPunto);
        state.ResumeTiming();
        for (const std::string& linea : lineas)
            motor->Teclear(linea);
        state.PauseTiming();
        figurasHechas = static_cast<std::size_t>(motor->ListaFiguras.Count());
        motor.reset();
        state.ResumeTiming();
    }
    state.counters["lineas"] = static_cast<double>(lineas.size());
    state.counters["figuras"] = static_cast<double>(figurasHechas);
}

TRAZALIA_BANCO(W4_SeleccionYTraslacion)->MinTime(1.0);
TRAZALIA_BANCO(W5_Teclear)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
