// The trace lines: their exact layout for each kind of shape.

#include "script/traza_json.h"

#include "canvas/traza.h"

#include <gtest/gtest.h>

namespace trazalia::guion {
namespace {

TEST(TrazaJson, UnTipoSinPasosSeEscribeTalComoEsta) {
    // A kind read from a file can hold anything; it draws nothing, so it has no steps.
    EXPECT_EQ(TrazaJson(7, "q\"\xff", Traza{}),
              "{\"traza\": 7, \"tipo\": \"q\\\"\u00ff\", \"pasos\": []}");
}

TEST(TrazaJson, LaLineaDaSuPixelYElTerminoNuloAlEmpezar) {
    Figura f;
    f.FiguraTipo = "l";
    f.FiguraPosXf = 1;
    f.FiguraPosYf = -3;
    EXPECT_EQ(TrazaJson(1, "l", Trazar(f, 0, 0, 1, 1)),
              R"({"traza": 1, "tipo": "l", "pasos": [)"
              R"({"x": 0, "y": 0, "e": null, "pixeles": [[0, 0]]}, )"
              R"({"x": 0, "y": 1, "e": -1, "pixeles": [[0, 1]]}, )"
              R"({"x": 1, "y": 2, "e": 1, "pixeles": [[1, 2]]}, )"
              R"({"x": 1, "y": 3, "e": -3, "pixeles": [[1, 3]]}]})");
}

} // namespace
} // namespace trazalia::guion
