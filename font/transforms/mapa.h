#pragma once
//! Moving the defining points of a shape: the geometry shared by every transformation.

#include "shapes/figura.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace trazalia {

//! A world position before it is rounded into shape fields.
struct PuntoMundo {
    double x, y;
};

//! The new place of one defining point of a shape; nothing when it cannot be computed within
//! the 16-bit range.
using MapaPunto = std::function<std::optional<PuntoMundo>(std::int16_t x, std::int16_t y)>;

//! Moves the points that place a shape (a point, both ends of a line, a circle's centre) with
//! `mapa`, each new coordinate rounded half to even. The radius and other kinds stay. False
//! when a point cannot be mapped or does not fit; the shape may then be partly changed, so
//! call it on a working copy.
[[nodiscard]] bool MapearFigura(Figura& f, const MapaPunto& mapa);

} // namespace trazalia
