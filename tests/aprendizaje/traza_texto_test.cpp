// The trace in words: the explanation of a step, the rows of the table and the CSV file, all in
// world coordinates whatever the canvas.

#include "apoyo/formas.h"
#include "aprendizaje/traza_texto.h"
#include "canvas/octantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trazalia {
namespace {

bool Empieza(const std::string& s, const std::string& inicio) {
    return s.rfind(inicio, 0) == 0;
}
// The size check comes first so that s.size() - fin.size() cannot wrap around when fin is longer
// than s.
bool Termina(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// Radius 10 centred on the world origin, drawn on a 200 x 200 canvas whose origin sits at pixel
// (100, 100), so every pixel stays on the canvas. The step texts must quote world coordinates.
TEST(ExplicarPaso, Circulo) {
    const Origen o{100, 100};
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 10), Origen(100, 100, 200, 200));
    EXPECT_EQ(ExplicarPaso(t, 0, o),
              "Paso 0: antes del bucle se ponen los cuatro píxeles de los ejes, a R = 10 del "
              "centro (0, 0): (10, 0), (-10, 0), (0, -10) y (0, 10). Después el "
              "bucle da 8 pasos, mientras x < cx + R / 1.4142: u va de 1 a 8, un poco más allá "
              "de los 45 grados.");
    // Worked step: 2·4² + 9² + 10² − 2·10² = 32 + 81 + 100 − 200 = 13. A positive d means the
    // candidate one row inward, (4, 9), is chosen.
    EXPECT_EQ(ExplicarPaso(t, 4, o),
              "Paso 4 de 8: d = 2·4² + (10 − 1)² + 10² − 2·10² = 32 + 81 + 100 − 200 = 13, la "
              "suma de los errores con signo de los dos candidatos: (4, 10), en la misma fila, y "
              "(4, 9), una fila más cerca del centro. Como d > 0, el de la misma fila se aleja "
              "más de la circunferencia: se elige (4, 9). Se ponen sus ocho píxeles simétricos.");
    // At step 3, d = 18 + 81 + 100 − 200 = −1, so the pixel stays on row 10. Only the start and
    // the end of the sentence are pinned down here.
    EXPECT_TRUE(Empieza(ExplicarPaso(t, 3, o),
                        "Paso 3 de 8: d = 2·3² + (10 − 1)² + 10² − 2·10² = 18 + 81 + 100 − 200 = "
                        "-1, "));
    EXPECT_TRUE(Termina(ExplicarPaso(t, 3, o),
                        "Como d < 0, el de la misma fila se aleja menos de la circunferencia: se "
                        "elige (3, 10). Se ponen sus ocho píxeles simétricos."));
}

TEST(CotaOctante, CitaElNumeroPorElQueDivideElRecorrido) {
    // The texts quote the bound with the very number the walk divides by.
    const std::string cota = CotaOctante();
    ASSERT_TRUE(Empieza(cota, "cx + R / ")) << cota;
    // substr(9) skips the nine characters of "cx + R / ". The parsed text must equal RaizDeDos
    // exactly, so the printed digits and the divisor cannot drift apart.
    EXPECT_EQ(std::stod(cota.substr(9)), RaizDeDos) << cota;
    EXPECT_EQ(cota, "cx + R / 1.4142");
}

