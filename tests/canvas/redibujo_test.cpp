// World coordinates on the canvas: origin, axes, redraw, readout, and the banded redraw.

#include "apoyo/formas.h"
#include "canvas/redibujo.h"
#include "canvas/referencia.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace trazalia {
namespace {

//! The picture as text: '.' background, 'r' red, '#' white, 'b' blue, '?' anything else.
std::vector<std::string> ComoTexto(const Lienzo& l) {
    // One string per canvas row, top row first, so a row index and column in a failure message are
    // the y and x that Pixel takes.
    std::vector<std::string> filas;
    for (int y = 0; y < l.Alto(); ++y) {
        std::string fila;
        for (int x = 0; x < l.Ancho(); ++x) {
            const std::uint32_t p = l.Pixel(x, y);
            // The background is tested first. A pixel in any colour but these four, such as the
            // 0x00FF00 of the random drawings, becomes '?' instead of stopping the test; the
            // comparison with the expected text then reports it.
            fila += p == Lienzo::PixelFondo                     ? '.'
                    : p == Lienzo::PixelDeColor(ColorEjes)      ? 'r'
                    : p == Lienzo::PixelDeColor(ColorBlanco)    ? '#'
                    : p == Lienzo::PixelDeColor(ColorSeleccion) ? 'b'
                                                                : '?';
        }
        filas.push_back(fila);
    }
    return filas;
}

//! The empty text when the pictures agree; otherwise the first differing rows, both ways.
std::string DiferenciaTexto(const std::vector<std::string>& obtenido,
                            const std::vector<std::string>& esperado) {
    std::string texto;
    int mostradas = 0;
    // Goes to the longer of the two pictures; a row that only one side has shows as "(missing)",
    // so a picture of another height never compares equal.
    for (std::size_t y = 0; y < std::max(obtenido.size(), esperado.size()); ++y) {
        const std::string a = y < obtenido.size() ? obtenido[y] : "(missing)";
        const std::string b = y < esperado.size() ? esperado[y] : "(missing)";
        if (a == b) continue;
        std::size_t x = 0;
        // x stops at the first differing column, or at the shorter length when one row begins the
        // other: "ab" against "abc" gives column 2.
        while (x < a.size() && x < b.size() && a[x] == b[x])
            ++x;
        // Only the first four differing rows are written, but every differing row is still
        // visited; the first one always adds text, so the result is empty only when all rows
        // agree.
        if (mostradas++ < 4)
            texto += "row " + std::to_string(y) + ", first at column " + std::to_string(x) +
                     "\n  got  " + a + "\n  want " + b + "\n";
    }
    return texto;
}

// One origin case: a canvas of ancho by alto, and the origin column x and row y that a redraw of
// it must return.
struct CasoOrigen {
    int ancho, alto, x, y; //!< the canvas size and the origin on it
};

class Origen : public ::testing::TestWithParam<CasoOrigen> {};

TEST_P(Origen, MitadRedondeadaAPar) {
    Lienzo l;
    l.Redimensionar(GetParam().ancho, GetParam().alto);
    // Redibujar returns the origin it drew the axes through; an empty drawing keeps the check to
    // that value alone.
    const auto origen = Redibujar(l, figuras{});
    EXPECT_EQ(origen.X(), GetParam().x);
    EXPECT_EQ(origen.Y(), GetParam().y);
}

// Each half is rounded to even: 933 / 2 = 466.5 gives 466, 935 / 2 = 467.5 gives 468, and a height
// of 3 gives 1.5, so row 2; an empty canvas gives (0, 0).
INSTANTIATE_TEST_SUITE_P(Tamanos, Origen,
                         ::testing::Values(CasoOrigen{800, 600, 400, 300},
                                           CasoOrigen{934, 933, 467, 466},
                                           CasoOrigen{935, 935, 468, 468},
                                           CasoOrigen{933, 934, 466, 467}, CasoOrigen{1, 3, 0, 2},
                                           CasoOrigen{0, 0, 0, 0}));

TEST(Redibujar, DibujoVacioSoloLosDosEjes) {
    Lienzo l;
    l.Redimensionar(800, 600);
    Redibujar(l, figuras{});
    const std::uint32_t rojo = Lienzo::PixelDeColor(ColorEjes);
    // Every pixel is checked, so a stray pixel anywhere fails, not only a missing axis pixel.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_EQ(l.Pixel(x, y), x == 400 || y == 300 ? rojo : Lienzo::PixelFondo)
                << x << ", " << y;
}

TEST(Redibujar, MundoACanvas) {
    Lienzo l;
    l.Redimensionar(800, 600);
    figuras dibujo;
    // World y grows upward and canvas rows downward: (10, 20) lands at column 400 + 10 = 410 and
    // row 300 − 20 = 280.
    dibujo.Add(NuevaFigura("p", 10, 20));
    Redibujar(l, dibujo);
    EXPECT_EQ(l.Pixel(410, 280), 0xFFFFFFFFu);
    // The point is a small cross; row 279 is its upper arm.
    EXPECT_EQ(l.Pixel(410, 279), 0xFFFFFFFFu);
    // Column 410 of the axis row stays red: the point's arms reach rows 279 to 281 only.
    EXPECT_EQ(l.Pixel(410, 300), Lienzo::PixelDeColor(ColorEjes));
}

TEST(Redibujar, LaUltimaFormaQuedaEncima) {
    Lienzo l;
    // A 40 by 40 canvas puts the origin at (20, 20); world row 5 is canvas row 15.
    l.Redimensionar(40, 40);
    figuras dibujo;
    dibujo.Add(NuevaFigura("l", -10, 5, 10, 5, 0, ColorSeleccion));
    dibujo.Add(NuevaFigura("p", 0, 5));
    Redibujar(l, dibujo);
    // The point is added after the line, and the pixel where both fall takes the point's value.
    EXPECT_EQ(l.Pixel(20, 15), 0xFFFFFFFFu);
    // Column 22 is past the point's right arm at 21, so the blue line shows there.
    EXPECT_EQ(l.Pixel(22, 15), Lienzo::PixelDeColor(ColorSeleccion));
    // Shapes go over the axes.
    EXPECT_EQ(l.Pixel(20, 14), 0xFFFFFFFFu);
}

TEST(Redibujar, LienzosDegeneradosNoFallan) {
    figuras dibujo;
    dibujo.Add(NuevaFigura("p", 0, 0));
    dibujo.Add(NuevaFigura("l", -32768, -32768, 32767, 32767));
    dibujo.Add(NuevaFigura("c", 0, 0, 0, 0, 32767));
    dibujo.Add(NuevaFigura("c", 3, 0, 0, 0, 3));
    // Zero width or height, a single pixel and a one-column strip; the shapes include a full-range
    // diagonal and a radius of 32767. Only the absence of a crash is checked here.
    for (const auto& [ancho, alto] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {0, 5}, {5, 0}, {1, 300}}) {
        Lienzo l;
        l.Redimensionar(ancho, alto);
        const auto origen = Redibujar(l, dibujo);
        RedibujarEnPartes(l, dibujo, 4);
        LimpiarLienzo(l, origen);
    }
    Lienzo uno;
    uno.Redimensionar(1, 1);
    // On one pixel the origin is (0, 0), so both axes pass through it.
    Redibujar(uno, figuras{});
    EXPECT_EQ(uno.Pixel(0, 0), Lienzo::PixelDeColor(ColorEjes));
    Redibujar(uno, dibujo);
    // The shapes go over the axes; the last circle, centred three columns right with radius 3,
    // reaches (0, 0) with its left axis pixel.
    EXPECT_EQ(uno.Pixel(0, 0), 0xFFFFFFFFu);
}

