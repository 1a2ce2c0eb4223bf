// The trace in words: the explanation of a step, the rows of the table and the CSV file.

#include "apoyo/formas.h"
#include "canvas/traza_texto.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

// Checks for a prefix: rfind starting at position 0 can only match at index 0, so a match anywhere
// else returns npos and fails the comparison.
bool Empieza(const std::string& s, const std::string& inicio) {
    return s.rfind(inicio, 0) == 0;
}
// The size check comes first because s.size() - fin.size() is unsigned and would wrap around if
// fin were longer than s.
bool Termina(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// Radius 10 at (100, 100) on a 200 x 200 canvas. The expected text puts the loop bound at cx + R /
// 1.4142, which is about 107.07, and it reports 8 steps, so the last step lies a little past 45
// degrees.
TEST(ExplicarPaso, Circulo) {
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 10), 100, 100, 200, 200);
    EXPECT_EQ(ExplicarPaso(t, 0),
              "Paso 0: antes del bucle se ponen los cuatro píxeles de los ejes, a R = 10 del "
              "centro (100, 100): (110, 100), (90, 100), (100, 110) y (100, 90). Después el "
              "bucle da 8 pasos, mientras x < cx + R / 1.4142: u va de 1 a 8, un poco más allá "
              "de los 45 grados.");
    // Step 4 works out d = 2·4² + (10 − 1)² + 10² − 2·10² = 13. Because d > 0, the expected choice
    // is the candidate one row nearer the centre, (4, 9).
    EXPECT_EQ(ExplicarPaso(t, 4),
              "Paso 4 de 8: d = 2·4² + (10 − 1)² + 10² − 2·10² = 32 + 81 + 100 − 200 = 13, la "
              "suma de los errores con signo de los dos candidatos: (4, 10), en la misma fila, y "
              "(4, 9), una fila más cerca del centro. Como d > 0, el de la misma fila se aleja "
              "más de la circunferencia: se elige (4, 9). Se ponen sus ocho píxeles simétricos.");
    // Only the start and the end of step 3 are pinned. There d = 18 + 81 + 100 − 200 = -1, which
    // is negative, so the same row (3, 10) is kept.
    EXPECT_TRUE(Empieza(ExplicarPaso(t, 3),
                        "Paso 3 de 8: d = 2·3² + (10 − 1)² + 10² − 2·10² = 18 + 81 + 100 − 200 = "
                        "-1, "));
    EXPECT_TRUE(Termina(ExplicarPaso(t, 3), "Como d < 0, el de la misma fila se aleja menos de la "
                                            "circunferencia: se elige (3, 10). Se ponen sus ocho "
                                            "píxeles simétricos."));
}

// The degenerate radii. With R 0 the loop takes no steps. With R -3 the axis pixels lie at cx + R
// = -2 and so on, and only (-2, 5) falls off the 10 x 10 canvas, which gives the count of 1.
TEST(ExplicarPaso, CirculoSinBucleYRecortado) {
    EXPECT_EQ(ExplicarPaso(Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 0), 5, 5, 10, 10), 0),
              "Paso 0: con radio 0 los cuatro píxeles de los ejes son el propio centro (5, 5), y "
              "el bucle no da ningún paso.");
    EXPECT_EQ(ExplicarPaso(Trazar(FiguraDePrueba("c", 0, 0, 0, 0, -3), 1, 5, 10, 10), 0),
              "Paso 0: el radio es negativo (R = -3): los cuatro píxeles de los ejes quedan a 3 "
              "del centro (1, 5), el primero a su izquierda: (-2, 5), (4, 5), (1, 2) y (1, 8). El "
              "bucle no da ningún paso, porque cx + R / 1.4142 queda a la izquierda de cx. 1 de "
              "ellos queda fuera del lienzo.");
    // Centre (1, 5), R 3: step 1 sets (-2, 6) and (-2, 4) off the canvas.
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 3), 1, 5, 10, 10);
    // Only the closing sentence is checked, and the off-canvas count must be 2.
    EXPECT_TRUE(Termina(ExplicarPaso(t, 1), "simétricos. 2 de ellos quedan fuera del lienzo."));
}