// With radius 0, all four axis pixels collapse onto the centre. With a negative radius, the bound
// cx + R / 1.4142 lies left of cx, so the loop never runs. The first axis pixel, (-3, 0), lands at
// canvas x 1 − 3 = −2, which is the one pixel counted as off the canvas.
TEST(ExplicarPaso, CirculoSinBucleYRecortado) {
    EXPECT_EQ(
        ExplicarPaso(Trazar(FiguraDePrueba("c", 2, -1, 0, 0, 0), Origen(5, 5, 10, 10)), 0, {5, 5}),
        "Paso 0: con radio 0 los cuatro píxeles de los ejes son el propio centro (2, -1), y "
        "el bucle no da ningún paso.");
    EXPECT_EQ(
        ExplicarPaso(Trazar(FiguraDePrueba("c", 0, 0, 0, 0, -3), Origen(1, 5, 10, 10)), 0, {1, 5}),
        "Paso 0: el radio es negativo (R = -3): los cuatro píxeles de los ejes quedan a 3 "
        "del centro (0, 0), el primero a su izquierda: (-3, 0), (3, 0), (0, 3) y (0, -3). El "
        "bucle no da ningún paso, porque cx + R / 1.4142 queda a la izquierda de cx. 1 de "
        "ellos queda fuera del lienzo.");
    // Centre at canvas pixel (1, 5), R 3: step 1 sets (-2, 6) and (-2, 4) off the canvas.
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 3), Origen(1, 5, 10, 10));
    // Only the suffix is checked: the count of mirrored pixels that fall off the canvas at step 1.
    EXPECT_TRUE(
        Termina(ExplicarPaso(t, 1, {1, 5}), "simétricos. 2 de ellos quedan fuera del lienzo."));
}

// For (20, -10)-(30, -18), dx = 10 and dy = 8 in magnitude. The error term starts at 2·8 − 10 = 6.
// At step 1 it is not negative, so the pixel moves diagonally and e becomes 6 + 16 − 20 = 2.
TEST(ExplicarPaso, Linea) {
    const Origen o{0, 0};
    const Traza t = Trazar(FiguraDePrueba("l", 20, -10, 30, -18), Origen(0, 0, 100, 100));
    EXPECT_EQ(ExplicarPaso(t, 0, o),
              "Paso 0 de 10: el píxel inicial (20, -10). dx = 10 y dy = 8: el eje largo es x, así "
              "que cada paso avanza uno en x, y también uno en y cuando el término de error no es "
              "negativo. El primer término es e = 2·dy − dx = 2·8 − 10 = 6.");
    EXPECT_EQ(ExplicarPaso(t, 1, o),
              "Paso 1 de 10: e = 6. Como e ≥ 0, se avanza en x y en y: (21, -11). El término pasa "
              "a e + 2·dy − 2·dx = 6 + 16 − 20 = 2.");
    // By step 3 the term has gone negative (−2), so only x advances, and e becomes −2 + 16 = 14.
    EXPECT_EQ(ExplicarPaso(t, 3, o),
              "Paso 3 de 10: e = -2. Como e < 0, se avanza solo en x: (23, -12). El término pasa "
              "a e + 2·dy = -2 + 16 = 14.");
    EXPECT_EQ(ExplicarPaso(t, 10, o),
              "Paso 10 de 10: e = 10. Como e ≥ 0, se avanza en x y en y: (30, -18). Es el píxel "
              "final.");
    // Steep and leaving the canvas upwards: y is the longer side.
    const Traza empinada = Trazar(FiguraDePrueba("l", 0, 0, 1, 3), Origen(0, 1, 10, 10));
    // Here dx = 1 and dy = 3, so y is the long axis and e starts at 2·1 − 3 = −1. Step 2 moves
    // diagonally: e goes 1 → 1 + 2 − 6 = −3. Step 3 therefore advances only in y, to (1, 3), which
    // lies off the canvas.
    EXPECT_EQ(ExplicarPaso(empinada, 1, {0, 1}),
              "Paso 1 de 3: e = -1. Como e < 0, se avanza solo en y: (0, 1). El término pasa a "
              "e + 2·dx = -1 + 2 = 1.");
    EXPECT_EQ(ExplicarPaso(empinada, 3, {0, 1}),
              "Paso 3 de 3: e = -3. Como e < 0, se avanza solo en y: (1, 3). Queda fuera del "
              "lienzo: no cambia nada. Es el píxel final.");
    // A line whose two ends coincide has a single pixel, and it counts as step 0 of 0.
    EXPECT_EQ(
        ExplicarPaso(Trazar(FiguraDePrueba("l", 2, 2, 2, 2), Origen(0, 9, 10, 10)), 0, {0, 9}),
        "Paso 0 de 0: la línea empieza y acaba en el píxel (2, 2), su único paso.");
}

