// The line's sides, the one value the rasteriser, the trace, the why view and the texts read:
// the lengths, the directions, the major axis and the error term's start and increments.

#include "canvas/recta.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace trazalia {
namespace {

TEST(LadosRecta, CadaOctanteYLosCasosDeBorde) {
    struct Caso {
        std::int64_t x1, y1, x2, y2;
        std::int64_t dx, dy;
        int sx, sy;
        bool xMayor;
        std::int64_t primero, recto, diagonal;
    };
    for (const Caso& c : {
             Caso{0, 0, 5, 2, 5, 2, 1, 1, true, -1, 4, -6},
             Caso{0, 0, 2, 5, 2, 5, 1, 1, false, -1, 4, -6},
             Caso{0, 0, -5, 2, 5, 2, -1, 1, true, -1, 4, -6},
             Caso{0, 0, -2, -5, 2, 5, -1, -1, false, -1, 4, -6},
             Caso{3, 3, 3 + 4, 3 - 4, 4, 4, 1, -1, true, 4, 8, 0}, // a tie: x is the major axis
             Caso{7, 1, 2, 1, 5, 0, -1, -1, true, -5, 0, -10},     // flat: y counts as negative
             Caso{1, 7, 1, 9, 0, 2, -1, 1, false, -2, 0, -4},      // upright: x counts as negative
             Caso{4, 4, 4, 4, 0, 0, -1, -1, true, 0, 0, 0},        // a single pixel
             Caso{-32768, -32768, 32767, 32767, 65535, 65535, 1, 1, true, 65535, 131070, 0},
         }) {
        const LadosRecta l = LadosDeRecta(c.x1, c.y1, c.x2, c.y2);
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
        EXPECT_EQ(l.dx, c.dx);
        EXPECT_EQ(l.dy, c.dy);
        EXPECT_EQ(l.sx, c.sx);
        EXPECT_EQ(l.sy, c.sy);
        EXPECT_EQ(l.xMayor, c.xMayor);
        EXPECT_EQ(l.PrimerError(), c.primero);
        EXPECT_EQ(l.IncrementoRecto(), c.recto);
        EXPECT_EQ(l.IncrementoDiagonal(), c.diagonal);
        EXPECT_EQ(l.Mayor(), c.xMayor ? c.dx : c.dy);
        EXPECT_EQ(l.Menor(), c.xMayor ? c.dy : c.dx);
        EXPECT_EQ(l.SignoMayor(), c.xMayor ? c.sx : c.sy);
        EXPECT_STREQ(l.EjeMayor(), c.xMayor ? "x" : "y");
        EXPECT_STREQ(l.EjeMenor(), c.xMayor ? "y" : "x");
    }
}

TEST(LadosRecta, LosExtremosLejanosCabenEnLaFormaAncha) {
    // The rasteriser takes ends up to 2^40 away through the 128-bit form of the same value.
    const __int128 lejos = __int128{1} << 40;
    const LadosRectaDe<__int128> l = LadosDeRecta<__int128>(-lejos, 0, lejos, 3);
    EXPECT_TRUE(l.xMayor);
    EXPECT_TRUE(l.dx == 2 * lejos);
    EXPECT_TRUE(l.PrimerError() == 6 - 2 * lejos);
}

} // namespace
} // namespace trazalia
