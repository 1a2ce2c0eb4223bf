// The bytes of a drawing file, written and read in memory.

#include "apoyo_archivos.h"
#include "files/archivo_tzl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace trazalia {
namespace {

using namespace std::string_literals;
using prueba::Bytes;
using prueba::Hex;
using prueba::Lista;
using prueba::MismasFiguras;

// A white point at (10, -5) and a white circle of radius 25 on the origin.
const std::string DosFiguras =
    Bytes("20 32 20 0D 0A "
          "20 31 36 37 37 37 32 31 35 20 0D 0A  20 30 20 0D 0A  20 31 30 20 0D 0A  20 30 20 0D 0A "
          "2D 35 20 0D 0A  20 30 20 0D 0A  70 0D 0A "
          "20 31 36 37 37 37 32 31 35 20 0D 0A  20 30 20 0D 0A  20 30 20 0D 0A  20 30 20 0D 0A "
          "20 30 20 0D 0A  20 32 35 20 0D 0A  63 0D 0A");

figuras PuntoYCirculo() {
    return Lista({{.tipo = "p", .xi = 10, .yi = -5}, {.tipo = "c", .radio = 25}});
}

// Checks the writer against the fixed bytes above. Comparing through Hex makes a failure show the
// differing bytes as readable pairs rather than raw control characters.
TEST(EscribirDibujo, ExampleOfTwoShapesByteForByte) {
    EXPECT_EQ(Hex(EscribirDibujo(PuntoYCirculo())), Hex(DosFiguras));
}

// Reads the same bytes back into the same two shapes, so this test and the one above pin the
// format in both directions.
TEST(LeerDibujo, ExampleOfTwoShapesGivesThemBackInOrder) {
    const LecturaDibujo leido = LeerDibujo(DosFiguras);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), PuntoYCirculo()));
}

// PrintTo gives gtest the case name to print, rather than the whole drawing and its bytes.
struct CasoEscritura {
    const char* nombre;
    figuras dibujo;
    std::string hex;
    friend void PrintTo(const CasoEscritura& c, std::ostream* os) { *os << c.nombre; }
};

class Escritura : public ::testing::TestWithParam<CasoEscritura> {};

// The expected text is always hex pairs; cases built with Hex(...) spell out their bytes as
// readable lines instead.
TEST_P(Escritura, WritesExactBytes) {
    EXPECT_EQ(Hex(EscribirDibujo(GetParam().dibujo)), GetParam().hex);
}

// The round trip must give back equal shapes, so the writer and reader have to agree on the order
// of the seven lines of each shape.
TEST_P(Escritura, ReadsBackTheSameShapes) {
    const LecturaDibujo leido = LeerDibujo(EscribirDibujo(GetParam().dibujo));
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), GetParam().dibujo));
}

// Seven lines of one shape: colour, xf, xi, yf, yi, radius, kind.
INSTANTIATE_TEST_SUITE_P(
    Dibujos, Escritura,
    ::testing::Values(
        CasoEscritura{"Empty", figuras{}, "20 30 20 0D 0A"},
        CasoEscritura{
            "SelectedShapeKeepsBlue",
            Lista({{.tipo = "l", .xi = 1, .yi = 2, .xf = 3, .yf = 4, .color = ColorSeleccion}}),
            Hex(" 1 \r\n 16711680 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n 0 \r\nl\r\n")},
        CasoEscritura{
            "NegativeAndExtremeValues",
            Lista({{.tipo = "c",
                    .xi = -32768,
                    .yi = -1,
                    .xf = 32767,
                    .yf = -5,
                    .radio = -7,
                    .color = INT32_MIN}}),
            Hex(" 1 \r\n-2147483648 \r\n 32767 \r\n-32768 \r\n-5 \r\n-1 \r\n-7 \r\nc\r\n")},
        CasoEscritura{"KindsWrittenAsStored",
                      Lista({{.tipo = "P"}, {.tipo = ""}, {.tipo = " una clase larga de figura "}}),
                      Hex(" 3 \r\n 16777215 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nP\r\n"
                          " 16777215 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n"
                          " 16777215 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
                          " una clase larga de figura \r\n")}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The two-argument form writes into an existing string. After 50 random shapes, writing an empty
// drawing must leave only the count line " 0 \r\n", so the old contents are replaced, not appended
// to.
TEST(EscribirDibujo, ReusedBufferHoldsOnlyTheNewDrawing) {
    std::string buffer = EscribirDibujo(prueba::Aleatorias(50, 1));
    EscribirDibujo(figuras{}, buffer);
    EXPECT_EQ(Hex(buffer), "20 30 20 0D 0A");
}

// 70000 does not fit in 16 bits. The first 9 bytes, " 70000 \r\n", show that the count is written
// in full, while the reader limits coordinates and radius to 16 bits.
TEST(EscribirDibujo, CountBeyondSixteenBitsIsTheRealCount) {
    const figuras muchas = prueba::Aleatorias(70000, 2);
    const std::string bytes = EscribirDibujo(muchas);
    EXPECT_EQ(bytes.substr(0, 9), " 70000 \r\n");
    const LecturaDibujo leido = LeerDibujo(bytes);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), muchas));
}