TEST(ExplicarPaso, Punto) {
    const Origen o{0, 3};
    // A point is traced as five pixels in a fixed order: itself, right, left, above, below. With
    // the origin at canvas column 0, the left pixel (-1, 0) falls off the canvas.
    const Traza t = Trazar(FiguraDePrueba("p", 0, 0), Origen(0, 3, 10, 10));
    EXPECT_EQ(ExplicarPaso(t, 0, o), "Píxel 1 de 5: el píxel del propio punto, (0, 0). Un punto "
                                     "se pinta como una cruz de cinco píxeles.");
    EXPECT_EQ(ExplicarPaso(t, 2, o), "Píxel 3 de 5: el píxel de su izquierda, (-1, 0). Queda "
                                     "fuera del lienzo: no cambia nada.");
    EXPECT_EQ(ExplicarPaso(t, 3, o), "Píxel 4 de 5: el píxel de encima, (0, 1).");
    EXPECT_EQ(ExplicarPaso(t, 4, o), "Píxel 5 de 5: el píxel de debajo, (0, -1).");
}

TEST(TablaCsv, CirculoConCabeceraYCeldasEntreComillas) {
    // Radius 2 at (1, 1) of a 10 x 10 canvas: the left and upper copies fall off it.
    const Traza t = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 2), Origen(1, 1, 10, 10));
    // Rows end in CRLF. Cells that hold commas, such as the pixel list, are quoted. The d cell is
    // empty on row 0, before the loop starts. Fuera counts each step's pixels that fall off the
    // canvas.
    EXPECT_EQ(TablaCsv(t, {1, 1}),
              "Paso,u,v,d,Elección,Fuera,Píxeles\r\n"
              "0,0,2,,ejes,2,\"(2, 0) (-2, 0) (0, -2) (0, 2)\"\r\n"
              "1,1,2,-1,misma fila,4,\"(1, -2) (1, 2) (-1, -2) (-1, 2) (2, -1) (2, 1) (-2, -1) "
              "(-2, 1)\"\r\n"
              "2,2,1,5,fila hacia el centro,4,\"(2, -1) (2, 1) (-2, -1) (-2, 1) (1, -2) (1, 2) "
              "(-1, -2) (-1, 2)\"\r\n");
}

TEST(TablaCsv, LineaYPunto) {
    // An empty Fuera cell means no pixel fell off; it is not written as 0. On the 2 x 2 canvas,
    // the final pixel (2, -1) lands at column 2, one past the edge.
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("l", 0, 0, 2, -1), Origen(0, 0, 2, 2)), {0, 0}),
              "Paso,x,y,e,Avance,Fuera\r\n"
              "0,0,0,,inicio,\r\n"
              "1,1,-1,0,en x e y,\r\n"
              "2,2,-1,-2,en x,1\r\n");
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("p", 3, -4), Origen(5, 5, 10, 10)), {5, 5}),
              "Paso,x,y,Píxel,Fuera\r\n"
              "1,3,-4,el punto,\r\n"
              "2,4,-4,derecha,\r\n"
              "3,2,-4,izquierda,\r\n"
              "4,3,-3,arriba,\r\n"
              "5,3,-5,abajo,1\r\n");
    // A shape type the table has no columns for yields only the Paso header.
    EXPECT_EQ(TablaCsv(Trazar(FiguraDePrueba("q", 0, 0), Origen(5, 5, 10, 10)), {5, 5}),
              "Paso\r\n");
}

