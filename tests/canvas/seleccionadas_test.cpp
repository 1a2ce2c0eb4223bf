// The renderer's set of selected shapes: membership by address through growth, duplicates and
// emptying, and the colour a shape is shown in.

#include "canvas/seleccionadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace trazalia {
namespace {

TEST(Seleccionadas, KnowsEveryShapeAddedAndNoOtherThroughGrowth) {
    // Shapes side by side in one array sit at a regular stride, the case a poor mix of the
    // address bits would crowd into a few slots; heap shapes sit anywhere.
    std::vector<Figura> juntas(5000);
    std::vector<std::unique_ptr<Figura>> sueltas;
    for (int i = 0; i < 300; ++i)
        sueltas.push_back(std::make_unique<Figura>());
    for (const std::size_t cuantas : {std::size_t{1}, std::size_t{7}, std::size_t{8},
                                      std::size_t{9}, std::size_t{1000}, std::size_t{2500}}) {
        SCOPED_TRACE(cuantas);
        Seleccionadas s;
        EXPECT_TRUE(s.Vacia());
        // Every other shape of the array, and the first half of the loose ones.
        for (std::size_t i = 0; i < cuantas; ++i) {
            s.Anadir(juntas[2 * i]);
            if (i < sueltas.size() / 2) s.Anadir(*sueltas[i]);
        }
        EXPECT_FALSE(s.Vacia());
        for (std::size_t i = 0; i < juntas.size(); ++i)
            ASSERT_EQ(s.Contiene(juntas[i]), i % 2 == 0 && i / 2 < cuantas) << i;
        for (std::size_t i = 0; i < sueltas.size(); ++i)
            ASSERT_EQ(s.Contiene(*sueltas[i]), i < std::min(cuantas, sueltas.size() / 2)) << i;
    }
}

TEST(Seleccionadas, AShapeAddedTwiceIsOneAndEmptyingForgetsAll) {
    std::vector<Figura> figuras(40);
    Seleccionadas s;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < 20; ++i)
                s.Anadir(figuras[i]);
        for (std::size_t i = 0; i < figuras.size(); ++i)
            EXPECT_EQ(s.Contiene(figuras[i]), i < 20) << vuelta << " " << i;
        s.Vaciar();
        EXPECT_TRUE(s.Vacia());
        for (const Figura& f : figuras)
            EXPECT_FALSE(s.Contiene(f));
    }
}

TEST(Seleccionadas, TheColourShownIsTheSelectionsOnlyWhileSelected) {
    Figura roja;
    roja.FiguraColor = 0x0000FF;
    Figura blanca;
    blanca.FiguraColor = ColorBlanco;
    Seleccionadas s;
    EXPECT_EQ(ColorMostrado(roja, s), 0x0000FF);
    s.Anadir(roja);
    EXPECT_EQ(ColorMostrado(roja, s), ColorSeleccion);
    EXPECT_EQ(roja.FiguraColor, 0x0000FF);
    EXPECT_EQ(ColorMostrado(blanca, s), ColorBlanco);
}

} // namespace
} // namespace trazalia
