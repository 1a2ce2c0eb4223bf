// The pixel lens as arithmetic: steps, the pointer-to-pixel mapping, scrolling and zooming.

#include "windows/lienzo/lente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace trazalia {
namespace {

//! A canvas of 800 x 600 with bars 15 pixels thick, at magnification `m`, scrolled to (x, y).
Lente Lupa(int m, int x = 0, int y = 0) {
    Lente lente;
    lente.Barras(15, 15);
    lente.Medidas(800, 600);
    lente.AmpliarEnCentro(m);
    lente.Desplazar(x, y);
    return lente;
}

TEST(Lente, StepsGoThroughEveryMagnificationAndStopAtTheEnds) {
    Lente lente;
    lente.Medidas(800, 600);
    std::string subida, bajada;
    for (int i = 0; i < 8; ++i) {
        subida += std::to_string(lente.Aumento()) + " ";
        lente.AmpliarEnCentro(lente.Mayor());
    }
    for (int i = 0; i < 8; ++i) {
        bajada += std::to_string(lente.Aumento()) + " ";
        lente.AmpliarEnCentro(lente.Menor());
    }
    EXPECT_EQ(subida, "1 2 4 8 16 32 64 64 ");
    EXPECT_EQ(bajada, "64 32 16 8 4 2 1 1 ");
    EXPECT_FALSE(lente.AmpliarEnCentro(3));
    EXPECT_FALSE(lente.Ampliar(128, 0, 0));
    EXPECT_EQ(lente.Aumento(), 1);
}

TEST(Lente, BarsTakeThePanelOnlyWhenMagnified) {
    EXPECT_EQ(Lupa(1).AnchoVista(), 800);
    EXPECT_EQ(Lupa(1).AltoVista(), 600);
    EXPECT_EQ(Lupa(1).MaxDesplX(), 0);
    EXPECT_EQ(Lupa(2).AnchoVista(), 785);
    EXPECT_EQ(Lupa(2).AltoVista(), 585);
    EXPECT_EQ(Lupa(2).MaxDesplX(), 1600 - 785);
    EXPECT_EQ(Lupa(64).MaxDesplY(), 600 * 64 - 585);
    // The canvas keeps its size at every magnification.
    EXPECT_EQ(Lupa(16).AnchoLienzo(), 800);
    EXPECT_EQ(Lupa(16).AltoLienzo(), 600);
}

struct Caso {
    int aumento;
    int desplX, desplY;
    double vistaX, vistaY;
    double lienzoX, lienzoY;
};

class Correspondencia : public ::testing::TestWithParam<Caso> {};

TEST_P(Correspondencia, PointerPositionGivesTheCanvasPixelUnderIt) {
    const Caso& c = GetParam();
    const Lente lente = Lupa(c.aumento, c.desplX, c.desplY);
    ASSERT_EQ(lente.DesplX(), c.desplX);
    ASSERT_EQ(lente.DesplY(), c.desplY);
    EXPECT_EQ(lente.LienzoX(c.vistaX), c.lienzoX);
    EXPECT_EQ(lente.LienzoY(c.vistaY), c.lienzoY);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Correspondencia,
    ::testing::Values(
        // At 1x the position goes through as it is, fractions and the outside included.
        Caso{1, 0, 0, 12.75, 40.5, 12.75, 40.5}, Caso{1, 0, 0, -30, 900, -30, 900},
        // Magnified: the square that holds the pointer, first and last screen pixel of it.
        Caso{2, 0, 0, 0, 1, 0, 0}, Caso{2, 0, 0, 3, 2, 1, 1}, Caso{2, 100, 50, 0, 0, 50, 25},
        Caso{2, 101, 51, 0, 0, 50, 25}, Caso{2, 101, 51, 1, 1, 51, 26}, Caso{8, 0, 0, 7.9, 8, 0, 1},
        Caso{8, 3200, 2400, 5, 12, 400, 301}, Caso{16, 6000, 4000, 0, 15, 375, 250},
        Caso{16, 6000, 4000, 16, 15.99, 376, 250}, Caso{16, 6008, 4000, 7, 8, 375, 250},
        Caso{16, 6008, 4000, 8, 8, 376, 250}, Caso{64, 0, 0, 63, 64, 0, 1},
        Caso{64, 51200 - 785, 38400 - 585, 784, 584, 799, 599},
        // Beyond the view's edges the mapping goes on, onto pixels scrolled out of sight and
        // off the canvas, as a drag that leaves the panel expects.
        Caso{16, 6000, 4000, -1, -16, 374, 249}, Caso{16, 6000, 4000, -17, -17, 373, 248},
        Caso{4, 0, 0, -1, -5, -1, -2}, Caso{64, 51200 - 785, 38400 - 585, 900, 700, 801, 601}),
    [](const auto& info) { return "Caso" + std::to_string(info.index); });

TEST(Lente, ScrollingStaysWithinTheMagnifiedCanvas) {
    Lente lente = Lupa(4);
    lente.Desplazar(-50, -1);
    EXPECT_EQ(lente.DesplX(), 0);
    EXPECT_EQ(lente.DesplY(), 0);
    lente.Desplazar(INT64_MAX / 2, 1'000'000);
    EXPECT_EQ(lente.DesplX(), 3200 - 785);
    EXPECT_EQ(lente.DesplY(), 2400 - 585);
    // Back to 1x nothing scrolls.
    lente.AmpliarEnCentro(1);
    EXPECT_EQ(lente.DesplX(), 0);
    EXPECT_EQ(lente.DesplY(), 0);
    // A smaller canvas pulls the view back in.
    lente = Lupa(4, 2000, 1500);
    lente.Medidas(400, 300);
    EXPECT_EQ(lente.DesplX(), 1600 - 385);
    EXPECT_EQ(lente.DesplY(), 1200 - 285);
}

TEST(Lente, VisiblePixelsAreThoseWhoseSquaresMeetTheView) {
    EXPECT_EQ(Lupa(1).Visibles(), (Lente::Rectangulo{0, 0, 800, 600}));
    // 785 / 16 = 49.06: the 50th column shows one screen pixel.
    EXPECT_EQ(Lupa(16, 0, 0).Visibles(), (Lente::Rectangulo{0, 0, 50, 37}));
    EXPECT_EQ(Lupa(16, 8, 15).Visibles(), (Lente::Rectangulo{0, 0, 50, 38}));
    EXPECT_EQ(Lupa(16, 16, 16).Visibles(), (Lente::Rectangulo{1, 1, 51, 38}));
    EXPECT_EQ(Lupa(64, 51200 - 785, 38400 - 585).Visibles(),
              (Lente::Rectangulo{787, 590, 800, 600}));
    Lente vacia;
    vacia.Medidas(0, 300);
    EXPECT_TRUE(vacia.Visibles().Vacio());
    vacia.AmpliarEnCentro(8);
    EXPECT_TRUE(vacia.Visibles().Vacio());
    EXPECT_FALSE(vacia.ConBarras());
}

TEST(Lente, ZoomKeepsThePixelUnderThePointerAtEveryStepAndPlace) {
    for (double vx : {0.0, 1.0, 13.5, 392.0, 700.25, 784.0}) {
        for (double vy : {0.0, 7.0, 290.0, 584.0}) {
            Lente lente = Lupa(1);
            for (int m : {2, 4, 8, 16, 32, 64, 16, 1, 64, 2}) {
                const double x = lente.LienzoX(vx), y = lente.LienzoY(vy);
                ASSERT_TRUE(lente.Ampliar(m, vx, vy));
                SCOPED_TRACE(std::to_string(m) + " at " + std::to_string(vx) + "," +
                             std::to_string(vy));
                // Except where the edge of the canvas stops the scroll.
                if (lente.DesplX() > 0 && lente.DesplX() < lente.MaxDesplX()) {
                    EXPECT_EQ(lente.LienzoX(vx), std::floor(x));
                }
                if (lente.DesplY() > 0 && lente.DesplY() < lente.MaxDesplY()) {
                    EXPECT_EQ(lente.LienzoY(vy), std::floor(y));
                }
            }
        }
    }
}

TEST(Lente, ZoomAtTheCentreKeepsTheCentre) {
    Lente lente = Lupa(1);
    // Within half a screen pixel: the offset is whole.
    ASSERT_TRUE(lente.AmpliarEnCentro(16));
    EXPECT_NEAR(lente.CentroX(), 400, 0.5 / 16);
    EXPECT_NEAR(lente.CentroY(), 300, 0.5 / 16);
    lente.Centrar(123.5, 77.5);
    EXPECT_NEAR(lente.CentroX(), 123.5, 0.5 / 16);
    EXPECT_NEAR(lente.CentroY(), 77.5, 0.5 / 16);
    lente.AmpliarEnCentro(64);
    EXPECT_NEAR(lente.CentroX(), 123.5, 1.0 / 16);
    EXPECT_NEAR(lente.CentroY(), 77.5, 1.0 / 16);
    // Near a corner the range wins.
    lente.Centrar(2, 1);
    EXPECT_EQ(lente.DesplX(), 0);
    EXPECT_EQ(lente.DesplY(), 0);
    lente.Centrar(1e300, -1e300);
    EXPECT_EQ(lente.DesplX(), lente.MaxDesplX());
    EXPECT_EQ(lente.DesplY(), 0);
}

TEST(Lente, SquaresOfPixelsStandWhereTheMappingPutsThem) {
    const Lente lente = Lupa(8, 100, 60);
    for (int x : {12, 13, 50}) {
        EXPECT_EQ(lente.LienzoX(static_cast<double>(lente.VistaX(x))), x);
        EXPECT_EQ(lente.LienzoX(static_cast<double>(lente.VistaX(x) + 7)), x);
        EXPECT_EQ(lente.LienzoX(static_cast<double>(lente.VistaX(x) - 1)), x - 1);
    }
    EXPECT_EQ(lente.VistaY(8), 4);
}

// ---- Fitting canvas pixels into the view: 800 x 600 with bars of 15 leave 785 x 585.

struct Encuadre {
    const char* nombre;
    Lente::Rectangulo pixeles;
    int aumento;
};

class AumentoQueMuestra : public ::testing::TestWithParam<Encuadre> {};

TEST_P(AumentoQueMuestra, TheLargestThatHoldsThePixelsAndOneMoreOnEachSide) {
    EXPECT_EQ(Lupa(1).AumentoQueMuestra(GetParam().pixeles), GetParam().aumento);
    // Where the view starts and how large it is now make no difference.
    EXPECT_EQ(Lupa(32, 500, 700).AumentoQueMuestra(GetParam().pixeles), GetParam().aumento);
}

INSTANTIATE_TEST_SUITE_P(
    Lente, AumentoQueMuestra,
    ::testing::Values(Encuadre{"UnPixel", {10, 10, 11, 11}, 64},
                      Encuadre{"AnchoJusto", {0, 0, 194, 10}, 4},           // 196 * 4 = 784
                      Encuadre{"AnchoDeMas", {0, 0, 195, 10}, 2},           // 197 * 4 = 788
                      Encuadre{"AltoJusto", {300, 0, 310, 144}, 4},         // 146 * 4 = 584
                      Encuadre{"AltoDeMas", {300, 0, 310, 145}, 2},         // 147 * 4 = 588
                      Encuadre{"LejosDelOrigen", {700, 500, 720, 510}, 32}, // 22 * 32 = 704
                      Encuadre{"NingunoBasta", {0, 0, 800, 600}, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Lente, FramingPutsTheMiddleOfThePixelsAtTheCentre) {
    Lente lente = Lupa(1);
    lente.Encuadrar({100, 200, 110, 211}, 16);
    EXPECT_EQ(lente.Aumento(), 16);
    EXPECT_NEAR(lente.CentroX(), 105, 0.5 / 16);
    EXPECT_NEAR(lente.CentroY(), 205.5, 0.5 / 16);
    // By the corner the range wins; the pixel is in view all the same.
    lente.Encuadrar({0, 0, 1, 1}, 8);
    EXPECT_EQ(lente.Aumento(), 8);
    EXPECT_EQ(lente.DesplX(), 0);
    EXPECT_EQ(lente.DesplY(), 0);
}

TEST(Lente, ARectangleGrowsToHoldEachPixel) {
    Lente::Rectangulo r;
    ASSERT_TRUE(r.Vacio());
    r.Abarcar(5, 7);
    EXPECT_EQ(r, (Lente::Rectangulo{5, 7, 6, 8}));
    r.Abarcar(2, 9);
    r.Abarcar(4, 8);
    EXPECT_EQ(r, (Lente::Rectangulo{2, 7, 6, 10}));
}

} // namespace
} // namespace trazalia