TEST(LimpiarLienzo, EjesEnElOrigenDadoYNingunaForma) {
    Lienzo l;
    l.Redimensionar(30, 20);
    figuras dibujo;
    dibujo.Add(NuevaFigura("c", 0, 0, 0, 0, 6));
    const auto origen = Redibujar(l, dibujo);
    l.Redimensionar(31, 21); // the origin of the last redraw stays (15, 10)
    // Halving the new width 31 would give column 16 (15.5 to even); the axis at column 15 shows
    // that the origin passed in is used, and the circle of radius 6 is no longer drawn.
    LimpiarLienzo(l, origen);
    const std::uint32_t rojo = Lienzo::PixelDeColor(ColorEjes);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 31; ++x)
            ASSERT_EQ(l.Pixel(x, y), x == 15 || y == 10 ? rojo : Lienzo::PixelFondo)
                << x << ", " << y;
}

// A canvas position, possibly between pixels, the canvas size that fixes the origin, and the
// expected readout text.
struct CasoLectura {
    double x, y;
    int ancho, alto;
    const char* texto;
};

class Lectura : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(Lectura, DesdeElOrigenDelLienzo) {
    const CasoLectura& c = GetParam();
    Lienzo l;
    l.Redimensionar(c.ancho, c.alto);
    const auto origen = Redibujar(l, figuras{});
    // The readout is the world position: canvas x minus the origin column, and the origin row
    // minus canvas y. With origin (400, 300), (388, 260) gives (−12, 40); on 100 by 100, (10.5,
    // 20.25) gives −39.5 and 29.75, which become −40 and 30.
    EXPECT_EQ(TextoPosicion(c.x, c.y, origen), c.texto);
}