// Line from (20, -10) to (30, -18) with the origin at (0, 0): y is flipped, so the first pixel is
// (20, 10). The error term starts at e = 2·8 − 10 = 6 and then goes 6 → 2 → -2 → 14, adding 2·dy −
// 2·dx when e ≥ 0 and adding 2·dy when e < 0.
TEST(ExplicarPaso, Linea) {
    const Traza t = Trazar(FiguraDePrueba("l", 20, -10, 30, -18), 0, 0, 100, 100);
    EXPECT_EQ(ExplicarPaso(t, 0),
              "Paso 0 de 10: el píxel inicial (20, 10). dx = 10 y dy = 8: el eje largo es x, así "
              "que cada paso avanza uno en x, y también uno en y cuando el término de error no es "
              "negativo. El primer término es e = 2·dy − dx = 2·8 − 10 = 6.");
    EXPECT_EQ(ExplicarPaso(t, 1),
              "Paso 1 de 10: e = 6. Como e ≥ 0, se avanza en x y en y: (21, 11). El término pasa "
              "a e + 2·dy − 2·dx = 6 + 16 − 20 = 2.");
    EXPECT_EQ(ExplicarPaso(t, 3),
              "Paso 3 de 10: e = -2. Como e < 0, se avanza solo en x: (23, 12). El término pasa "
              "a e + 2·dy = -2 + 16 = 14.");
    EXPECT_EQ(ExplicarPaso(t, 10),
              "Paso 10 de 10: e = 10. Como e ≥ 0, se avanza en x y en y: (30, 18). Es el píxel "
              "final.");
    // Steep and leaving the canvas upwards: y is the longer side.
    const Traza empinada = Trazar(FiguraDePrueba("l", 0, 0, 1, 3), 0, 1, 10, 10);
    EXPECT_EQ(ExplicarPaso(empinada, 1),
              "Paso 1 de 3: e = -1. Como e < 0, se avanza solo en y: (0, 0). El término pasa a "
              "e + 2·dx = -1 + 2 = 1.");
    EXPECT_EQ(ExplicarPaso(empinada, 3),
              "Paso 3 de 3: e = -3. Como e < 0, se avanza solo en y: (1, -2). Queda fuera del "
              "lienzo: no cambia nada. Es el píxel final.");
    // A zero-length line gives 0 steps. y 2 under an origin y of 9 lands on row 7.
    EXPECT_EQ(ExplicarPaso(Trazar(FiguraDePrueba("l", 2, 2, 2, 2), 0, 9, 10, 10), 0),
              "Paso 0 de 0: la línea empieza y acaba en el píxel (2, 7), su único paso.");
}

// A point is traced as five pixels, in the order: itself, right, left, up, down. Those are the
// same labels the CSV uses.
TEST(ExplicarPaso, Punto) {
    const Traza t = Trazar(FiguraDePrueba("p", 0, 0), 0, 3, 10, 10);
    EXPECT_EQ(ExplicarPaso(t, 0), "Píxel 1 de 5: el píxel del propio punto, (0, 3). Un punto se "
                                  "pinta como una cruz de cinco píxeles.");
    EXPECT_EQ(ExplicarPaso(t, 2), "Píxel 3 de 5: el píxel de su izquierda, (-1, 3). Queda fuera "
                                  "del lienzo: no cambia nada.");
    EXPECT_EQ(ExplicarPaso(t, 4), "Píxel 5 de 5: el píxel de debajo, (0, 4).");
}

// The rows end in CRLF, and any cell holding spaces is quoted. Step 0 leaves d empty. For step 1,
// d = 2 + 1 + 4 − 8 = -1, so the same row is kept. For step 2, d = 8 + 1 + 4 − 8 = 5, so the row
// moves toward the centre and v becomes 1.
TEST(TablaCsv, CirculoConCabeceraYCeldasEntreComillas) {
    // Radius 2 at (1, 1) of a 10 x 10 canvas: the left and upper copies fall off it.
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 2), 1, 1, 10, 10);
    EXPECT_EQ(TablaCsv(t),
              "Paso,u,v,d,Elección,Fuera,Píxeles\r\n"
              "0,0,2,,ejes,2,\"(3, 1) (-1, 1) (1, 3) (1, -1)\"\r\n"
              "1,1,2,-1,misma fila,4,\"(2, 3) (2, -1) (0, 3) (0, -1) (3, 2) (3, 0) (-1, 2) "
              "(-1, 0)\"\r\n"
              "2,2,1,5,fila hacia el centro,4,\"(3, 2) (3, 0) (-1, 2) (-1, 0) (2, 3) (2, -1) "
              "(0, 3) (0, -1)\"\r\n");
}

// Line (0, 0) to (2, -1) on a 2 x 2 canvas. e starts at 2·1 − 2 = 0, so step 1 moves in both axes
// and e becomes -2. Step 2 then moves in x alone to (2, 1), where x 2 is off the canvas. An empty
// Fuera cell means no pixel is outside.
TEST(TablaCsv, LineaYPunto) {
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("l", 0, 0, 2, -1), 0, 0, 2, 2)),
              "Paso,x,y,e,Avance,Fuera\r\n"
              "0,0,0,,inicio,\r\n"
              "1,1,1,0,en x e y,\r\n"
              "2,2,1,-2,en x,1\r\n");
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("p", 0, 0), 5, 5, 10, 10)), "Paso,x,y,Píxel,Fuera\r\n"
                                                                         "1,5,5,el punto,\r\n"
                                                                         "2,6,5,derecha,\r\n"
                                                                         "3,4,5,izquierda,\r\n"
                                                                         "4,5,4,arriba,\r\n"
                                                                         "5,5,6,abajo,\r\n");
    // An unknown shape type yields only the header line.
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("q", 0, 0), 5, 5, 10, 10)), "Paso\r\n");
}

} // namespace
} // namespace trazalia
