#include "commands/previa.h"

#include "commands/motor.h"
#include "shapes/numeros.h"

#include <cmath>

namespace trazalia {

namespace {

//! The view's pixels from the world point (x, y) to the pointer.
VistaPrevia Desde(const Motor& m, FormaPrevia forma, double x, double y, double px, double py) {
    VistaPrevia v;
    v.forma = forma;
    v.x1 = m.OrigenMundo().LienzoX(x);
    v.y1 = m.OrigenMundo().LienzoY(y);
    v.x2 = px;
    v.y2 = py;
    return v;
}

} // namespace

VistaPrevia PreviaLinia(const Motor& m, double x, double y, double px, double py) {
    return Desde(m, FormaPrevia::Linia, x, y, px, py);
}

VistaPrevia PreviaCirculo(const Motor& m, double x, double y, double px, double py) {
    VistaPrevia v = Desde(m, FormaPrevia::Circulo, x, y, px, py);
    // Rounded as the radius of a press there is.
    v.radio = RedondearPar(std::hypot(px - v.x1, py - v.y1));
    return v;
}

VistaPrevia PreviaVentana(const Motor& m, double x, double y, double px, double py) {
    return Desde(m, FormaPrevia::Rectangulo, x, y, px, py);
}

} // namespace trazalia
