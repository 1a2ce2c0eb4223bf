// The trace and compare lines: their exact layout for each kind of shape and algorithm, and the
// mapping of world pixels to the canvas.

#include "script/traza_json.h"

#include "apoyo/formas.h"
#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/traza.h"

#include <gtest/gtest.h>

namespace trazalia::guion {
namespace {

TEST(TrazaJson, UnTipoSinPasosSeEscribeTalComoEsta) {
    // A kind read from a file can hold anything; it draws nothing, so it has no steps.
    EXPECT_EQ(TrazaJson(7, "q\"\xff", Traza{}, Origen()),
              "{\"traza\": 7, \"tipo\": \"q\\\"\u00ff\", \"pasos\": []}");
}

TEST(TrazaJson, LaLineaDaSuPixelYElTerminoNuloAlEmpezar) {
    Figura f;
    f.FiguraTipo = "l";
    f.FiguraPosXf = 1;
    f.FiguraPosYf = -3;
    EXPECT_EQ(TrazaJson(1, "l", Trazar(f, Origen(0, 0, 1, 1)), Origen(0, 0, 1, 1)),
              R"({"traza": 1, "tipo": "l", "pasos": [)"
              R"({"x": 0, "y": 0, "e": null, "pixeles": [[0, 0]], "mundo": [[0, 0]]}, )"
              R"({"x": 0, "y": 1, "e": -1, "pixeles": [[0, 1]], "mundo": [[0, -1]]}, )"
              R"({"x": 1, "y": 2, "e": 1, "pixeles": [[1, 2]], "mundo": [[1, -2]]}, )"
              R"({"x": 1, "y": 3, "e": -3, "pixeles": [[1, 3]], "mundo": [[1, -3]]}]})");
}

TEST(TrazaJson, CadaPasoDaSusPixelesTambienEnElMundo) {
    // World pixel (x, y) is canvas pixel (20 + x, 15 − y): the point (2, 3) and its four arms,
    // right, left, up and down, as the learner gives them.
    const Origen origen(20, 15, 40, 30);
    EXPECT_EQ(TrazaJson(4, "p", Trazar(FiguraDePrueba("p", 2, 3), origen), origen),
              R"({"traza": 4, "tipo": "p", "pasos": [)"
              R"({"pixeles": [[22, 12]], "mundo": [[2, 3]]}, )"
              R"({"pixeles": [[23, 12]], "mundo": [[3, 3]]}, )"
              R"({"pixeles": [[21, 12]], "mundo": [[1, 3]]}, )"
              R"({"pixeles": [[22, 11]], "mundo": [[2, 4]]}, )"
              R"({"pixeles": [[22, 13]], "mundo": [[2, 2]]}]})");
}

TEST(RecorridoJson, ValoresDelMundoPixelesDelLienzoEIntensidades) {
    // World pixel (x, y) is canvas pixel (10 + x, 20 − y). The line crosses column 1 a third of
    // a row up: the running value is the world's own, the pixels the canvas's.
    const Figura f = FiguraDePrueba("l", 0, 0, 3, 1);
    EXPECT_EQ(
        RecorridoJson(2, "l", Recorrer(FichaWu, f), {10, 20}),
        R"({"traza": 2, "tipo": "l", "pasos": [)"
        R"({"x": 0, "y": 0, "pixeles": [[10, 20]], "mundo": [[0, 0]], "intensidad": [0.5]}, )"
        R"({"x": 1, "y": 0.3333333333333333, "pixeles": [[11, 20], [11, 19]], )"
        R"("mundo": [[1, 0], [1, 1]], )"
        R"("intensidad": [0.6666666666666666, 0.3333333333333333]}, )"
        R"({"x": 2, "y": 0.6666666666666666, "pixeles": [[12, 20], [12, 19]], )"
        R"("mundo": [[2, 0], [2, 1]], )"
        R"("intensidad": [0.3333333333333333, 0.6666666666666666]}, )"
        R"({"x": 3, "y": 1, "pixeles": [[13, 19]], "mundo": [[3, 1]], "intensidad": [0.5]}]})");
    // Full colour everywhere: no intensities. A corner lights three pixels in one step; the
    // first step has no value, written null like the program's own first step.
    EXPECT_EQ(RecorridoJson(1, "l", Recorrer(FichaSupercubierta, FiguraDePrueba("l", 0, 0, -1, 1)),
                            {0, 0}),
              R"({"traza": 1, "tipo": "l", "pasos": [{"d": null, "pixeles": [[0, 0]], )"
              R"("mundo": [[0, 0]]}, )"
              R"({"d": 0, "pixeles": [[-1, 0], [0, -1], [-1, -1]], )"
              R"("mundo": [[-1, 0], [0, 1], [-1, 1]]}]})");
    // A negative radius has only the axis pixels, and no p; +v is up in the world, so the first
    // axis pixel lies left of the centre.
    EXPECT_EQ(RecorridoJson(3, "c", Recorrer(FichaPuntoMedio, FiguraDePrueba("c", 5, 5, 0, 0, -2)),
                            {0, 0}),
              R"({"traza": 3, "tipo": "c", "pasos": [{"u": 0, "v": -2, "p": null, )"
              R"("pixeles": [[3, -5], [7, -5], [5, -3], [5, -7]], )"
              R"("mundo": [[3, 5], [7, 5], [5, 3], [5, 7]]}]})");
}

TEST(ComparacionJson, CuentasYPixelesDelLienzoEnOrdenDeLectura) {
    // World pixel (x, y) is canvas pixel (100 + x, 50 − y). The supercover's three extra pixels
    // of (0,0)-(8,3), world (7,2), (1,1) and (4,1): the top row first, each row from the left.
    const Figura larga = FiguraDePrueba("l", 0, 0, 8, 3);
    EXPECT_EQ(ComparacionJson(
                  6, "supercubierta",
                  Comparar(larga, RecorridoPropio(larga), Recorrer(FichaSupercubierta, larga)),
                  {100, 50}),
              R"({"figura": 6, "con": "supercubierta", "propios": 9, "otros": 12, )"
              R"("solo_propios": [], "solo_otros": [[107, 48], [101, 49], [104, 49]], )"
              R"("mundo": {"solo_propios": [], "solo_otros": [[7, 2], [1, 1], [4, 1]]}})");
    // The exact half of (0,0)-(2,1): the program goes up to world (1,1), the DDA stays at (1,0).
    const Figura corta = FiguraDePrueba("l", 0, 0, 2, 1);
    EXPECT_EQ(
        ComparacionJson(1, "dda",
                        Comparar(corta, RecorridoPropio(corta), Recorrer(FichaDda, corta)), {0, 0}),
        R"({"figura": 1, "con": "dda", "propios": 3, "otros": 3, "solo_propios": [[1, -1]], )"
        R"("solo_otros": [[1, 0]], "mundo": {"solo_propios": [[1, 1]], "solo_otros": [[1, 0]]}})");
}

} // namespace
} // namespace trazalia::guion
