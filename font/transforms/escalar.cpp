/*
 * Scales one shape in place: a line's end about its start, and a circle's radius by fx. Points and
 * other kinds are left as they are.
 */
#include "transforms/escalar.h"

#include "shapes/numeros.h"

namespace trazalia {

bool EscalarFigura(Figura& f, double fx, double fy) {
    switch (f.Tipo()) {
    case TipoFigura::Linia: {
        const auto dx = A16(double(f.FiguraPosXf) - f.FiguraPosXi);
        const auto dy = A16(double(f.FiguraPosYf) - f.FiguraPosYi);
        if (!dx || !dy) return false;
        const auto xf = A16(f.FiguraPosXi + fx * *dx);
        const auto yf = A16(f.FiguraPosYi + fy * *dy);
        if (!xf || !yf) return false;
        f.FiguraPosXf = *xf;
        f.FiguraPosYf = *yf;
        return true;
    }
    case TipoFigura::Circulo: {
        // A radius of 3 scaled by 2.5 gives 7.5, which rounds half to even to 8.
        const auto radio = A16(fx * f.FiguraRadio);
        if (!radio) return false;
        f.FiguraRadio = *radio;
        return true;
    }
    case TipoFigura::Punto:
    case TipoFigura::Otro:
        break;
    }
    return true;
}

} // namespace trazalia
