#pragma once
//! What the commands that create shapes (point, line, circle) share.

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/figura.h"
#include "shapes/numeros.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace trazalia::creacion {

struct Punto16 {
    std::int16_t x, y;
};

//! The point given by a press or by typed coordinates, unrounded: the echo shows it so.
struct PuntoDado {
    double x, y;
};

//! A world point that must go into shape fields; nothing when it does not fit 16 bits.
[[nodiscard]] inline std::optional<Punto16> A16(double x, double y) {
    const auto px = trazalia::A16(x), py = trazalia::A16(y);
    if (!px || !py) return std::nullopt;
    return Punto16{*px, *py};
}

[[nodiscard]] inline std::string EcoPunto(double x, double y) {
    return " -> (" + TextoNumero(x) + "," + TextoNumero(y) + ")";
}

//! A new white shape of kind `tipo` placed at p; every other field at its default.
[[nodiscard]] inline FiguraPtr Nueva(const char* tipo, Punto16 p) {
    auto f = std::make_shared<Figura>();
    f->FiguraTipo = tipo;
    f->FiguraPosXi = p.x;
    f->FiguraPosYi = p.y;
    f->FiguraColor = ColorBlanco;
    return f;
}

//! The point of a typed coordinate pair.
[[nodiscard]] inline PuntoDado Tecleado(const EntradaConsola& e) {
    return {static_cast<double>(e.ValorX), static_cast<double>(e.ValorY)};
}

//! The world point under a press at canvas position (px, py).
[[nodiscard]] inline PuntoDado Pulsado(const Motor& m, double px, double py) {
    return {m.MundoX(px), m.MundoY(py)};
}

//! Places a shape of kind `tipo` at the given point and echoes the point: finished (a point) or
//! begun, waiting for its end or radius (Motor::EmpezarFigura). Nothing, and "Valores fuera de
//! rango" with the step's prompt again, when the point does not fit the shape's fields.
inline FiguraPtr Colocar(Motor& m, const char* tipo, PuntoDado dado, bool terminada) {
    const auto p = A16(dado.x, dado.y);
    if (!p) {
        m.Rechazar(texto::FueraDeRango);
        return nullptr;
    }
    FiguraPtr f = Nueva(tipo, *p);
    if (terminada)
        m.AnadirFigura(f);
    else
        m.EmpezarFigura(f);
    m.EcoConsola(EcoPunto(dado.x, dado.y));
    return f;
}

} // namespace trazalia::creacion
