// The text of a number as the echoes write it: whole values in full, other values to at most 15
// significant digits counted from the coordinate range, without the double's noise.

#include "shapes/numeros.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

struct CasoTexto {
    double valor;
    const char* texto;
};

TEST(TextoNumero, WholeValuesInFullOthersWithoutTheDoublesNoise) {
    const CasoTexto casos[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-32768, "-32768"},
        {1e20, "100000000000000000000"},
        {12.5, "12.5"},
        {-0.25, "-0.25"},
        // A press at (410.7, 290.2) with the origin at (400, 300).
        {410.7 - 400, "10.7"},
        {300 - 290.2, "9.8"},
        {0.1 + 0.2, "0.3"},
        {400.1 - 400, "0.1"},
        {1.0 / 3, "0.3333333333"},
        {-2.0 / 3, "-0.6666666667"},
        {32767.5, "32767.5"},
        {1e-10, "0.0000000001"},
        // Rounded away, the sign goes with the digits.
        {-1e-11, "0"},
        {9.99999999999999, "10"},
        // Past the five integer digits of the range, fewer decimals: 15 digits in all.
        {123456.123456789, "123456.123456789"},
        {1234567890.123456, "1234567890.12346"},
    };
    for (const CasoTexto& caso : casos)
        EXPECT_EQ(TextoNumero(caso.valor), caso.texto) << caso.texto;
    EXPECT_EQ(TextoPar(410.7 - 400, 300 - 290.2), "10.7,9.8");
}

} // namespace
} // namespace trazalia
