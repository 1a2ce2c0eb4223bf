// Symmetry: through a picked or typed point, or in an axis.

#include "banco.h"

#include "commands/textos.h"

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;
// Built once; every echo below is this prompt followed by a suffix.
const std::string Prompt(texto::PromptSimetria);

struct CasoEje {
    const char* nombre;
    const char* linea;
    // The five fields of the line after reflection, compared through CamposDe.
    Campos despues;
    const char* eco;
};

class Ejes : public Banco, public ::testing::WithParamInterface<CasoEje> {};

// The circle at (-10,10) is reflected too, but its radius of 4 must stay. Afterwards the selection
// is emptied, the line is white again and the state is 0.
TEST_P(Ejes, LiniaReflejada) {
    const auto& c = GetParam();
    auto l = Linia(10, 20, 30, 5);
    auto r = Circulo(-10, 10, 4);
    Seleccionar(ItemMenu::MNSimetria);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoSimetria);
    Marcar();
    Teclear(c.linea);
    EXPECT_EQ(CamposDe(*l), c.despues);
    EXPECT_EQ(Ultima(), Prompt + c.eco);
    EXPECT_EQ(r->FiguraRadio, 4);
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(Seleccionadas().empty());
    EXPECT_EQ(l->FiguraColor, ColorBlanco);
    EXPECT_TRUE(Redibujado());
}

// The X axis negates y and the Y axis negates x, so (10,20)-(30,5) becomes (10,-20)-(30,-5) and
// (-10,20)-(-30,5). "XY" and "yx" both negate both coordinates and echo as (XY). A centre c maps
// each coordinate to 2c minus itself: with 5,5, 10 becomes 0 and 20 becomes -10. Blanks around the
// numbers are accepted and dropped from the echo.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Ejes,
    ::testing::Values(
        CasoEje{"X", "X", {10, -20, 30, -5, 0}, " -> Simetria en (X)"},
        CasoEje{"y", "y", {-10, 20, -30, 5, 0}, " -> Simetria en (Y)"},
        CasoEje{"XY", "XY", {-10, -20, -30, -5, 0}, " -> Simetria en (XY)"},
        CasoEje{"yx", "yx", {-10, -20, -30, -5, 0}, " -> Simetria en (XY)"},
        CasoEje{"centro_tecleado", "5,5", {0, -10, -20, 5, 0}, " -> Simetria en (5,5)"},
        CasoEje{"centro_con_blancos", " 0 , 0 ", {-10, -20, -30, -5, 0}, " -> Simetria en (0,0)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Simetria : public Banco {};

TEST_F(Simetria, CentroTecleado) {
    auto p = Punto(8, 1);
    auto c = Circulo(1, 2, 3);
    Seleccionar(ItemMenu::MNSimetria);
    Teclear("5,5");
    // Through (5,5), (8,1) becomes (2,9), and the circle's centre (1,2) becomes (9,8) with its
    // radius 3 kept.
    EXPECT_EQ(CamposDe(*p), (Campos{2, 9, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*c), (Campos{9, 8, 0, 0, 3}));
}

TEST_F(Simetria, CentroPulsadoSinBlancoEnElEco) {
    auto p = Punto(8, 1);
    Seleccionar(ItemMenu::MNSimetria);
    Pulsar(5, 5);
    // A pressed centre echoes with no space before the parenthesis, unlike a typed one.
    EXPECT_EQ(Ultima(), Prompt + " -> Simetria en(5,5)");
    EXPECT_EQ(CamposDe(*p), (Campos{2, 9, 0, 0, 0}));
    EXPECT_EQ(Estado(), 0);
}

TEST_F(Simetria, CentroPulsadoFraccionario) {
    auto a = Punto(0, 0), b = Punto(1, 1), c = Punto(2, 3);
    Seleccionar(ItemMenu::MNSimetria);
    m.Pulsar(400.25, 300.0);
    Comprobar();
    EXPECT_EQ(Ultima(), Prompt + " -> Simetria en(0.25,0)");
    // x becomes 0.5 - x: 0.5 -> 0, -0.5 -> 0, -1.5 -> -2.
    EXPECT_EQ(CamposDe(*a), (Campos{0, 0, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*b), (Campos{0, -1, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*c), (Campos{-2, -3, 0, 0, 0}));
}

// Applying each axis or centre twice returns the line and the circle to their starting fields.
TEST_F(Simetria, DosVecesDejaTodoComoEstaba) {
    auto l = Linia(10, 20, 30, 5);
    auto c = Circulo(-7, 3, 2);
    for (const char* linea : {"X", "Y", "XY", "5,-7"}) {
        for (int vez = 0; vez < 2; ++vez) {
            Seleccionar(ItemMenu::MNSimetria);
            Teclear(linea);
        }
        EXPECT_EQ(CamposDe(*l), (Campos{10, 20, 30, 5, 0})) << linea;
        EXPECT_EQ(CamposDe(*c), (Campos{-7, 3, 0, 0, 2})) << linea;
    }
}

// Relative points, angles and bare numbers are refused with the prompt repeated. The state stays
// SimCentro, the point is not moved, and a later release does not end the step.
TEST_F(Simetria, TiposQueNoTomaSonIncorrectos) {
    auto p = Punto(8, 1);
    Seleccionar(ItemMenu::MNSimetria);
    for (const char* linea : {"$1,$1", "45º", "3"}) {
        Teclear(linea);
        EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, std::string(texto::PromptSimetria)))
            << linea;
        EXPECT_EQ(Estado(), Numero(E::SimCentro)) << linea;
        EXPECT_EQ(CamposDe(*p), (Campos{8, 1, 0, 0, 0})) << linea;
    }
    Soltar(3, 3);
    EXPECT_EQ(Estado(), Numero(E::SimCentro));
}

// The point is held twice, so it is reflected in X twice and ends where it began, then is let go
// in white.
TEST_F(Simetria, LaMismaFiguraDosVecesQuedaIgual) {
    auto p = Punto(8, 1);
    Seleccionar(ItemMenu::MNSimetria);
    Seleccionar(ItemMenu::MNSimetria);
    ASSERT_EQ(Seleccionadas().size(), 2u);
    Teclear("X");
    EXPECT_EQ(CamposDe(*p), (Campos{8, 1, 0, 0, 0}));
    EXPECT_EQ(p->FiguraColor, ColorBlanco);
}

} // namespace
} // namespace trazalia::prueba
