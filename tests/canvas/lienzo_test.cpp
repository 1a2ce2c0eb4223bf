// The canvas: colours, clearing, clipped pixels, and the clipped line against its equation.

#include "canvas/lienzo.h"
#include "canvas/recta.h"
#include "canvas/referencia.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trazalia {
namespace {

// One row of the colour table: a colour as the program stores it and the 32-bit pixel the canvas
// must write for it.
struct CasoColor {
    std::int32_t color;
    std::uint32_t pixel;
};

class Colores : public ::testing::TestWithParam<CasoColor> {};

TEST_P(Colores, DelProgramaAPantalla) {
    EXPECT_EQ(Lienzo::PixelDeColor(GetParam().color), GetParam().pixel);
}

// The table shows the mapping. The three low bytes of the colour come out in reverse order under
// an opaque top byte, so 0x123456 gives 0xFF563412. Whatever is in the colour's top byte is
// dropped, so -1 gives 0xFFFFFFFF and 0x7F00FF00 gives 0xFF00FF00.
INSTANTIATE_TEST_SUITE_P(Tabla, Colores,
                         ::testing::Values(CasoColor{0x0000FF, 0xFFFF0000u}, // red axes
                                           CasoColor{0xFF0000, 0xFF0000FFu}, // blue selection
                                           CasoColor{0xFFFFFF, 0xFFFFFFFFu}, // white
                                           CasoColor{0x123456, 0xFF563412u},
                                           CasoColor{0, 0xFF000000u},
                                           CasoColor{-1, 0xFFFFFFFFu}, // top byte ignored
                                           CasoColor{0x7F00FF00, 0xFF00FF00u}));

// A 5 x 4 resize holds 20 background pixels. A negative width is raised to 0 while the height of 7
// is kept, so the buffer holds 0 * 7 pixels.
TEST(Lienzo, RedimensionarLimpiaYRecortaLadosNegativos) {
    Lienzo l;
    l.Redimensionar(5, 4);
    EXPECT_EQ(l.Pixeles().size(), 20u);
    for (const std::uint32_t p : l.Pixeles())
        EXPECT_EQ(p, Lienzo::PixelFondo);
    l.Redimensionar(-3, 7);
    EXPECT_EQ(l.Ancho(), 0);
    EXPECT_EQ(l.Alto(), 7);
    EXPECT_TRUE(l.Pixeles().empty());
}

TEST(Lienzo, LimpiarDejaSoloElFondo) {
    Lienzo l;
    l.Redimensionar(6, 6);
    l.Linea(0, 0, 5, 5, ColorBlanco);
    l.Limpiar();
    for (const std::uint32_t p : l.Pixeles())
        EXPECT_EQ(p, Lienzo::PixelFondo);
}

// Off-canvas points, including the int extremes, must leave every pixel as background. (3, 2) is
// the last valid pixel of a 4 x 3 canvas, so that write does land.
TEST(Lienzo, PixelFueraNoHaceNada) {
    Lienzo l;
    l.Redimensionar(4, 3);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MIN}, {INT_MAX, 1}, {1, INT_MAX}})
        l.PonerPixel(x, y, ColorBlanco);
    for (const std::uint32_t p : l.Pixeles())
        EXPECT_EQ(p, Lienzo::PixelFondo);
    l.PonerPixel(3, 2, ColorBlanco);
    EXPECT_EQ(l.Pixel(3, 2), 0xFFFFFFFFu);
}

// On a 0 x 0 canvas every call must leave the buffer empty. On 1 x 1, the long diagonal clipped to
// the canvas still covers the single pixel.
TEST(Lienzo, CeroPorCeroYUnoPorUnoNoFallan) {
    for (const int lado : {0, 1}) {
        Lienzo l;
        l.Redimensionar(lado, lado);
        l.Limpiar();
        l.PonerPixel(0, 0, ColorBlanco);
        l.Linea(-100, -100, 100, 100, ColorBlanco);
        l.Linea(0, 0, 0, 0, ColorBlanco);
        EXPECT_EQ(l.Pixeles().size(), static_cast<std::size_t>(lado));
        if (lado == 1) {
            EXPECT_EQ(l.Pixel(0, 0), 0xFFFFFFFFu);
        }
    }
}