// Width 935 puts the origin at column 468, height 601 at row 300 (halves to even).
INSTANTIATE_TEST_SUITE_P(
    Tabla, Lectura,
    ::testing::Values(CasoLectura{0, 0, 800, 600, "( -400 , 300 )"},
                      CasoLectura{388, 260, 800, 600, "( -12 , 40 )"},
                      CasoLectura{400, 300, 800, 600, "( 0 , 0 )"},
                      CasoLectura{469, 300, 935, 600, "( 1 , 0 )"},
                      CasoLectura{470, 300, 935, 600, "( 2 , 0 )"},
                      CasoLectura{468, 300, 935, 600, "( 0 , 0 )"},
                      CasoLectura{466, 300, 935, 600, "( -2 , 0 )"},
                      CasoLectura{0, 300, 935, 601, "( -468 , 0 )"},
                      CasoLectura{0, 299, 935, 601, "( -468 , 1 )"},
                      CasoLectura{0, 301, 935, 601, "( -468 , -1 )"},
                      CasoLectura{468.5, 300.5, 935, 601, "( 0 , 0 )"},  // 0.5 -> 0, -0.5 -> 0
                      CasoLectura{469.5, 301.5, 935, 601, "( 2 , -2 )"}, // 1.5 -> 2
                      CasoLectura{10.5, 20.25, 100, 100, "( -40 , 30 )"}));

TEST(Dorada, DibujoMixtoPequeno) {
    // 33 x 21: the origin is (16, 10). A point, a circle, a selected line under a small circle,
    // a circle cut by the corner, a point in the corner, and a kind that draws nothing.
    figuras dibujo;
    dibujo.Add(NuevaFigura("p", -12, 6));
    // Centre (6, 2) is canvas (22, 8), so the ring spans rows 3 to 13 and columns 17 to 27.
    dibujo.Add(NuevaFigura("c", 6, 2, 0, 0, 5));
    // From canvas (2, 18) to (26, 14), in blue; where it crosses column 16 it covers the red axis.
    dibujo.Add(NuevaFigura("l", -14, -8, 10, -4, 0, ColorSeleccion));
    // Radius 1 leaves only the four axis pixels around canvas (7, 15), a cross with an empty
    // centre.
    dibujo.Add(NuevaFigura("c", -9, -5, 0, 0, 1));
    // Centre (15, −9) is canvas (31, 19); only its left part falls on the 33 by 21 canvas.
    dibujo.Add(NuevaFigura("c", 15, -9, 0, 0, 4));
    // Lands at canvas (32, 0), the top right corner: of its five pixels only (32, 0), (31, 0) and
    // (32, 1) are drawn.
    dibujo.Add(NuevaFigura("p", 16, 10));
    // The kinds are compared by exact text, so "P" is not a point and sets no pixel.
    dibujo.Add(NuevaFigura("P", 0, 0));
    Lienzo l;
    l.Redimensionar(33, 21);
    Redibujar(l, dibujo);
    const std::vector<std::string> esperado{
        "................r..............##", "................r...............#",
        "................r................", "....#...........r...#####........",
        "...###..........r..#.....#.......", "....#...........r.#.......#......",
        "................r#.........#.....", "................r#.........#.....",
        "................r#.........#.....", "................r#.........#.....",
        "rrrrrrrrrrrrrrrrr#rrrrrrrrr#rrrrr", "................r.#.......#......",
        "................r..#.....#.......", "................r...#####........",
        ".......#........r......bbbb......", "......#.#.......rbbbbbb.......###",
        ".......#...bbbbbb...........##...", ".....bbbbbb.....r...........#....",
        "..bbb...........r..........#.....", "................r..........#.....",
        "................r..........#.....",
    };
    EXPECT_EQ(DiferenciaTexto(ComoTexto(l), esperado), "");
}

