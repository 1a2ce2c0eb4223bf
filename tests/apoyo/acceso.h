#pragma once
// The engine's seams that only tests reach: a mark painted over the canvas, the canvas taken as
// out of date, and whether it still shows what a full redraw would paint. The front ends never
// call them; the engine keeps them off its public face and lets this class in.

#include "commands/motor.h"

#include <cstdint>

namespace trazalia {

class AccesoPruebas {
public:
    static void OlvidarLienzo(Motor& m) { m.OlvidarLienzo(); }
    static void PintarEncima(Motor& m, int x, int y, std::int32_t color) {
        m.PintarEncima(x, y, color);
    }
    [[nodiscard]] static bool LienzoAlDia(const Motor& m) { return m.LienzoAlDia(); }
};

} // namespace trazalia
