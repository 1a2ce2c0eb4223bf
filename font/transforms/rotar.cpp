#include "transforms/rotar.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/aplicar.h"

#include <cmath>

namespace trazalia {

using E = EstadoComando;

namespace {

//! The program's own value of pi, used both ways between degrees and radians.
constexpr double Pi = 3.14159265;

//! Turns (x, y) about (cx, cy) through its polar angle, which is rounded to whole degrees
//! after the turn is added.
std::optional<PuntoMundo> RotarPunto(double cx, double cy, int grados, std::int16_t x,
                                     std::int16_t y) {
    const auto dx16 = A16(x - cx), dy16 = A16(y - cy);
    if (!dx16 || !dy16) return std::nullopt;
    const double dx = *dx16, dy = *dy16;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double b = dx == 0 ? 90.0 : std::fabs(std::atan(dy / dx)) * 180 / Pi;
    double theta;
    if (dx < 0 && dy < 0) theta = 180 + b;
    else if (dy < 0) theta = 270 + (90 - b);
    else if (dx < 0) theta = 90 + (90 - b);
    else theta = b;
    const double angulo = std::fmod(RedondearPar(theta + grados), 360.0);
    const double rad = angulo * Pi / 180;
    const auto ox = A16(r * std::cos(rad)), oy = A16(r * std::sin(rad));
    if (!ox || !oy) return std::nullopt;
    return PuntoMundo{cx + *ox, cy + *oy};
}

} // namespace

void PasoRotar(Motor& m) {
    switch (m.Estado) {
    case E::RotEspera: m.EscribirConsola(texto::PromptFigura); break;
    case E::RotCentro: m.EscribirConsola(texto::PromptRotacion); break;
    case E::RotGrados: m.EscribirConsola(texto::PromptGradosRotacion); break;
    case E::RotFin:
        m.RedibujarCambios();
        m.Estado = E::Reposo;
        break;
    default: break;
    }
    m.EnfocarConsola();
}

namespace {

void Centro(Motor& m, double x, double y) {
    m.Xi = x;
    m.Yi = y;
    m.EcoConsola(" -> Rotacion en(" + TextoPar(x, y) + ")");
    m.Estado = E::RotGrados;
    PasoRotar(m);
}

} // namespace

void RotarPress(Motor& m, double px, double py) {
    if (m.Estado == E::RotCentro) Centro(m, m.MundoX(px), m.MundoY(py));
}

bool RotarEntrada(Motor& m, const EntradaConsola& e) {
    const auto t = e.TipoEntrada;
    switch (m.Estado) {
    case E::RotCentro:
        // A relative centre is taken as absolute coordinates, like a typed point.
        if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Cop) return false;
        Centro(m, e.ValorX, e.ValorY);
        return true;
    case E::RotGrados: {
        if (t != TipoDeEntrada::Num) return false;
        const double cx = m.Xi, cy = m.Yi;
        const int grados = m.Num;
        const MapaPunto girar = [cx, cy, grados](std::int16_t x, std::int16_t y) {
            return RotarPunto(cx, cy, grados, x, y);
        };
        if (!AplicarASeleccion(m, [&girar](Figura& f) { return MapearFigura(f, girar); }))
            return true;
        m.TextoEstado("");
        m.EcoConsola(" -> " + TextoEntero(grados % 360) + " grados");
        m.Estado = E::RotFin;
        PasoRotar(m);
        return true;
    }
    default: return false;
    }
}

} // namespace trazalia