// ---- The redraw split over threads against the one-pass redraw.

figuras DibujoAlAzar(unsigned semilla, int cantidad) {
    // A fixed seed makes the drawing repeatable from run to run. One coordinate in four is drawn
    // over the whole 16-bit range, the rest near the origin; one radius in 21 may be huge or
    // negative. "c" is listed twice, so circles come twice as often, while "P" and the empty kind
    // draw nothing.
    std::mt19937 azar(semilla);
    const auto uniforme = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    const auto coordenada = [&] {
        return uniforme(0, 3) == 0 ? uniforme(-32768, 32767) : uniforme(-200, 200);
    };
    const char* tipos[] = {"p", "l", "c", "c", "P", ""};
    // Few colours, so that later shapes often cover earlier ones in another colour.
    const std::int32_t colores[] = {ColorBlanco, ColorSeleccion, 0x00FF00, ColorEjes};
    figuras dibujo;
    for (int i = 0; i < cantidad; ++i) {
        const char* tipo = tipos[uniforme(0, 5)];
        const int radio = uniforme(0, 20) == 0 ? uniforme(-32768, 32767) : uniforme(-5, 150);
        dibujo.Add(NuevaFigura(tipo, coordenada(), coordenada(), coordenada(), coordenada(), radio,
                               colores[uniforme(0, 3)]));
    }
    return dibujo;
}

TEST(Partes, CualquierNumeroDePartesDaElMismoDibujo) {
    const figuras dibujo = DibujoAlAzar(424242, 3000);
    for (const auto& [ancho, alto] :
         std::vector<std::pair<int, int>>{{401, 303}, {256, 256}, {37, 700}, {1, 1}}) {
        Lienzo serie, partes;
        serie.Redimensionar(ancho, alto);
        partes.Redimensionar(ancho, alto);
        // One part is the baseline that each split into 2, 3, 4 or 7 parts must match in origin
        // and in every pixel.
        const auto origen = RedibujarEnPartes(serie, dibujo, 1);
        for (const int n : {2, 3, 4, 7}) {
            const auto origenPartes = RedibujarEnPartes(partes, dibujo, n);
            EXPECT_EQ(origenPartes.X(), origen.X());
            EXPECT_EQ(origenPartes.Y(), origen.Y());
            ASSERT_EQ(prueba::DiferenciaPixeles(partes.Pixeles(), serie.Pixeles(), ancho), "")
                << ancho << "x" << alto << " in " << n << " parts";
        }
        // A plain redraw over the same canvas must agree too, so Redibujar and the split redraw
        // give one picture.
        Redibujar(partes, dibujo);
        ASSERT_EQ(prueba::DiferenciaPixeles(partes.Pixeles(), serie.Pixeles(), ancho), "");
    }
}

TEST(Partes, MenosFigurasQuePartes) {
    const figuras dibujo = DibujoAlAzar(9, 2);
    Lienzo serie, partes;
    serie.Redimensionar(90, 60);
    partes.Redimensionar(90, 60);
    RedibujarEnPartes(serie, dibujo, 1);
    // Two shapes split four ways leaves some parts with no shape at all.
    RedibujarEnPartes(partes, dibujo, 4);
    EXPECT_EQ(prueba::DiferenciaPixeles(partes.Pixeles(), serie.Pixeles(), 90), "");
}

