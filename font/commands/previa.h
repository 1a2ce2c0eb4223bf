#pragma once
//! What a view may draw over the canvas while a command waits for its next point: a question
//! to the engine that changes nothing in it (Motor::Previsualizar).

#include <cstdint>

namespace trazalia {

class Motor;

enum class FormaPrevia : std::uint8_t { Ninguna, Linia, Circulo, Rectangulo };

//! In canvas pixels: a line from (x1, y1) to (x2, y2), a circle of centre (x1, y1) and radius
//! `radio`, or the rectangle with opposite corners (x1, y1) and (x2, y2).
struct VistaPrevia {
    FormaPrevia forma = FormaPrevia::Ninguna;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radio = 0;
};

//! The line from the world point (x, y) to the pointer at canvas pixel (px, py).
[[nodiscard]] VistaPrevia PreviaLinia(const Motor& m, double x, double y, double px, double py);
//! The circle of centre (x, y) in the world with the radius that a press at (px, py) would give.
[[nodiscard]] VistaPrevia PreviaCirculo(const Motor& m, double x, double y, double px, double py);
//! The selecting window from the corner (x, y) in the world to the pointer at (px, py).
[[nodiscard]] VistaPrevia PreviaVentana(const Motor& m, double x, double y, double px, double py);

} // namespace trazalia
