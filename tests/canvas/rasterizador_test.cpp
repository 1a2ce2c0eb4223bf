// The shape rasteriser: the exact pixels of points and circles, and the fast rasteriser against
// the reference rules of the circle and the line.

#include "apoyo/formas.h"
#include "canvas/lienzo.h"
#include "canvas/referencia.h"
#include "canvas/trazado.h"
#include "shapes/figura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using Pixel = std::pair<int, int>;
using Pixeles = std::set<Pixel>;

//! Every pixel that differs from the background.
Pixeles Puestos(const Lienzo& lienzo) {
    Pixeles puestos;
    for (int y = 0; y < lienzo.Alto(); ++y)
        for (int x = 0; x < lienzo.Ancho(); ++x)
            if (lienzo.Pixel(x, y) != Lienzo::PixelFondo) puestos.insert({x, y});
    return puestos;
}

//! The pixels of a circle of radius R drawn at world (0, 0) of a 200 x 200 canvas, as offsets
//! from the centre in canvas directions.
Pixeles DesplazamientosCirculo(int R) {
    Lienzo lienzo;
    lienzo.Redimensionar(200, 200);
    DibujarFigura(FiguraDePrueba("c", 0, 0, 0, 0, R), lienzo, Origen(100, 100));
    Pixeles desplazamientos;
    for (const auto& [x, y] : Puestos(lienzo))
        desplazamientos.insert({x - 100, y - 100});
    return desplazamientos;
}

TEST(Punto, EnElOrigenDeUnLienzo800x600PoneCincoPixeles) {
    Lienzo lienzo;
    lienzo.Redimensionar(800, 600);
    DibujarFigura(FiguraDePrueba("p", 0, 0), lienzo, Origen(400, 300));
    EXPECT_EQ(Puestos(lienzo),
              (Pixeles{{400, 300}, {401, 300}, {399, 300}, {400, 299}, {400, 301}}));
    EXPECT_EQ(lienzo.Pixel(400, 300), 0xFFFFFFFFu);
}

TEST(Punto, WorldYUpIsCanvasRowUp) {
    Lienzo lienzo;
    lienzo.Redimensionar(800, 600);
    DibujarFigura(FiguraDePrueba("p", 10, 20), lienzo, Origen(400, 300));
    EXPECT_EQ(lienzo.Pixel(410, 280), 0xFFFFFFFFu);
    EXPECT_EQ(Puestos(lienzo).size(), 5u);
}

TEST(Punto, EnLaEsquinaSoloLoVisible) {
    Lienzo lienzo;
    lienzo.Redimensionar(10, 10);
    DibujarFigura(FiguraDePrueba("p", 0, 0), lienzo, Origen(0, 0));
    EXPECT_EQ(Puestos(lienzo), (Pixeles{{0, 0}, {1, 0}, {0, 1}}));
}

struct CasoRecorrido {
    const char* nombre;
    int R;
    std::vector<PasoCirculo> pasos;
};

class Recorrido : public ::testing::TestWithParam<CasoRecorrido> {};

