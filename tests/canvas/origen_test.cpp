// Where the world sits on the canvas: the origin of a canvas size and the mapping both ways.

#include "canvas/lienzo.h"
#include "canvas/origen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace trazalia {
namespace {

//! The middle of a side, written from the side's parity instead of from a rounding: an even
//! side has its middle on a pixel edge, n / 2; an odd side 2k + 1 has it at k + 1/2, which
//! goes to the even one of k and k + 1.
int MitadEsperada(int lado) {
    const int k = lado / 2;
    if (lado % 2 == 0) return k;
    return k % 2 == 0 ? k : k + 1;
}

TEST(Origen, MitadDeCadaLadoPosible) {
    for (int lado = 0; lado <= Lienzo::LadoMaximo; ++lado) {
        const Origen o = Origen::DeLienzo(lado, Lienzo::LadoMaximo - lado);
        ASSERT_EQ(o.X(), MitadEsperada(lado)) << lado;
        ASSERT_EQ(o.Y(), MitadEsperada(Lienzo::LadoMaximo - lado)) << lado;
        ASSERT_EQ(o.Ancho(), lado);
        ASSERT_EQ(o.Alto(), Lienzo::LadoMaximo - lado);
    }
}

TEST(Origen, TamanosConocidos) {
    struct Caso {
        int ancho, alto;
        std::int16_t x, y;
    };
    for (const Caso& c : {Caso{800, 600, 400, 300}, Caso{801, 601, 400, 300},
                          Caso{803, 603, 402, 302}, Caso{1, 3, 0, 2}, Caso{0, 0, 0, 0},
                          Caso{16384, 16383, 8192, 8192}, Caso{16381, 2, 8190, 1}}) {
        const Origen o = Origen::DeLienzo(c.ancho, c.alto);
        EXPECT_EQ(o, Origen(c.x, c.y, c.ancho, c.alto)) << c.ancho << "x" << c.alto;
    }
}

constexpr std::int16_t Minimo16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Maximo16 = std::numeric_limits<std::int16_t>::max();

//! A world point and the canvas point it lands on, worked out by hand: x moves right by the
//! origin column, y is turned over about the origin row.
struct CasoMapa {
    const char* nombre;
    Origen origen;
    std::int64_t mundoX, mundoY;
    std::int64_t lienzoX, lienzoY;
};

const CasoMapa Mapas[] = {
    {"centre", {400, 300, 800, 600}, 0, 0, 400, 300},
    {"top_left_corner", {400, 300, 800, 600}, -400, 300, 0, 0},
    {"bottom_right_corner", {400, 300, 800, 600}, 399, -299, 799, 599},
    {"odd_size", {468, 300, 935, 601}, 466, -300, 934, 600},
    {"one_pixel", {0, 0, 1, 1}, 0, 0, 0, 0},
    {"negative_origin", {-5, -7, 10, 10}, 3, 4, -2, -11},
    {"world_extremes", {400, 300, 800, 600}, Minimo16, Maximo16, -32368, -32467},
    {"world_extremes_other_way", {400, 300, 800, 600}, Maximo16, Minimo16, 33167, 33068},
    {"origin_extremes_low", {Minimo16, Minimo16, 0, 0}, Minimo16, Maximo16, -65536, -65535},
    {"origin_extremes_high", {Maximo16, Maximo16, 0, 0}, Maximo16, Minimo16, 65534, 65535},
    {"beyond_16_bit",
     {Maximo16, Minimo16, 0, 0},
     2147483647,
     -2147483648LL,
     2147516414LL,
     2147450880LL},
};

class Mapa : public ::testing::TestWithParam<CasoMapa> {};

TEST_P(Mapa, MundoALienzoYDeVuelta) {
    const CasoMapa& c = GetParam();
    const Origen& o = c.origen;
    EXPECT_EQ(o.PixelX(c.mundoX), c.lienzoX);
    EXPECT_EQ(o.PixelY(c.mundoY), c.lienzoY);
    EXPECT_EQ(o.LienzoX(static_cast<double>(c.mundoX)), static_cast<double>(c.lienzoX));
    EXPECT_EQ(o.LienzoY(static_cast<double>(c.mundoY)), static_cast<double>(c.lienzoY));
    EXPECT_EQ(o.MundoX(static_cast<double>(c.lienzoX)), static_cast<double>(c.mundoX));
    EXPECT_EQ(o.MundoY(static_cast<double>(c.lienzoY)), static_cast<double>(c.mundoY));
    // A press on the pixel's centre or anywhere short of half a pixel off gives the same point.
    for (const double d : {0.0, 0.25, -0.25, 0.49, -0.49}) {
        EXPECT_EQ(o.PuntoX(static_cast<double>(c.lienzoX) + d), static_cast<double>(c.mundoX));
        EXPECT_EQ(o.PuntoY(static_cast<double>(c.lienzoY) + d), static_cast<double>(c.mundoY));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Mapa, ::testing::ValuesIn(Mapas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Origen, UnaPulsacionEnElMedioPixelVaAlPar) {
    // Canvas to world is unrounded (410.7 keeps the noise of its double); the point of a press
    // rounds halves to even, both axes.
    const Origen o{400, 300, 800, 600};
    struct Caso {
        double lienzo, mundoX, puntoX, mundoY, puntoY;
    };
    for (const Caso& c : {Caso{400.5, 0.5, 0, -0.5, 0}, Caso{401.5, 1.5, 2, -1.5, -2},
                          Caso{402.5, 2.5, 2, -2.5, -2}, Caso{399.5, -0.5, 0, 0.5, 0},
                          Caso{398.5, -1.5, -2, 1.5, 2}, Caso{410.7, 10.7, 11, -10.7, -11}}) {
        EXPECT_NEAR(o.MundoX(c.lienzo), c.mundoX, 1e-9) << c.lienzo;
        EXPECT_EQ(o.PuntoX(c.lienzo), c.puntoX) << c.lienzo;
        EXPECT_NEAR(o.MundoY(c.lienzo - 100), c.mundoY, 1e-9) << c.lienzo;
        EXPECT_EQ(o.PuntoY(c.lienzo - 100), c.puntoY) << c.lienzo;
    }
}

TEST(Origen, UnPixelDelLienzoVuelveAlDelMundo) {
    // The integer inverse of PixelX and PixelY, the canvas's rows running downwards; wide enough
    // for an origin far off the canvas and a shape's farthest pixel.
    for (const Origen o : {Origen{400, 300, 800, 600}, Origen{0, 0}, Origen{-70000, 90000},
                           Origen{std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()}}) {
        for (const std::int64_t mundo : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1},
                                         std::int64_t{65534}, std::int64_t{-65535}}) {
            EXPECT_EQ(o.MundoPixelX(o.PixelX(mundo)), mundo) << o.X() << " " << mundo;
            EXPECT_EQ(o.MundoPixelY(o.PixelY(mundo)), mundo) << o.Y() << " " << mundo;
        }
    }
    const Origen o{400, 300, 800, 600};
    EXPECT_EQ(o.MundoPixelX(0), -400);
    EXPECT_EQ(o.MundoPixelY(0), 300); // the top row is above the origin
    EXPECT_EQ(o.MundoPixelY(599), -299);
}

} // namespace
} // namespace trazalia