TEST(TablaCsv, LosNumerosNoCambianConElLienzo) {
    // The same shapes on canvases of other sizes, where the origin lies elsewhere: every text
    // in world coordinates is the same, as long as nothing falls off the canvas.
    const Figura formas[] = {FiguraDePrueba("l", -34, 30, 10, -5), FiguraDePrueba("p", 7, -9),
                             FiguraDePrueba("c", -20, 15, 0, 0, 12)};
    // Each canvas is chosen so that none of these shapes falls off it. That way the Fuera cells
    // agree as well as the coordinates.
    const Origen lienzos[] = {{400, 300, 800, 600}, {201, 150, 401, 300}, {60, 90, 121, 181}};
    const Origen& origenBase = lienzos[0];
    for (const Figura& f : formas) {
        const Traza base = Trazar(f, origenBase);
        for (const Origen& o : lienzos) {
            const Traza t = Trazar(f, o);
            EXPECT_EQ(TablaCsv(t, o), TablaCsv(base, origenBase))
                << f.FiguraTipo << " " << o.Ancho();
            for (std::size_t paso = 0; paso < t.pasos.size(); ++paso)
                EXPECT_EQ(ExplicarPaso(t, paso, o), ExplicarPaso(base, paso, origenBase));
        }
    }
    // The line typed from (-34,30) starts there in the table.
    const std::vector<std::string> fila =
        FilaTraza(Trazar(formas[0], Origen(201, 150, 401, 300)), 0, {201, 150});
    // Columns 1 and 2 of a line row are x and y in world coordinates, not canvas coordinates.
    EXPECT_EQ(fila[1], "-34");
    EXPECT_EQ(fila[2], "30");
}

// The shapes include a zero-radius circle, a single point and long lines in both directions. These
// cover the cases where the widest cells are not found at the ends of the walk.
TEST(PasosMasAnchos, GuardanLaCeldaMasLargaDeCadaColumna) {
    // For each column, a row the engine names is as long as the longest row of all: the ends of
    // a walk, and a circle whose widest list of pixels lies between them (R 12000: u of four
    // digits while v still has five).
    const Figura formas[] = {
        FiguraDePrueba("c", 0, 0, 0, 0, 12000),   FiguraDePrueba("c", -20, 15, 0, 0, 31999),
        FiguraDePrueba("c", 3, -4, 0, 0, 97),     FiguraDePrueba("l", -34, 30, 10, -5),
        FiguraDePrueba("l", 9, -950, -120, 1003), FiguraDePrueba("p", -7, 99),
        FiguraDePrueba("c", 0, 0, 0, 0, 0),
    };
    const Origen o{400, 300, 800, 600};
    for (const Figura& f : formas) {
        const Traza t = Trazar(f, o);
        const std::vector<std::size_t> pasos = PasosMasAnchos(t, o);
        // The steps returned must be ascending and free of duplicates, as the two assertions
        // check.
        ASSERT_TRUE(std::ranges::is_sorted(pasos));
        ASSERT_EQ(std::ranges::adjacent_find(pasos), pasos.end());
        const std::size_t columnas = ColumnasTraza(t.tipo).size();
        std::vector<std::size_t> todas(columnas), nombradas(columnas);
        for (std::size_t paso = 0; paso < t.pasos.size(); ++paso) {
            const std::vector<std::string> fila = FilaTraza(t, paso, o);
            const bool nombrada = std::ranges::find(pasos, paso) != pasos.end();
            for (std::size_t c = 0; c < columnas; ++c) {
                // Widths are measured with size(), so accented text is counted in bytes, not in
                // characters.
                todas[c] = std::max(todas[c], fila[c].size());
                if (nombrada) nombradas[c] = std::max(nombradas[c], fila[c].size());
            }
        }
        // For every column, the widest cell among the named steps must match the widest cell of
        // the whole walk.
        EXPECT_EQ(nombradas, todas) << f.FiguraTipo << " " << f.FiguraRadio;
        // The list is bounded at 16 entries, so it stays small even when the walk has thousands of
        // steps.
        EXPECT_LE(pasos.size(), 16u) << "a few rows, not the walk";
    }
}

} // namespace
} // namespace trazalia
