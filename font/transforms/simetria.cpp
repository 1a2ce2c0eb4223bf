/*
 * Builds point maps for a half turn about a given centre and for mirrors in the coordinate axes.
 */
#include "transforms/simetria.h"

namespace trazalia {

MapaPunto SimetriaCentral(double cx, double cy) {
    return [cx, cy](std::int16_t x, std::int16_t y) {
        // With centre (1, 2), the point (4, 5) goes to (-2, -1).
        return std::optional<PuntoMundo>(PuntoMundo{cx - (x - cx), cy - (y - cy)});
    };
}

MapaPunto SimetriaEje(bool enX, bool enY) {
    const double sx = enX ? 1 : -1, sy = enY ? 1 : -1;
    return [sx, sy](std::int16_t x, std::int16_t y) {
        return std::optional<PuntoMundo>(PuntoMundo{sx * x, sy * y});
    };
}

} // namespace trazalia
