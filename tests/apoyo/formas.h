#pragma once
//! Shapes for test drawings, built directly.

#include "shapes/figura.h"

#include <cstdint>
#include <memory>

namespace trazalia {

//! A shape by value; white, as created shapes are, unless a colour is given.
inline Figura FiguraDePrueba(const char* tipo, int xi, int yi, int xf = 0, int yf = 0,
                             int radio = 0, std::int32_t color = ColorBlanco) {
    Figura f;
    f.FiguraTipo = tipo;
    f.FiguraPosXi = static_cast<std::int16_t>(xi);
    f.FiguraPosYi = static_cast<std::int16_t>(yi);
    f.FiguraPosXf = static_cast<std::int16_t>(xf);
    f.FiguraPosYf = static_cast<std::int16_t>(yf);
    f.FiguraRadio = static_cast<std::int16_t>(radio);
    f.FiguraColor = color;
    return f;
}

//! The same shape as a new object for a list.
inline FiguraPtr NuevaFigura(const char* tipo, int xi, int yi, int xf = 0, int yf = 0,
                             int radio = 0, std::int32_t color = ColorBlanco) {
    return std::make_shared<Figura>(FiguraDePrueba(tipo, xi, yi, xf, yf, radio, color));
}

} // namespace trazalia
