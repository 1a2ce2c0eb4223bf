// Decimals in the driver's JSON: the shortest text that reads back as the same double, never
// with an exponent, the same in every locale.

#include "lenguaje/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace trazalia::guion {
namespace {

std::string Decimal(double v) {
    std::string s;
    AnadirDecimal(s, v);
    return s;
}

TEST(AnadirDecimal, LaFormaMasCortaSinExponente) {
    const std::pair<double, const char*> casos[] = {
        {-9.0, "-9"},
        {0.375, "0.375"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        // A half drifted off by one unit of its last place, both ways: written to the last bit.
        {0.5000000000000001, "0.5000000000000001"},
        {0.49999999999999994, "0.49999999999999994"},
        {1e9, "1000000000"},
        {-4294967296.0, "-4294967296"},
        {5.551115123125783e-17, "0.00000000000000005551115123125783"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(Decimal(valor), texto) << texto;
    // The widest forms a double has without an exponent.
    EXPECT_EQ(Decimal(-std::numeric_limits<double>::max()).size(), 310u);
    EXPECT_EQ(Decimal(-std::numeric_limits<double>::denorm_min()),
              "-0." + std::string(323, '0') + "5");
}

TEST(AnadirDecimal, SeLeeElMismoDouble) {
    // Any bit pattern that is a finite double: the text reads back to those very bits.
    std::mt19937_64 azar(3101);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(azar());
        if (!std::isfinite(v)) continue;
        const std::string s = Decimal(v);
        ASSERT_EQ(s.find_first_of("eE"), std::string::npos) << s;
        double leido = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), leido);
        ASSERT_EQ(r.ec, std::errc{}) << s;
        ASSERT_EQ(r.ptr, s.data() + s.size()) << s;
        EXPECT_EQ(leido, v == 0.0 ? 0.0 : v) << s;
    }
}

} // namespace
} // namespace trazalia::guion