TEST(Partes, LosBorradoresSiguenAlLienzoAlCambiarDeTamano) {
    // The spare buffers keep whatever the last redraw left; a new size must not show it.
    const figuras dibujo = DibujoAlAzar(31337, 2500);
    Lienzo partes, serie;
    for (const auto& [ancho, alto] :
         std::vector<std::pair<int, int>>{{300, 200}, {301, 150}, {120, 400}, {300, 200}}) {
        // The sizes shrink, grow and return to the first one, so each redraw follows a buffer of
        // another size or of stale content.
        partes.Redimensionar(ancho, alto);
        serie.Redimensionar(ancho, alto);
        RedibujarEnPartes(partes, dibujo, 3);
        RedibujarEnPartes(serie, dibujo, 1);
        ASSERT_EQ(prueba::DiferenciaPixeles(partes.Pixeles(), serie.Pixeles(), ancho), "")
            << ancho << "x" << alto;
    }
}

TEST(Partes, RedibujarIgualAlDibujoPlano) {
    // The whole redraw, split over threads, against the reference shape by shape.
    std::mt19937 azar(77);
    const auto uniforme = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    figuras dibujo;
    const char* tipos[] = {"p", "l", "c"};
    // Coordinates stay within ±700 and ±400 and radii within 1 to 200, so every shape has pixels
    // near the canvas.
    for (int i = 0; i < 2500; ++i)
        dibujo.Add(NuevaFigura(tipos[uniforme(0, 2)], uniforme(-700, 700), uniforme(-400, 400),
                               uniforme(-700, 700), uniforme(-400, 400), uniforme(1, 200),
                               uniforme(0, 1) ? ColorBlanco : ColorSeleccion));
    Lienzo l;
    l.Redimensionar(1280, 720);
    const auto origen = RedibujarEnPartes(l, dibujo, 2);
    prueba::LienzoPlano plano(1280, 720);
    // The axis lines run to 720, one past the last row and column; Poner drops the pixel that
    // falls outside.
    prueba::LineaPlana(plano, origen.X(), 0, origen.X(), 720, ColorEjes);
    prueba::LineaPlana(plano, 0, origen.Y(), 1280, origen.Y(), ColorEjes);
    // Drawn in drawing order over the axes, so later shapes cover earlier ones as in the program.
    for (const FiguraPtr& f : dibujo)
        prueba::FiguraPlana(plano, *f, origen);
    EXPECT_EQ(prueba::DiferenciaPixeles(l.Pixeles(), plano.pixeles, 1280), "");
}

TEST(Partes, HilosSoloParaDibujosQuePintanMucho) {
    Lienzo l;
    l.Redimensionar(800, 600);
    std::mt19937 azar(5);
    const auto uniforme = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    figuras lejos, pocas, grande;
    for (int i = 0; i < 5000; ++i) {
        // Long lines and big circles, all far off the canvas, one line crossing it.
        lejos.Add(
            i % 2 ? NuevaFigura("l", 5000, uniforme(-30000, 30000), 30000, uniforme(-30000, 30000))
                  : NuevaFigura("c", uniforme(-30000, -5000), 0, 0, 0, 2000));
    }
    // Ends in −400..399 and −299..300 map to columns 0..799 and rows 0..599 of this canvas with
    // its origin at (400, 300), so every line is fully visible.
    for (int i = 0; i < 20000; ++i)
        grande.Add(NuevaFigura("l", uniforme(-400, 399), uniforme(-299, 300), uniforme(-400, 399),
                               uniforme(-299, 300)));
    // Everything else in lejos lies off canvas: lines from column 5400 to the right, circles with
    // their rightmost column at most −4600 + 2000; only this line crosses it.
    lejos.Add(NuevaFigura("l", -32768, 0, 32767, 0));
    for (int i = 0; i < 100; ++i)
        pocas.Add(NuevaFigura("c", 0, 0, 0, 0, 250));
    EXPECT_EQ(PartesRedibujo(l, lejos), 1);
    EXPECT_EQ(PartesRedibujo(l, pocas), 1);
    EXPECT_EQ(PartesRedibujo(l, figuras{}), 1);
    // A machine with one hardware thread may well stay at one part, so more parts are only
    // expected where more threads exist.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(PartesRedibujo(l, grande), 1);
    }
}

