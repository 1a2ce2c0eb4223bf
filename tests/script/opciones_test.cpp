// The command line of trazalia-script.

#include "script/opciones.h"

#include <gtest/gtest.h>

#include <vector>

namespace trazalia::guion {
namespace {

// Takes a vector by value so each test can pass a brace list directly.
LecturaOpciones Leer(std::vector<std::string_view> args) {
    return LeerOpciones(args);
}

// With no arguments, the canvas is 800 x 600, no PNG is written and no script file is named.
TEST(Opciones, PorDefecto) {
    const auto r = Leer({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.opciones.ancho, 800);
    EXPECT_EQ(r.opciones.alto, 600);
    EXPECT_FALSE(r.opciones.png);
    EXPECT_FALSE(r.opciones.guion);
}

// Checks that --canvas WxH and --png PATH are parsed and that a bare argument becomes the script
// name.
TEST(Opciones, Todas) {
    const auto r = Leer({"--canvas", "3x2", "--png", "out.png", "dibujo.txt"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.opciones.ancho, 3);
    EXPECT_EQ(r.opciones.alto, 2);
    EXPECT_EQ(r.opciones.png, "out.png");
    EXPECT_EQ(r.opciones.guion, "dibujo.txt");
}

// A positional argument may come before options, and 16384 is the widest canvas accepted. "-"
// leaves the script unset, and "--" ends option parsing so the next argument is a name even if it
// starts with dashes.
TEST(Opciones, GuionAntesDeLasOpcionesYGuionConGuion) {
    auto r = Leer({"s.txt", "--canvas", "16384x1"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.opciones.guion, "s.txt");
    EXPECT_EQ(r.opciones.ancho, 16384);
    r = Leer({"-"});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.opciones.guion) << "'-' is standard input";
    r = Leer({"--", "--raro"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.opciones.guion, "--raro");
}

// --solo-lectura is a flag that takes no value. After "--" the same text is a script name, and the
// usage text mentions the option.
TEST(Opciones, SoloLectura) {
    EXPECT_FALSE(Leer({"s.txt"}).opciones.soloLectura);
    const auto r = Leer({"--solo-lectura", "s.txt"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.opciones.soloLectura);
    EXPECT_EQ(r.opciones.guion, "s.txt");
    EXPECT_EQ(Leer({"--", "--solo-lectura"}).opciones.guion, "--solo-lectura");
    EXPECT_NE(TextoUso().find("--solo-lectura"), std::string::npos);
}

struct CasoMalo {
    const char* nombre;
    std::vector<std::string_view> args;
    const char* motivo;
};

void PrintTo(const CasoMalo& c, std::ostream* os) {
    *os << c.nombre;
}

class OpcionesMalas : public ::testing::TestWithParam<CasoMalo> {};

// Only checks that the error contains the motive, so the rest of the message may change freely.
TEST_P(OpcionesMalas, Uso) {
    const auto r = LeerOpciones(GetParam().args);
    EXPECT_NE(r.error.find(GetParam().motivo), std::string::npos) << r.error;
}

// Width and height must each be 1 to 16384 and joined by a lowercase x with nothing after. Values
// too large to parse fail the same way. Repeated options, unknown options, a second script and an
// empty script name each have their own message.
INSTANTIATE_TEST_SUITE_P(
    Opciones, OpcionesMalas,
    ::testing::Values(
        CasoMalo{"canvas_sin_valor", {"--canvas"}, "--canvas needs a value"},
        CasoMalo{"png_sin_valor", {"--png"}, "--png needs a value"},
        CasoMalo{"png_vacio", {"--png", ""}, "--png needs a file name"},
        CasoMalo{"canvas_cero", {"--canvas", "0x600"}, "--canvas wants WxH"},
        CasoMalo{"canvas_excesivo", {"--canvas", "16385x10"}, "--canvas wants WxH"},
        CasoMalo{"canvas_negativo", {"--canvas", "-5x10"}, "--canvas wants WxH"},
        CasoMalo{"canvas_sin_x", {"--canvas", "800"}, "--canvas wants WxH"},
        CasoMalo{"canvas_X_mayuscula", {"--canvas", "8X6"}, "--canvas wants WxH"},
        CasoMalo{"canvas_basura", {"--canvas", "8x6x"}, "--canvas wants WxH"},
        CasoMalo{"canvas_enorme", {"--canvas", "99999999999x1"}, "--canvas wants WxH"},
        CasoMalo{"canvas_dos_veces", {"--canvas", "8x6", "--canvas", "8x6"}, "given twice"},
        CasoMalo{"png_dos_veces", {"--png", "a", "--png", "b"}, "given twice"},
        CasoMalo{"opcion_desconocida", {"--lienzo", "8x6"}, "unknown option '--lienzo'"},
        CasoMalo{"dos_guiones", {"a.txt", "b.txt"}, "only one script"},
        CasoMalo{"guion_vacio", {""}, "script name is empty"}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia::guion
