// The shape a pointer points at: the one whose pixels lie nearest, the later one on a tie,
// checked against measuring every pixel of every shape.

#include "apoyo/formas.h"
#include "aprendizaje/cercana.h"
#include "aprendizaje/traza.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace trazalia {
namespace {

figuras Dibujo(std::initializer_list<Figura> lista) {
    figuras d;
    for (const Figura& f : lista)
        d.Add(std::make_shared<Figura>(f));
    return d;
}

TEST(FiguraMasCercana, SinFigurasQuePintenNoHayNinguna) {
    EXPECT_EQ(FiguraMasCercana(figuras{}, Origen(0, 0, 0, 0), 1, 1), 0);
    EXPECT_EQ(FiguraMasCercana(Dibujo({FiguraDePrueba("x", 0, 0)}), Origen(0, 0, 0, 0), 0, 0), 0);
}

TEST(FiguraMasCercana, PorLosPixelesNoPorElCentro) {
    // Origin (100, 100). A point at the centre of a circle of radius 40: a pointer 35 pixels
    // from the centre is 5 from the circle's pixels and 34 from the point's.
    const figuras d = Dibujo({FiguraDePrueba("p", 0, 0), FiguraDePrueba("c", 0, 0, 0, 0, 40),
                              FiguraDePrueba("l", -50, 60, 50, 60)});
    EXPECT_EQ(FiguraMasCercana(d, Origen(100, 100, 0, 0), 135, 100), 2);
    EXPECT_EQ(FiguraMasCercana(d, Origen(100, 100, 0, 0), 103, 101), 1);
    EXPECT_EQ(FiguraMasCercana(d, Origen(100, 100, 0, 0), 130, 42),
              3); // 2 rows under the line, at y = 40
}

TEST(FiguraMasCercana, EnEmpateGanaLaDeEncima) {
    const figuras d = Dibujo({FiguraDePrueba("l", 0, 0, 10, 0), FiguraDePrueba("l", 0, 0, 10, 0),
                              FiguraDePrueba("p", 50, 50)});
    EXPECT_EQ(FiguraMasCercana(d, Origen(0, 0, 0, 0), 5, 3), 2);
}

TEST(FiguraMasCercana, ComoMidiendoCadaPixel) {
    std::mt19937 azar(1213);
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const char* tipos[] = {"p", "l", "c"};
    for (int caso = 0; caso < 300; ++caso) {
        figuras d;
        const int cuantas = entre(1, 12);
        for (int i = 0; i < cuantas; ++i)
            d.Add(NuevaFigura(tipos[entre(0, 2)], entre(-80, 80), entre(-80, 80), entre(-80, 80),
                              entre(-80, 80), entre(-5, 120)));
        const double px = entre(-20, 220) + entre(0, 3) / 4.0, py = entre(-20, 220);
        double mejor = std::numeric_limits<double>::infinity();
        std::int32_t esperada = 0;
        for (std::int32_t i = 1; i <= d.Count(); ++i)
            for (const PixelTraza& p : Trazar(*d.Item(i), Origen(100, 100, 0, 0)).pixeles) {
                const double d2 = (p.x - px) * (p.x - px) + (p.y - py) * (p.y - py);
                if (d2 < mejor || (d2 == mejor && i > esperada)) {
                    mejor = d2;
                    esperada = i;
                }
            }
        ASSERT_EQ(FiguraMasCercana(d, Origen(100, 100, 0, 0), px, py), esperada)
            << "case " << caso << " pointer (" << px << ", " << py << ")";
    }
}

} // namespace
} // namespace trazalia