// ---- Repainting only the rows that a change touched.

//! A change to some shapes of a drawing: their indices (1-based) and what happens to each.
struct CasoFilas {
    // Also becomes the test's name, so it must be a valid gtest name.
    const char* nombre;
    // Indices past the drawing's Count are skipped, such as 600 in the 50-shape case.
    std::vector<int> figuras;
    std::function<void(Figura&)> cambio;
};

// Lets gtest print a case by its name rather than by its bytes.
std::ostream& operator<<(std::ostream& os, const CasoFilas& c) {
    return os << c.nombre;
}

class Filas : public ::testing::TestWithParam<CasoFilas> {};

TEST_P(Filas, RepintarLasFilasTocadasIgualaAlRedibujoEntero) {
    const CasoFilas& caso = GetParam();
    // Odd sizes, one row, a bigger canvas; the rows on one thread or split among several.
    for (const auto& [ancho, alto, cantidad, partes] : std::vector<std::tuple<int, int, int, int>>{
             {401, 303, 600, 1}, {401, 303, 600, 3}, {64, 1, 50, 2}, {1280, 720, 3000, 2}}) {
        figuras dibujo = DibujoAlAzar(1234, cantidad);
        Lienzo visto, entero;
        visto.Redimensionar(ancho, alto);
        entero.Redimensionar(ancho, alto);
        // Both canvases have the same size, so this origin holds for every later repaint and full
        // redraw.
        const auto origen = Redibujar(visto, dibujo);
        // One shape at a time, so that the rows of one change are all that is repainted.
        for (const int i : caso.figuras) {
            // Item is called with the 1-based index as given, so the last shape is reached at
            // Count.
            if (i > dibujo.Count()) continue;
            Figura& f = *dibujo.Item(i);
            FilasCambiadas filas;
            // Adding the rows before and after the change covers both the pixels the shape leaves
            // and those it now sets.
            filas.Anadir(f, origen);
            caso.cambio(f);
            filas.Anadir(f, origen);
            // Only the collected rows of visto are repainted; entero is redrawn whole each time,
            // and the two must match after every change.
            RedibujarFilasEnPartes(visto, dibujo, origen, filas, partes);
            Redibujar(entero, dibujo);
            ASSERT_EQ(prueba::DiferenciaPixeles(visto.Pixeles(), entero.Pixeles(), ancho), "")
                << ancho << "x" << alto << " in " << partes << " parts, shape " << i;
        }
    }
}

