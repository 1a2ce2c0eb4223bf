#include "transforms/rotar.h"

#include "shapes/numeros.h"

#include <cmath>

namespace trazalia {

namespace {

//! The program's own value of pi, for degrees to radians.
constexpr double Pi = 3.14159265;

//! The offset (dx, dy) turned by a whole number of degrees. Quarter turns are exact, so
//! whole offsets stay whole; any other angle turns by its exact value, with no rounding
//! before the result.
PuntoMundo Girar(double dx, double dy, int grados) {
    const int vuelta = ((grados % 360) + 360) % 360;
    switch (vuelta) {
    case 0:
        return {dx, dy};
    case 90:
        return {-dy, dx};
    case 180:
        return {-dx, -dy};
    case 270:
        return {dy, -dx};
    default:
        break;
    }
    const double rad = vuelta * Pi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    return {dx * c - dy * s, dx * s + dy * c};
}

} // namespace

//! The offsets before and after the turn are 16-bit values, rounded half to even.
std::optional<PuntoMundo> RotarPunto(double cx, double cy, int grados, std::int16_t x,
                                     std::int16_t y) {
    const auto dx = A16(x - cx), dy = A16(y - cy);
    if (!dx || !dy) return std::nullopt;
    const PuntoMundo girado = Girar(*dx, *dy, grados);
    const auto ox = A16(girado.x), oy = A16(girado.y);
    if (!ox || !oy) return std::nullopt;
    return PuntoMundo{cx + *ox, cy + *oy};
}

MapaPunto Rotacion(double cx, double cy, int grados) {
    return [cx, cy, grados](std::int16_t x, std::int16_t y) {
        return RotarPunto(cx, cy, grados, x, y);
    };
}

} // namespace trazalia
