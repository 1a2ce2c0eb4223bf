#include "transforms/rotar.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/aplicar.h"

#include <cmath>

namespace trazalia {

using E = EstadoComando;

namespace {

//! The program's own value of pi, for degrees to radians.
constexpr double Pi = 3.14159265;

//! The offset (dx, dy) turned by a whole number of degrees. Quarter turns are exact, so
//! whole offsets stay whole; any other angle turns by its exact value, with no rounding
//! before the result.
PuntoMundo Girar(double dx, double dy, int grados) {
    const int vuelta = ((grados % 360) + 360) % 360;
    switch (vuelta) {
    case 0: return {dx, dy};
    case 90: return {-dy, dx};
    case 180: return {-dx, -dy};
    case 270: return {dy, -dx};
    default: break;
    }
    const double rad = vuelta * Pi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    return {dx * c - dy * s, dx * s + dy * c};
}

//! Turns (x, y) about (cx, cy) by `grados`; the offsets before and after the turn are
//! 16-bit values, rounded half to even.
std::optional<PuntoMundo> RotarPunto(double cx, double cy, int grados, std::int16_t x,
                                     std::int16_t y) {
    const auto dx = A16(x - cx), dy = A16(y - cy);
    if (!dx || !dy) return std::nullopt;
    const PuntoMundo girado = Girar(*dx, *dy, grados);
    const auto ox = A16(girado.x), oy = A16(girado.y);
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