std::vector<int> Algunas(int desde, int paso, int cuantas) {
    std::vector<int> v;
    // Algunas(3, 7, 12) gives 3, 10, 17, ..., 80.
    for (int k = 0; k < cuantas; ++k)
        v.push_back(desde + k * paso);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, Filas,
    ::testing::Values(
        CasoFilas{"selected_blue", Algunas(3, 7, 12),
                  [](Figura& f) { f.FiguraColor = ColorSeleccion; }},
        CasoFilas{"moved_a_little", Algunas(1, 5, 12),
                  [](Figura& f) {
                      // Halving then adding 5 keeps the value within 16 bits: 32767 becomes 16388,
                      // −32768 becomes −16379.
                      f.FiguraPosXi = static_cast<std::int16_t>(f.FiguraPosXi / 2 + 5);
                      f.FiguraPosYi = static_cast<std::int16_t>(f.FiguraPosYi / 2 + 5);
                      f.FiguraPosXf = static_cast<std::int16_t>(f.FiguraPosXf / 2 + 5);
                      f.FiguraPosYf = static_cast<std::int16_t>(f.FiguraPosYf / 2 + 5);
                  }},
        CasoFilas{"moved_far_away",
                  {2, 9, 17},
                  [](Figura& f) {
                      // Sends the start 30000 to the right and 30000 below, off canvas, so the old
                      // rows must be cleared although the new ones cannot be seen.
                      f.FiguraPosXi = 30000;
                      f.FiguraPosYi = -30000;
                  }},
        CasoFilas{"radius_turned_negative", Algunas(4, 3, 12),
                  [](Figura& f) { f.FiguraRadio = static_cast<std::int16_t>(-f.FiguraRadio / 2); }},
        CasoFilas{"kind_that_draws_nothing", {5, 6, 7}, [](Figura& f) { f.FiguraTipo = "P"; }},
        CasoFilas{"the_last_one", {600}, [](Figura& f) { f.FiguraColor = 0x00FF00; }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Filas, UnCirculoDeRadioNegativoQueSeMueve) {
    // Its four pixels lie |R| away from the centre, above and below.
    figuras dibujo;
    // A line behind the circle, so repainted rows must restore the line's pixels too.
    dibujo.Add(NuevaFigura("l", -50, -40, 50, 40));
    FiguraPtr c = NuevaFigura("c", 0, 0, 0, 0, -9);
    dibujo.Add(c);
    Lienzo visto, entero;
    visto.Redimensionar(120, 160);
    entero.Redimensionar(120, 160);
    const auto origen = Redibujar(visto, dibujo);
    FilasCambiadas filas;
    filas.Anadir(*c, origen);
    // On 120 by 160 the origin row is 80: the circle goes from rows 71 to 89 to rows 11 to 29, two
    // spans with a gap between.
    c->FiguraPosYi = 60;
    filas.Anadir(*c, origen);
    RedibujarFilas(visto, dibujo, origen, filas);
    Redibujar(entero, dibujo);
    EXPECT_EQ(prueba::DiferenciaPixeles(visto.Pixeles(), entero.Pixeles(), 120), "");
}

//! An origin with its row at 50.
constexpr trazalia::Origen EnLaFila50{0, 50, 100, 100};

TEST(Filas, FilasDeCadaTipo) {
    // Canvas rows where each kind may set pixels, with the origin row at 50.
    const auto filas = [](const FiguraPtr& f) {
        FilasCambiadas c;
        c.Anadir(*f, EnLaFila50);
        // An empty set maps to {1, 0}, a span that ends before it starts, and compares unequal to
        // any real span.
        return c.Vacias() ? std::pair<std::int64_t, std::int64_t>{1, 0}
                          : std::pair{c.Desde(), c.Hasta()};
    };
    // World y 10 is row 50 − 10 = 40; the cross adds one row each way.
    EXPECT_EQ(filas(NuevaFigura("p", 0, 10)), (std::pair<std::int64_t, std::int64_t>{39, 41}));
    EXPECT_EQ(filas(NuevaFigura("l", 0, -10, 0, 30)),
              (std::pair<std::int64_t, std::int64_t>{20, 60}));
    // A negative radius still reaches |R| = 7 rows each way.
    EXPECT_EQ(filas(NuevaFigura("c", 0, 0, 0, 0, -7)),
              (std::pair<std::int64_t, std::int64_t>{43, 57}));
    // The sum reaches beyond 16 bits, so the rows are compared as 64-bit values.
    EXPECT_EQ(filas(NuevaFigura("c", 0, 32767, 0, 0, 32767)),
              (std::pair<std::int64_t, std::int64_t>{50 - 32767 - 32767, 50 - 32767 + 32767}));
    EXPECT_EQ(filas(NuevaFigura("P", 0, 0)), (std::pair<std::int64_t, std::int64_t>{1, 0}));
}

TEST(Filas, FilasVisibles) {
    FilasCambiadas c;
    EXPECT_EQ(c.Visibles(100), 0);
    c.Anadir(*NuevaFigura("p", 0, 0), EnLaFila50); // rows 49 to 51
    EXPECT_EQ(c.Visibles(100), 3);
    EXPECT_EQ(c.Visibles(50), 1);
    // The set is one span from its lowest row to its highest, so rows −29951 to 51 are kept, and
    // the visible ones, 0 to 51, count 52.
    c.Anadir(*NuevaFigura("p", 0, 30000), EnLaFila50); // far above: rows from -29951 on
    EXPECT_EQ(c.Visibles(100), 52);
    FilasCambiadas debajo;
    // Rows 550 to 650 all lie below a 100-row canvas.
    debajo.Anadir(*NuevaFigura("l", 0, -500, 0, -600), EnLaFila50);
    EXPECT_EQ(debajo.Visibles(100), 0);
}

} // namespace
} // namespace trazalia
