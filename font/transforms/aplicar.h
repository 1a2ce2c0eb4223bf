#pragma once
//! Changes to the selected shapes that happen for all of them or for none.

#include "shapes/figura.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace trazalia {

class Motor;

//! A world position before it is rounded into shape fields.
struct PuntoMundo {
    double x, y;
};

//! A change of one shape, made on a working copy; false when a new value does not fit its field.
using CambioFigura = std::function<bool(Figura&)>;

//! The new place of one defining point of a shape; nothing when it cannot be computed within
//! the 16-bit range.
using MapaPunto = std::function<std::optional<PuntoMundo>(std::int16_t x, std::int16_t y)>;

//! Applies `cambio` to every entry of Seleccion, first to last; a shape held twice is changed
//! twice, in order. Only when every result fits are the shapes stored, made white and the
//! selection emptied. Otherwise no shape changes, the selection stays as it is and the console
//! says "Valores fuera de rango". True when applied.
[[nodiscard]] bool AplicarASeleccion(Motor& m, const CambioFigura& cambio);

//! Moves the points that place a shape (a point, both ends of a line, a circle's centre) with
//! `mapa`, each new coordinate rounded half to even. The radius and other kinds stay. False
//! when a point cannot be mapped or does not fit; the shape may then be partly changed, so
//! call it on a working copy.
[[nodiscard]] bool MapearFigura(Figura& f, const MapaPunto& mapa);

//! "x,y" in plain decimal, for the echoes.
[[nodiscard]] std::string TextoPar(double x, double y);

} // namespace trazalia
