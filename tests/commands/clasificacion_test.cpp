/*
 * Tests how a typed console line is sorted into an input kind and values, given the command state
 * and the origin. A parameterised table covers plain coordinates, $-prefixed pairs, angles marked
 * with the ordinal or the degree sign, axis words, plain numbers and rejected text, and each row
 * is checked by passing it to ClasificarEntrada. Separate tests cover the typed texts the entry
 * keeps, range checks that depend on the origin, and ValorNumerico's handling of empty parts.
 */
#include "apoyo/estados.h"
#include "commands/entrada.h"
#include "shapes/numeros.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trazalia {
namespace {

using T = TipoDeEntrada;
using E = NumeroEstado;

// x and y are checked only for Coo and Cop rows. num, gra and eje are always compared, so their
// defaults assert that the entry has no such value.
struct Caso {
    std::string linea;
    E estado;
    T tipo;
    int x = 0, y = 0;
    std::optional<int> num = std::nullopt;
    std::optional<int> gra = std::nullopt;
    std::string eje = "";
};

// Lets gtest print a failing row as its line together with its state number.
std::ostream& operator<<(std::ostream& os, const Caso& c) {
    return os << "\"" << c.linea << "\" in " << Numero(c.estado);
}

class Clasificacion : public ::testing::TestWithParam<Caso> {};

TEST_P(Clasificacion, GivesKindAndValues) {
    const Caso& c = GetParam();
    // With the origin at (400, 300), the table shows x accepted within ±400 and y within ±300,
    // bounds included.
    const EntradaConsola e = ClasificarEntrada(c.linea, EstadoDe(c.estado), Origen(400, 300));
    EXPECT_EQ(static_cast<int>(e.TipoEntrada), static_cast<int>(c.tipo));
    if (c.tipo == T::Coo || c.tipo == T::Cop) {
        EXPECT_EQ(e.ValorX, c.x);
        EXPECT_EQ(e.ValorY, c.y);
    }
    // Num is held as an optional 16-bit value, so the expected int is narrowed before the
    // comparison.
    EXPECT_EQ(e.Num, c.num ? std::optional<std::int16_t>(*c.num) : std::nullopt);
    EXPECT_EQ(e.graAux, c.gra);
    EXPECT_EQ(e.TextoEje, c.eje);
}

// The same unknown text gives NoReconocido at rest but NoErrorEntrada inside a command, as the
// "hola", "" and "32000" rows show.
const E Reposo = E::Reposo;
const E Cmd = E::PuntoEspera;

// The halves round to even: 2.5 → 2, 3.5 → 4, -2.5 → -2, 400.5 → 400 (accepted) and 401.5 → 402
// (refused). Angles are reduced into (-360, 360) keeping their sign, for example 370 → 10, -370 →
// -10 and 720 → 0. A lone \xC2 or \xB0 byte is rejected, as are hex, inf, nan and a leading tab.
INSTANTIATE_TEST_SUITE_P(
    Formas, Clasificacion,
    ::testing::Values(
        // coordinates
        Caso{"10,20", Reposo, T::Coo, 10, 20}, Caso{" 10 , -20 ", Cmd, T::Coo, 10, -20},
        Caso{",5", Cmd, T::Coo, 0, 5}, Caso{"5,", Cmd, T::Coo, 5, 0}, Caso{",", Cmd, T::Coo, 0, 0},
        Caso{"10,x", Reposo, T::NoErrorEntrada}, Caso{"1,2,3", Cmd, T::NoErrorEntrada},
        Caso{"2.5,3.5", Cmd, T::Coo, 2, 4}, Caso{"-2.5,0", Cmd, T::Coo, -2, 0},
        Caso{"1e2,-1E2", Cmd, T::Coo, 100, -100}, Caso{"+7,.5", Cmd, T::Coo, 7, 0},
        Caso{"5.,1", Cmd, T::Coo, 5, 1}, Caso{".,1", Cmd, T::NoErrorEntrada},
        Caso{"1e,1", Cmd, T::NoErrorEntrada}, Caso{"- 1,1", Cmd, T::NoErrorEntrada},
        Caso{"1.2.3,1", Cmd, T::NoErrorEntrada},
        // range: bounds inclusive
        Caso{"400,-300", Cmd, T::Coo, 400, -300}, Caso{"-400,300", Cmd, T::Coo, -400, 300},
        Caso{"401,0", Cmd, T::NoFueraRango}, Caso{"0,301", Cmd, T::NoFueraRango},
        Caso{"400.5,0", Cmd, T::Coo, 400, 0}, Caso{"401.5,0", Cmd, T::NoFueraRango},
        Caso{"1e300,0", Cmd, T::NoFueraRango}, Caso{"1e999,0", Cmd, T::NoFueraRango},
        Caso{"1e-999,0", Cmd, T::Coo, 0, 0},
        // dollar form
        Caso{"$5,$-3", Cmd, T::Cop, 5, -3}, Caso{"abc$5,$-3", Cmd, T::Cop, 5, -3},
        Caso{"$5,-3", Cmd, T::NoErrorEntrada}, Caso{"$5$,3", Cmd, T::NoErrorEntrada},
        Caso{"$,$", Cmd, T::Cop, 0, 0}, Caso{"$401,$0", Cmd, T::NoFueraRango},
        Caso{"$1,$2\xC2\xBA", Cmd, T::NoErrorEntrada}, Caso{"$5", Cmd, T::NoErrorEntrada},
        Caso{",$5$", Cmd, T::NoErrorEntrada}, Caso{"$ 5 ,$ 6 ", Cmd, T::Cop, 5, 6},
        // angles
        Caso{"45\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, 45},
        Caso{"370\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, 10},
        Caso{"-30\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, -30},
        Caso{"-370\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, -10},
        Caso{"\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, 0},
        Caso{"720\xC2\xBA", Reposo, T::Gra, 0, 0, std::nullopt, 0},
        Caso{"44.5\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, 44},
        Caso{"1e20\xC2\xBA", Cmd, T::Gra, 0, 0, std::nullopt, 280},
        Caso{"45\xC2\xBA"
             "5",
             Cmd, T::NoErrorEntrada},
        Caso{"4\xC2\xBA"
             "5\xC2\xBA",
             Cmd, T::NoErrorEntrada},
        Caso{"x\xC2\xBA", Cmd, T::NoErrorEntrada},
        // the degree sign reads as the ordinal one
        Caso{"45\xC2\xB0", Cmd, T::Gra, 0, 0, std::nullopt, 45},
        Caso{" -370\xC2\xB0 ", Cmd, T::Gra, 0, 0, std::nullopt, -10},
        Caso{"\xC2\xB0", Cmd, T::Gra, 0, 0, std::nullopt, 0},
        Caso{"4\xC2\xB0"
             "5\xC2\xBA",
             Cmd, T::NoErrorEntrada},
        Caso{"45\xC2\xB0"
             "5",
             Cmd, T::NoErrorEntrada},
        Caso{"$1,$2\xC2\xB0", Cmd, T::NoErrorEntrada}, Caso{"45\xC2", Cmd, T::NoErrorEntrada},
        Caso{"45\xB0", Cmd, T::NoErrorEntrada},
        // axis words, upper-cased
        Caso{"x", Cmd, T::Eje, 0, 0, std::nullopt, std::nullopt, "X"},
        Caso{"y", Cmd, T::Eje, 0, 0, std::nullopt, std::nullopt, "Y"},
        Caso{"xy", Cmd, T::Eje, 0, 0, std::nullopt, std::nullopt, "XY"},
        Caso{" YX ", Cmd, T::Eje, 0, 0, std::nullopt, std::nullopt, "YX"},
        Caso{"XX", Cmd, T::NoErrorEntrada}, Caso{"X Y", Reposo, T::NoReconocido},
        // plain numbers
        Caso{"31999", Cmd, T::Num, 0, 0, 31999}, Caso{"32000", Cmd, T::NoErrorEntrada},
        Caso{"32000", Reposo, T::NoReconocido}, Caso{"50000", Cmd, T::NoErrorEntrada},
        Caso{"31999.5", Cmd, T::Num, 0, 0, 32000}, Caso{"2.5", Cmd, T::Num, 0, 0, 2},
        Caso{"3.5", Cmd, T::Num, 0, 0, 4}, Caso{"-2.5", Cmd, T::Num, 0, 0, -2},
        Caso{"-32768", Cmd, T::Num, 0, 0, -32768}, Caso{"-32769", Cmd, T::NoFueraRango},
        Caso{"-1e999", Cmd, T::NoFueraRango}, Caso{" 7 ", Cmd, T::Num, 0, 0, 7},
        // nothing known
        Caso{"hola", Reposo, T::NoReconocido}, Caso{"hola", Cmd, T::NoErrorEntrada},
        Caso{"", Reposo, T::NoReconocido}, Caso{"", Cmd, T::NoErrorEntrada},
        Caso{"   ", Cmd, T::NoErrorEntrada}, Caso{"\t5", Cmd, T::NoErrorEntrada},
        Caso{"0x10", Cmd, T::NoErrorEntrada}, Caso{"inf", Cmd, T::NoErrorEntrada},
        Caso{"nan", Cmd, T::NoErrorEntrada}));

// The line's outer spaces are trimmed before it is split at the comma, so TextoX keeps the space
// that sits before the comma. Each part is upper-cased as typed and the value is not normalised,
// so "1e1" becomes "1E1" while ValorY is 10.
TEST(Clasificacion, KeepsTypedTextsUpperCased) {
    const EntradaConsola e =
        ClasificarEntrada(" 007 ,1e1 ", EstadoDe(NumeroEstado::ModPrimero), Origen(400, 300));
    EXPECT_EQ(e.TextoX, "007 ");
    EXPECT_EQ(e.TextoY, "1E1");
    EXPECT_EQ(e.ValorY, 10);
}

// With the origin at (0, 0), "0,1" is already out of range while "0,0" passes.
TEST(Clasificacion, RangeFollowsTheOrigin) {
    EXPECT_EQ(
        ClasificarEntrada("0,1", EstadoDe(NumeroEstado::PuntoEspera), Origen(0, 0)).TipoEntrada,
        TipoDeEntrada::NoFueraRango);
    EXPECT_EQ(
        ClasificarEntrada("0,0", EstadoDe(NumeroEstado::PuntoEspera), Origen(0, 0)).TipoEntrada,
        TipoDeEntrada::Coo);
}

// Blanks read as 0 only when the flag is true. A lone sign is rejected, while a signed exponent
// with spaces around it parses.
TEST(ValorNumerico, EmptyPartIsZeroOnlyWhenAllowed) {
    EXPECT_EQ(ValorNumerico("  ", true), 0.0);
    EXPECT_EQ(ValorNumerico("", false), std::nullopt);
    EXPECT_EQ(ValorNumerico("-", true), std::nullopt);
    EXPECT_EQ(ValorNumerico(" -0.25E+1 ", true), -2.5);
}

} // namespace
} // namespace trazalia