// The band is clamped to the canvas rows, so [-5, 40) on 10 rows becomes [0, 10). A reversed range
// such as 7, 3 gives an empty band that starts and ends at row 7.
TEST(Lienzo, FilasSeRecortanAlLienzo) {
    Lienzo l;
    l.Redimensionar(8, 10);
    const Banda b = l.Filas(-5, 40);
    EXPECT_EQ(b.Fila0(), 0);
    EXPECT_EQ(b.Fila1(), 10);
    const Banda vacia = l.Filas(7, 3);
    EXPECT_EQ(vacia.Fila0(), 7);
    EXPECT_EQ(vacia.Fila1(), 7);
}

// ---- Lines.

std::string CompararLinea(int ancho, int alto, int fila0, int fila1, std::int64_t x1,
                          std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    // Draws the fast clipped line into the band and the reference line over the whole canvas, then
    // compares the two. An empty string means they match; otherwise the string names the line, the
    // canvas, the band and the pixels that differ.
    Lienzo l;
    l.Redimensionar(ancho, alto);
    Banda banda = l.Filas(fila0, fila1);
    DibujarRecta(banda, x1, y1, x2, y2, Lienzo::PixelDeColor(ColorBlanco));
    prueba::LienzoPlano plano(ancho, alto);
    prueba::LineaPlana(plano, x1, y1, x2, y2, ColorBlanco);
    // The fast line only touches rows inside the band, so the reference rows outside it are put
    // back to the background before comparing.
    for (int y = 0; y < alto; ++y)
        if (y < banda.Fila0() || y >= banda.Fila1())
            for (int x = 0; x < ancho; ++x)
                plano.pixeles[static_cast<std::size_t>(y) * ancho + x] = Lienzo::PixelFondo;
    const std::string diferencia = prueba::DiferenciaPixeles(l.Pixeles(), plano.pixeles, ancho);
    if (diferencia.empty()) return {};
    return "line (" + std::to_string(x1) + ", " + std::to_string(y1) + ") - (" +
           std::to_string(x2) + ", " + std::to_string(y2) + ") on " + std::to_string(ancho) + "x" +
           std::to_string(alto) + " rows [" + std::to_string(fila0) + ", " + std::to_string(fila1) +
           "): " + diferencia;
}

// World x is shifted by the origin column and world y is turned over about the origin row. The
// world corner (-32768, 32768) therefore lands at canvas (20 - 32768, 15 + 32768). The second call
// draws the same line from its other end.
TEST(Linea, ExtremosDelMundoEnUnLienzoPequeno) {
    // World (-32768, -32768) to (32767, 32767) with the origin at the centre of 40 x 30.
    EXPECT_EQ(CompararLinea(40, 30, 0, 30, 20 - 32768, 15 + 32768, 20 + 32767, 15 - 32767), "");
    EXPECT_EQ(CompararLinea(40, 30, 0, 30, 20 + 32767, 15 - 32767, 20 - 32768, 15 + 32768), "");
}

// The vertical line is drawn second, in the axis colour, so the crossing at (6, 3) holds the axis
// colour. That is why the expected value checks x == 6 before y == 3.
TEST(Linea, HorizontalYVerticalDeExtremoAExtremo) {
    Lienzo l;
    l.Redimensionar(10, 8);
    l.Linea(INT_MIN, 3, INT_MAX, 3, ColorBlanco);
    l.Linea(6, INT_MAX, 6, INT_MIN, ColorEjes);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const std::uint32_t esperado = x == 6   ? Lienzo::PixelDeColor(ColorEjes)
                                           : y == 3 ? 0xFFFFFFFFu
                                                    : Lienzo::PixelFondo;
            ASSERT_EQ(l.Pixel(x, y), esperado) << x << ", " << y;
        }
}

