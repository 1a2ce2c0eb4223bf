/*
 * Builds the point map that shifts every defining point by (dx, dy).
 */
#include "transforms/traslacion.h"

namespace trazalia {

MapaPunto Desplazamiento(double dx, double dy) {
    return [dx, dy](std::int16_t x, std::int16_t y) {
        return std::optional<PuntoMundo>(PuntoMundo{x + dx, y + dy});
    };
}

} // namespace trazalia
