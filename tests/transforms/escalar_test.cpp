// Scaling: line ends towards their starts, circle radii by the x percentage, points unchanged.

#include "banco.h"

#include "commands/textos.h"

#include <array>

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;
// The scaling prompt, used for the echo and for the refusals.
const std::string Prompt(texto::PromptEscalado);

// One scaling case: a shape, the typed percentages and the fields expected after them.
struct CasoEscala {
    const char* nombre;
    const char* tipo;
    Campos antes;
    // Typed as x percentage, y percentage, and echoed word for word.
    const char* linea;
    Campos despues;
    //! The selection window, world left, bottom, right, top: most of the canvas unless given.
    std::array<double, 4> ventana = {-390, -290, 390, 290};
};

class Escala : public Banco, public ::testing::WithParamInterface<CasoEscala> {};

// Scales one shape with one typed line, then checks its fields, the echo, and that the command
// ended with the shape back in the plain colour.
TEST_P(Escala, Tabla) {
    const auto& c = GetParam();
    auto f = Nueva(c.tipo, c.antes.xi, c.antes.yi, c.antes.xf, c.antes.yf, c.antes.radio);
    Seleccionar(ItemMenu::MNEscalar, c.ventana[0], c.ventana[1], c.ventana[2], c.ventana[3]);
    // The status panel names the command while it waits for the percentages.
    EXPECT_EQ(m.Vista().panel1, texto::EstadoEscalar);
    Marcar();
    Teclear(c.linea);
    EXPECT_EQ(CamposDe(*f), c.despues);
    // The echo adds the typed line to the prompt exactly as it was typed.
    EXPECT_EQ(Ultima(), Prompt + " -> Escalado(" + c.linea + ")");
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(f->FiguraColor, ColorBlanco);
    EXPECT_TRUE(Seleccionadas().empty());
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(Redibujado());
}

// Worked numbers: (10, 10)-(20, 30) at 200,100 has a difference of (10, 20) that becomes (20, 20),
// so the end goes to (30, 30); (10, 10)-(0, -10) at 150,50 has (-10, -20) that becomes (-15, -10),
// so the end goes to (-5, 0); the long line's difference of -32100 at 50 becomes -16050, giving
// 15950.
INSTANTIATE_TEST_SUITE_P(
    Casos, Escala,
    ::testing::Values(
        // 2.5 rounds to 2 and 1.5 to 2.
        CasoEscala{"linia_50_50", "l", {0, 0, 5, 3, 0}, "50,50", {0, 0, 2, 2, 0}},
        CasoEscala{"linia_200_100", "l", {10, 10, 20, 30, 0}, "200,100", {10, 10, 30, 30, 0}},
        CasoEscala{"linia_invertida", "l", {10, 10, 0, -10, 0}, "150,50", {10, 10, -5, 0, 0}},
        CasoEscala{"linia_0_0", "l", {3, 4, 30, -40, 0}, "0,0", {3, 4, 3, 4, 0}},
        CasoEscala{"circulo_50_10", "c", {7, 8, 0, 0, 5}, "50,10", {7, 8, 0, 0, 2}},
        CasoEscala{"circulo_0_0", "c", {7, 8, 0, 0, 5}, "0,0", {7, 8, 0, 0, 0}},
        CasoEscala{"circulo_solo_x", "c", {0, 0, 0, 0, 10}, "300,0", {0, 0, 0, 0, 30}},
        CasoEscala{"punto", "p", {7, 8, 0, 0, 0}, "300,200", {7, 8, 0, 0, 0}},
        // A line that starts far off the canvas (its difference still fits 16 bits), in a
        // window dragged past the canvas edge to hold both its ends.
        CasoEscala{"linia_larga",
                   "l",
                   {32000, 0, -100, 0, 0},
                   "50,100",
                   {32000, 0, 15950, 0, 0},
                   {-200, -10, 32100, 10}}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Escalar : public Banco {};

// Negative percentages, relative values, a single number, an angle and an axis are each refused
// with the prompt again, the state, the line and the selection all left alone.
TEST_F(Escalar, PorcentajeNegativoEsIncorrecto) {
    auto l = Linia(0, 0, 10, 10);
    Seleccionar(ItemMenu::MNEscalar);
    for (const char* linea : {"-50,50", "50,-1", "$50,$50", "50", "45º", "x"}) {
        Teclear(linea);
        EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, Prompt)) << linea;
        EXPECT_EQ(Estado(), Numero(E::EscValores)) << linea;
        EXPECT_EQ(CamposDe(*l), (Campos{0, 0, 10, 10, 0})) << linea;
        EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{l.get()}) << linea;
    }
}

// Presses and releases while the percentages are awaited add no output line and keep the state.
TEST_F(Escalar, ElRatonNoHaceNadaEsperandoLosPorcentajes) {
    auto l = Linia(0, 0, 10, 10);
    Seleccionar(ItemMenu::MNEscalar);
    const auto lineas = Lineas();
    Pulsar(1, 1);
    Soltar(2, 2);
    EXPECT_EQ(Lineas(), lineas);
    EXPECT_EQ(Estado(), Numero(E::EscValores));
}

// The line is held twice, so the 50,50 scaling runs twice and the fields are rounded after each
// pass.
TEST_F(Escalar, DosVecesLaMismaLiniaRedondeaEntreUnaYOtra) {
    auto l = Linia(0, 0, 10, 6);
    Seleccionar(ItemMenu::MNEscalar);
    Seleccionar(ItemMenu::MNEscalar);
    Teclear("50,50");
    // (10, 6) -> (5, 3) -> (2.5, 1.5) -> (2, 2).
    EXPECT_EQ(CamposDe(*l), (Campos{0, 0, 2, 2, 0}));
}

} // namespace
} // namespace trazalia::prueba