// ---- Reading what this program never writes but a drawing file may hold.

struct CasoLectura {
    // A short name, printed by PrintTo and used as the test name, so a failure says which file
    // variant broke.
    const char* nombre;
    std::string bytes;
    figuras esperado;
    friend void PrintTo(const CasoLectura& c, std::ostream* os) { *os << c.nombre; }
};

class Lectura : public ::testing::TestWithParam<CasoLectura> {};

// The streamed message is evaluated only when the assertion fails, so leido.error is dereferenced
// only after reading has failed.
TEST_P(Lectura, GivesTheShapes) {
    const LecturaDibujo leido = LeerDibujo(GetParam().bytes);
    ASSERT_TRUE(leido) << "line " << leido.error->linea;
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), GetParam().esperado));
}

//! A file of one shape whose x line reads `x`.
std::string ConX(const std::string& x) {
    return " 1 \r\n 16777215 \r\n 0 \r\n" + x + "\r\n 0 \r\n 0 \r\n 0 \r\np\r\n";
}

// These cases show the reader's rules. Shapes past the count are ignored. Numbers round half to
// even: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2. Spaces around a number and bare line feeds
// are accepted, and the last line may lack its line end. The count itself is rounded, so 1.5 reads
// two shapes and -0.5 reads none. Kinds keep their spaces and letter case.
INSTANTIATE_TEST_SUITE_P(
    Archivos, Lectura,
    ::testing::Values(
        CasoLectura{
            "CountTwoWithThreeShapes",
            " 2 \r\n"
            " 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n"
            " 2 \r\n 0 \r\n 2 \r\n 0 \r\n 0 \r\n 0 \r\nl\r\n"
            " 3 \r\n 0 \r\n 3 \r\n 0 \r\n 0 \r\n 0 \r\nc\r\n",
            Lista({{.tipo = "p", .xi = 1, .color = 1}, {.tipo = "l", .xi = 2, .color = 2}})},
        CasoLectura{"SevenWithSpacesAround", ConX("   7   "), Lista({{.xi = 7}})},
        CasoLectura{"TwoAndAHalfToEven", ConX("2.5"), Lista({{.xi = 2}})},
        CasoLectura{"ThreeAndAHalfToEven", ConX("3.5"), Lista({{.xi = 4}})},
        CasoLectura{"MinusTwoAndAHalfToEven", ConX("-2.5"), Lista({{.xi = -2}})},
        CasoLectura{"PlusSign", ConX("+12"), Lista({{.xi = 12}})},
        CasoLectura{"Exponent", ConX("1.5E2"), Lista({{.xi = 150}})},
        CasoLectura{"LeadingZeros", ConX("-0007"), Lista({{.xi = -7}})},
        CasoLectura{"JustBelowTheTopHalvesDown", ConX("32766.5"), Lista({{.xi = 32766}})},
        CasoLectura{"KindKeptLetterForLetter",
                    " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nP\r\n"
                    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n c \r\n",
                    Lista({{.tipo = "P", .color = 0}, {.tipo = " c ", .color = 0}})},
        CasoLectura{
            "BareLineFeeds", " 1 \n 5 \n 1 \n 2 \n 3 \n 4 \n 6 \nl\n",
            Lista({{.tipo = "l", .xi = 2, .yi = 4, .xf = 1, .yf = 3, .radio = 6, .color = 5}})},
        CasoLectura{
            "LastLineWithoutLineEnd", " 1 \r\n 5 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 6 \r\nc",
            Lista({{.tipo = "c", .xi = 2, .yi = 4, .xf = 1, .yf = 3, .radio = 6, .color = 5}})},
        CasoLectura{"CountWithAFraction",
                    " 1.5 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n"
                    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n",
                    Lista({{.color = 0}, {.color = 0}})},
        CasoLectura{"CountZeroReadsNothingAfter", " 0 \r\nanything at all\r\n", figuras{}},
        CasoLectura{"CountJustAboveMinusAHalfIsZero", "-0.5 \r\n", figuras{}},
        CasoLectura{"ColourExtremes",
                    " 2 \r\n 2147483647 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n"
                    "-2147483648 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n",
                    Lista({{.color = INT32_MAX}, {.color = INT32_MIN}})}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The only shape, Item(1), reads as TipoFigura::Otro, yet writing it again gives identical bytes.
// So the kind text as read, not the enum, decides what is written.
TEST(LeerDibujo, KindPIsSavedBackAsP) {
    const std::string bytes = " 1 \r\n 16777215 \r\n 0 \r\n 4 \r\n 0 \r\n 4 \r\n 0 \r\nP\r\n";
    const LecturaDibujo leido = LeerDibujo(bytes);
    ASSERT_TRUE(leido);
    const figuras dibujo = leido.dibujo.Figuras();
    EXPECT_EQ(dibujo.Item(1)->Tipo(), TipoFigura::Otro);
    EXPECT_EQ(EscribirDibujo(dibujo), bytes);
}

// ---- Files that are not drawings: the reason and the line to blame, and no shape at all.

struct CasoMalo {
    const char* nombre;
    std::string bytes;
    FalloArchivo fallo;
    std::int64_t linea;
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

class ArchivoMalo : public ::testing::TestWithParam<CasoMalo> {};

// A refused file yields no partial drawing. Even when earlier shapes parsed, Cantidad stays 0.
TEST_P(ArchivoMalo, IsRefusedWhole) {
    const LecturaDibujo leido = LeerDibujo(GetParam().bytes);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error->fallo, GetParam().fallo);
    EXPECT_EQ(leido.error->linea, GetParam().linea);
    EXPECT_EQ(leido.dibujo.Cantidad(), 0u);
}

// One shape in seven lines, six zero numbers and kind "p", with no count line before it.
const std::string UnaFigura = " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n";

INSTANTIATE_TEST_SUITE_P(
    Archivos, ArchivoMalo,
    ::testing::Values(
        CasoMalo{"EmptyFile", "", FalloArchivo::Truncado, 1},
        CasoMalo{"EmptyCountLine", "\r\n", FalloArchivo::NoEsNumero, 1},
        CasoMalo{"WordForCount", "dos\r\n" + UnaFigura, FalloArchivo::NoEsNumero, 1},
        CasoMalo{"Picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, FalloArchivo::NoEsNumero, 1},
        CasoMalo{"CountTwoOneShape", " 2 \r\n" + UnaFigura, FalloArchivo::Truncado, 9},
        CasoMalo{"CutInsideAShape", " 1 \r\n 0 \r\n 0 \r\n 0 \r\n", FalloArchivo::Truncado, 5},
        CasoMalo{"KindLineMissing", " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n",
                 FalloArchivo::Truncado, 8},
        CasoMalo{"EmptyNumberLine", " 1 \r\n 0 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n",
                 FalloArchivo::NoEsNumero, 3},
        CasoMalo{"TrailingLetters", ConX("12abc"), FalloArchivo::NoEsNumero, 4},
        CasoMalo{"TwoPoints", ConX("1.2.3"), FalloArchivo::NoEsNumero, 4},
        CasoMalo{"Tab", ConX("\t5"), FalloArchivo::NoEsNumero, 4},
        CasoMalo{"Comma", ConX("2,5"), FalloArchivo::NoEsNumero, 4},
        CasoMalo{"CoordinateAboveSixteenBits", ConX("32768"), FalloArchivo::FueraDeCampo, 4},
        CasoMalo{"CoordinateBelowSixteenBits", ConX("-32769"), FalloArchivo::FueraDeCampo, 4},
        CasoMalo{"HalfRoundsOutOfRange", ConX("32767.5"), FalloArchivo::FueraDeCampo, 4},
        CasoMalo{"HugeExponent", ConX("1e999"), FalloArchivo::FueraDeCampo, 4},
        CasoMalo{"RadiusAboveSixteenBits",
                 " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 40000 \r\np\r\n",
                 FalloArchivo::FueraDeCampo, 7},
        CasoMalo{"ColourAboveThirtyTwoBits", " 1 \r\n 2147483648 \r\n" + UnaFigura.substr(5),
                 FalloArchivo::FueraDeCampo, 2},
        CasoMalo{"NegativeCount", "-3 \r\n 1 \r\n", FalloArchivo::FueraDeCampo, 1},
        CasoMalo{"NegativeCountOne", "-1 \r\n" + UnaFigura, FalloArchivo::FueraDeCampo, 1},
        CasoMalo{"CountRoundingBelowZero", "-0.6 \r\n", FalloArchivo::FueraDeCampo, 1},
        CasoMalo{"CountBeyondSixtyFourBits", "99999999999999999999\r\n", FalloArchivo::FueraDeCampo,
                 1},
        CasoMalo{"OldMacLineEnds", " 1 \r 0 \r 0 \r 0 \r 0 \r 0 \r 0 \rp\r",
                 FalloArchivo::NoEsNumero, 1},
        CasoMalo{"BadShapeAfterGoodOnes", " 3 \r\n" + UnaFigura + UnaFigura + " x \r\n",
                 FalloArchivo::NoEsNumero, 16}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LeerDibujo, HugeCountInASmallFileIsTruncatedWithoutReservingForIt) {
    // Were the count trusted, this would ask for terabytes.
    const LecturaDibujo leido = LeerDibujo(" 1000000000000 \r\n" + UnaFigura);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error->fallo, FalloArchivo::Truncado);
    EXPECT_EQ(leido.error->linea, 9);
}

} // namespace
} // namespace trazalia