// A line from (INT_MIN, INT_MIN) to (INT_MAX, INT_MAX) crosses the canvas only at the pixels where
// x equals y.
TEST(Linea, DiagonalConExtremosEnteros) {
    Lienzo l;
    l.Redimensionar(9, 7);
    l.Linea(INT_MIN, INT_MIN, INT_MAX, INT_MAX, ColorBlanco);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(l.Pixel(x, y) != Lienzo::PixelFondo, x == y) << x << ", " << y;
}

// One end lies about 2^29 pixels away while the slope stays small, and the second call also draws
// into a band [5, 21).
TEST(Linea, ExtremoMuyLejanoConPendiente) {
    // Far enough for the wide setup.
    EXPECT_EQ(CompararLinea(40, 30, 0, 30, -(std::int64_t{1} << 29) - 7, -3, 25, 17), "");
    EXPECT_EQ(CompararLinea(40, 30, 5, 21, 31, 29, 11, (std::int64_t{1} << 29) + 1000), "");
}

class LineasAlAzar : public ::testing::Test {
protected:
    // Both bounds are inclusive.
    std::int64_t Uniforme(std::int64_t a, std::int64_t b) {
        return std::uniform_int_distribution<std::int64_t>(a, b)(azar);
    }
    //! A coordinate near the canvas, far from it, or at the 16-bit world limits.
    std::int64_t Coordenada(int lado) {
        // Cases 0 and 1 each come up one time in four, and the default (values 2 and 3) half the
        // time. Case 1 on a side of 40 gives 20 + 32767 = 32787 or 20 - 32768.
        switch (Uniforme(0, 3)) {
        case 0:
            return Uniforme(-100000, 100000);
        case 1:
            return lado / 2 + (Uniforme(0, 1) ? 32767 : -32768);
        default:
            return Uniforme(-40, lado + 40);
        }
    }
    // The fixed seed makes every run draw the same lines, so a failure can be reproduced.
    std::mt19937_64 azar{987654321};
};

TEST_F(LineasAlAzar, IgualesAlRecorridoPlano) {
    // Sizes start at 0, so empty canvases are included. Half the runs also pick a band with 0 <=
    // fila0 <= fila1 <= alto.
    for (int i = 0; i < 4000; ++i) {
        const int ancho = static_cast<int>(Uniforme(0, 70)),
                  alto = static_cast<int>(Uniforme(0, 50));
        int fila0 = 0, fila1 = alto;
        if (Uniforme(0, 1)) {
            fila0 = static_cast<int>(Uniforme(0, alto));
            fila1 = static_cast<int>(Uniforme(fila0, alto));
        }
        const std::string diferencia =
            CompararLinea(ancho, alto, fila0, fila1, Coordenada(ancho), Coordenada(alto),
                          Coordenada(ancho), Coordenada(alto));
        ASSERT_EQ(diferencia, "");
    }
}

TEST_F(LineasAlAzar, QueRozanLasEsquinas) {
    // Long lines through a lattice point next to a corner, in every direction: they touch the
    // canvas in one pixel or just miss it.
    for (int i = 0; i < 4000; ++i) {
        const int ancho = static_cast<int>(Uniforme(1, 60)),
                  alto = static_cast<int>(Uniforme(1, 40));
        // q sits within one of the column just left of the canvas or just right of it, and
        // likewise for rows below.
        const std::int64_t qx = (Uniforme(0, 1) ? -1 : ancho) + Uniforme(-1, 1);
        const std::int64_t qy = (Uniforme(0, 1) ? -1 : alto) + Uniforme(-1, 1);
        std::int64_t dx = Uniforme(-9, 9), dy = Uniforme(-9, 9);
        // A zero step would put both ends on q.
        if (dx == 0 && dy == 0) dx = 1;
        // Both ends are whole multiples of the step from q, so the exact line passes through q.
        const std::int64_t k1 = Uniforme(0, 5000), k2 = Uniforme(0, 5000);
        const std::string diferencia = CompararLinea(ancho, alto, 0, alto, qx - k1 * dx,
                                                     qy - k1 * dy, qx + k2 * dx, qy + k2 * dy);
        ASSERT_EQ(diferencia, "");
    }
}

} // namespace
} // namespace trazalia
