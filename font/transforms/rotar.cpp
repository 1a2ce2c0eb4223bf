#include "transforms/rotar.h"

#include "shapes/numeros.h"

#include <cmath>

namespace trazalia {

namespace {

//! The program's own value of pi, used both ways between degrees and radians.
constexpr double Pi = 3.14159265;

} // namespace

//! The point is turned through its polar angle, which is rounded to whole degrees after the
//! turn is added.
std::optional<PuntoMundo> RotarPunto(double cx, double cy, int grados, std::int16_t x,
                                     std::int16_t y) {
    const auto dx16 = A16(x - cx), dy16 = A16(y - cy);
    if (!dx16 || !dy16) return std::nullopt;
    const double dx = *dx16, dy = *dy16;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double b = dx == 0 ? 90.0 : std::fabs(std::atan(dy / dx)) * 180 / Pi;
    double theta;
    if (dx < 0 && dy < 0)
        theta = 180 + b;
    else if (dy < 0)
        theta = 270 + (90 - b);
    else if (dx < 0)
        theta = 90 + (90 - b);
    else
        theta = b;
    const double angulo = std::fmod(RedondearPar(theta + grados), 360.0);
    const double rad = angulo * Pi / 180;
    const auto ox = A16(r * std::cos(rad)), oy = A16(r * std::sin(rad));
    if (!ox || !oy) return std::nullopt;
    return PuntoMundo{cx + *ox, cy + *oy};
}

MapaPunto Rotacion(double cx, double cy, int grados) {
    return [cx, cy, grados](std::int16_t x, std::int16_t y) {
        return RotarPunto(cx, cy, grados, x, y);
    };
}

} // namespace trazalia