TEST_P(Recorrido, PasosYValoresDeDecision) {
    const CasoRecorrido& caso = GetParam();
    for (const int cx : {0, 400, -1000, 77777}) {
        EXPECT_EQ(RecorridoCirculo(cx, caso.R), caso.pasos) << "cx " << cx;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Radios, Recorrido,
    ::testing::Values(CasoRecorrido{"R10",
                                    10,
                                    {{-17, 1, 10},
                                     {-11, 2, 10},
                                     {-1, 3, 10},
                                     {13, 4, 9},
                                     {-5, 5, 9},
                                     {17, 6, 8},
                                     {11, 7, 7},
                                     {13, 8, 6}}},
                      CasoRecorrido{"R5", 5, {{-7, 1, 5}, {-1, 2, 5}, {9, 3, 4}, {7, 4, 3}}},
                      CasoRecorrido{"R2", 2, {{-1, 1, 2}, {5, 2, 1}}},
                      CasoRecorrido{"R1", 1, {{1, 1, 0}}}, CasoRecorrido{"R0", 0, {}},
                      CasoRecorrido{"Rmenos7", -7, {}}, CasoRecorrido{"Rmenos32768", -32768, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Circulo, LosPasosSonElMenorEnteroNoMenorQueRPor1Coma4142) {
    for (const int R : {1, 3, 10, 99, 100, 141, 200, 1000, 32767}) {
        const auto pasos = RecorridoCirculo(0, R);
        EXPECT_EQ(static_cast<double>(pasos.size()), std::ceil(R / 1.4142)) << "R " << R;
        for (const PasoCirculo& p : pasos)
            ASSERT_EQ(p.d % 2 != 0, true) << "R " << R;
    }
}

TEST(Circulo, ElFinalDelRecorridoSeRedondeaConLaColumna) {
    // 21213 / 1.4142 lies a hair above 15000; added to a large column the sum rounds to the
    // whole number, and the strict test then stops one step earlier.
    EXPECT_EQ(RecorridoCirculo(0, 21213).size(), 15001u);
    EXPECT_EQ(RecorridoCirculo(40000, 21213).size(), 15000u);
}

TEST(Circulo, Radio10) {
    // The four axis pixels and the eight-way copies of (1,10) (2,10) (3,10) (4,9) (5,9) (6,8)
    // (7,7) (8,6).
    Pixeles esperado{{10, 0}, {-10, 0}, {0, 10}, {0, -10}};
    for (const auto& [u, v] :
         std::vector<Pixel>{{1, 10}, {2, 10}, {3, 10}, {4, 9}, {5, 9}, {6, 8}, {7, 7}, {8, 6}})
        for (const int su : {1, -1})
            for (const int sv : {1, -1}) {
                esperado.insert({su * u, sv * v});
                esperado.insert({sv * v, su * u});
            }
    EXPECT_EQ(DesplazamientosCirculo(10), esperado);
}

TEST(Circulo, Radio2DoceDistintos) {
    const Pixeles puestos = DesplazamientosCirculo(2);
    EXPECT_EQ(puestos.size(), 12u);
    EXPECT_EQ(puestos, (Pixeles{{2, 0},
                                {-2, 0},
                                {0, 2},
                                {0, -2},
                                {1, 2},
                                {1, -2},
                                {-1, 2},
                                {-1, -2},
                                {2, 1},
                                {2, -1},
                                {-2, 1},
                                {-2, -1}}));
}

TEST(Circulo, Radio1DejaElCentroVacio) {
    EXPECT_EQ(DesplazamientosCirculo(1), (Pixeles{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}));
}

TEST(Circulo, Radio0EsElCentro) {
    EXPECT_EQ(DesplazamientosCirculo(0), (Pixeles{{0, 0}}));
}

TEST(Circulo, RadioNegativoSoloLosEjesADistanciaAbsoluta) {
    EXPECT_EQ(DesplazamientosCirculo(-3), (Pixeles{{-3, 0}, {3, 0}, {0, -3}, {0, 3}}));
}

TEST(Circulo, RadioMaximoAlrededorDelLienzoNoPoneNada) {
    // The circle passes far outside a small canvas at its centre.
    Lienzo lienzo;
    lienzo.Redimensionar(64, 48);
    DibujarFigura(FiguraDePrueba("c", 0, 0, 0, 0, 32767), lienzo, Origen(32, 24));
    EXPECT_TRUE(Puestos(lienzo).empty());
}

TEST(Circulo, SeleccionadoSaleAzul) {
    Lienzo lienzo;
    lienzo.Redimensionar(50, 50);
    DibujarFigura(FiguraDePrueba("c", 0, 0, 0, 0, 5, ColorSeleccion), lienzo, Origen(25, 25));
    EXPECT_EQ(lienzo.Pixel(30, 25), 0xFF0000FFu);
}

TEST(Linia, ExtremosIgualesEsUnPixel) {
    Lienzo lienzo;
    lienzo.Redimensionar(20, 20);
    DibujarFigura(FiguraDePrueba("l", 3, 4, 3, 4), lienzo, Origen(10, 10));
    EXPECT_EQ(Puestos(lienzo), (Pixeles{{13, 6}}));
}

TEST(Linia, AmbosExtremosPuestos) {
    Lienzo lienzo;
    lienzo.Redimensionar(20, 20);
    DibujarFigura(FiguraDePrueba("l", -5, 2, 6, -3), lienzo, Origen(10, 10));
    const Pixeles puestos = Puestos(lienzo);
    EXPECT_TRUE(puestos.count({5, 8}));
    EXPECT_TRUE(puestos.count({16, 13}));
    EXPECT_EQ(puestos.size(), 12u); // one pixel per column
}

class OtrosTipos : public ::testing::TestWithParam<const char*> {};

TEST_P(OtrosTipos, NoDibujanNada) {
    Lienzo lienzo;
    lienzo.Redimensionar(40, 40);
    DibujarFigura(FiguraDePrueba(GetParam(), 1, 1, 5, 5, 5), lienzo, Origen(20, 20));
    EXPECT_TRUE(Puestos(lienzo).empty()) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(Tipos, OtrosTipos,
                         ::testing::Values("", "P", "L", "C", "pp", "c ", " c", "x", "lc"));

TEST(Draw, SoloAnadePixeles) {
    Lienzo lienzo;
    lienzo.Redimensionar(40, 40);
    DibujarFigura(FiguraDePrueba("c", 0, 0, 0, 0, 8), lienzo, Origen(20, 20));
    Figura movida = FiguraDePrueba("c", 1, 0, 0, 0, 8);
    DibujarFigura(movida, lienzo, Origen(20, 20));
    // The old image stays where the new one does not cover it.
    EXPECT_EQ(lienzo.Pixel(12, 20), 0xFFFFFFFFu);
    EXPECT_EQ(lienzo.Pixel(29, 20), 0xFFFFFFFFu);
}

// ---- The fast rasteriser against the reference rules.

struct Entrada {
    int ancho, alto, fila0, fila1;
    Figura figura;
    Origen origen;
};

std::string Describir(const Entrada& e) {
    return "canvas " + std::to_string(e.ancho) + "x" + std::to_string(e.alto) + " rows [" +
           std::to_string(e.fila0) + ", " + std::to_string(e.fila1) + ") origin (" +
           std::to_string(e.origen.X()) + ", " + std::to_string(e.origen.Y()) + ") " +
           prueba::Describir(e.figura);
}

//! The shape drawn onto a band, against the reference over the whole canvas with the rows
//! outside the band put back to the background.
std::string Comparar(const Entrada& e) {
    Lienzo lienzo;
    lienzo.Redimensionar(e.ancho, e.alto);
    Banda banda = lienzo.Filas(e.fila0, e.fila1);
    DibujarFigura(e.figura, banda, e.origen);
    prueba::LienzoPlano plano(e.ancho, e.alto);
    prueba::FiguraPlana(plano, e.figura, e.origen);
    for (int y = 0; y < e.alto; ++y)
        if (y < e.fila0 || y >= e.fila1)
            std::fill_n(plano.pixeles.begin() + static_cast<std::ptrdiff_t>(y) * e.ancho, e.ancho,
                        Lienzo::PixelFondo);
    return prueba::DiferenciaPixeles(lienzo.Pixeles(), plano.pixeles, e.ancho);
}

class Diferencial : public ::testing::Test {
protected:
    int Uniforme(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

    Entrada Lienzo(Figura f) {
        Entrada e{Uniforme(0, 90), Uniforme(0, 70), 0, 0, std::move(f), {}};
        e.fila0 = Uniforme(0, e.alto);
        e.fila1 = Uniforme(e.fila0, e.alto);
        if (Uniforme(0, 2) == 0) e.fila0 = 0, e.fila1 = e.alto;
        int x = Uniforme(-200, 200);
        const int y = Uniforme(-200, 200);
        if (Uniforme(0, 4) == 0) x = Uniforme(-70000, 70000);
        e.origen = Origen(x, y);
        return e;
    }

    std::mt19937 azar{20240611};
};

TEST_F(Diferencial, CirculosPequenosYMedianos) {
    for (int i = 0; i < 20000; ++i) {
        Entrada e =
            Lienzo(FiguraDePrueba("c", 0, 0, 0, 0, Uniforme(-20, 400), Uniforme(0, 0xFFFFFF)));
        e.figura.FiguraPosXi = static_cast<std::int16_t>(Uniforme(-500, 500) - e.origen.X() / 2);
        e.figura.FiguraPosYi = static_cast<std::int16_t>(Uniforme(-500, 500));
        const std::string diferencia = Comparar(e);
        ASSERT_EQ(diferencia, "") << Describir(e);
    }
}

TEST_F(Diferencial, CirculosGrandesQueCruzanElLienzo) {
    // The centre far away and the radius chosen so that the circle passes near a random
    // pixel of the canvas: only a short arc is visible.
    for (int i = 0; i < 1500; ++i) {
        Entrada e = Lienzo(FiguraDePrueba("c", Uniforme(-32768, 32767), Uniforme(-32768, 32767)));
        const double cx = e.origen.X() + e.figura.FiguraPosXi,
                     cy = e.origen.Y() - e.figura.FiguraPosYi;
        const double px = Uniforme(-3, e.ancho + 3), py = Uniforme(-3, e.alto + 3);
        const long r = std::lround(std::hypot(px - cx, py - cy)) + Uniforme(-2, 2);
        e.figura.FiguraRadio = static_cast<std::int16_t>(std::clamp(r, 0L, 32767L));
        if (Uniforme(0, 9) == 0) e.figura.FiguraRadio = 32767;
        const std::string diferencia = Comparar(e);
        ASSERT_EQ(diferencia, "") << Describir(e);
    }
}

TEST_F(Diferencial, ArcosJuntoALaDiagonal) {
    // The end of the walk, near 45 degrees: the canvas sits on the circle there, in any of the
    // eight directions. For the listed radii the last step is the one where the walk, which
    // moves at most one row per step, falls behind the ideal circle.
    const int rezagados[] = {23, 64, 781, 2174, 26531};
    for (int i = 0; i < 3000; ++i) {
        const int R = Uniforme(0, 1) == 0   ? rezagados[Uniforme(0, 4)]
                      : Uniforme(0, 3) == 0 ? Uniforme(30, 400)
                                            : Uniforme(400, 32767);
        Entrada e = Lienzo(FiguraDePrueba("c", 0, 0, 0, 0, R));
        const double angulo = (45.0 + 90.0 * Uniforme(0, 3)) * 3.14159265358979 / 180.0 +
                              Uniforme(-1000, 1000) * 1e-6 * 40.0 / R;
        const double px = Uniforme(0, std::max(e.ancho - 1, 0));
        const double py = Uniforme(0, std::max(e.alto - 1, 0));
        const long cx = std::lround(px - R * std::cos(angulo));
        const long cy = std::lround(py - R * std::sin(angulo));
        e.figura.FiguraPosXi =
            static_cast<std::int16_t>(std::clamp(cx - e.origen.X(), -32768L, 32767L));
        e.figura.FiguraPosYi =
            static_cast<std::int16_t>(std::clamp(e.origen.Y() - cy, -32768L, 32767L));
        const std::string diferencia = Comparar(e);
        ASSERT_EQ(diferencia, "") << Describir(e);
    }
}

TEST(DiferencialFijo, UltimoPasoDeLosRadiosRezagados) {
    // A 6 x 6 canvas put at every position around each copy of the last step of the radii whose
    // walk falls behind the ideal circle there, with band edges at every row.
    for (const int R : {23, 64, 781, 2174, 26531}) {
        const PasoCirculo ultimo = RecorridoCirculo(0, R).back();
        for (int copia = 0; copia < 8; ++copia) {
            const bool cambiada = copia >= 4;
            const int sx = copia & 2 ? -1 : 1, sy = copia & 1 ? -1 : 1;
            const auto a = static_cast<int>(cambiada ? ultimo.v : ultimo.u);
            const auto b = static_cast<int>(cambiada ? ultimo.u : ultimo.v);
            for (int ax = -1; ax <= 6; ++ax)
                for (int ay = -1; ay <= 6; ++ay) {
                    Entrada e{6,
                              6,
                              std::clamp(ay, 0, 6),
                              6,
                              FiguraDePrueba("c", ax - sx * a, -(ay - sy * b), 0, 0, R),
                              Origen(0, 0)};
                    const std::string diferencia = Comparar(e);
                    ASSERT_EQ(diferencia, "") << Describir(e) << " copy " << copia;
                }
        }
    }
}

TEST_F(Diferencial, RadiosCuyoFinalCaeCercaDeUnEntero) {
    // R / 1.4142 is a whole number for these radii: the strict end test decides on the rounding
    // of cx + R / 1.4142, which depends on the column.
    for (const int R : {7071, 14142, 21213, 28284}) {
        for (int i = 0; i < 60; ++i) {
            Entrada e = Lienzo(FiguraDePrueba("c", 0, Uniforme(-300, 300), 0, 0, R));
            e.origen = Origen(Uniforme(-70000, 70000), e.origen.Y());
            e.figura.FiguraPosXi = static_cast<std::int16_t>(std::clamp(
                Uniforme(0, e.ancho) - e.origen.X() - R * Uniforme(-1, 1), -32768, 32767));
            const std::string diferencia = Comparar(e);
            ASSERT_EQ(diferencia, "") << Describir(e);
        }
    }
}

TEST_F(Diferencial, PuntosYLineasCortas) {
    for (int i = 0; i < 5000; ++i) {
        const char* tipo = Uniforme(0, 1) ? "p" : "l";
        Entrada e = Lienzo(FiguraDePrueba(tipo, Uniforme(-150, 150), Uniforme(-150, 150),
                                          Uniforme(-150, 150), Uniforme(-150, 150)));
        const std::string diferencia = Comparar(e);
        ASSERT_EQ(diferencia, "") << Describir(e);
    }
}

} // namespace
} // namespace trazalia
