// Translation: the three ways to give the displacement, the echoes and the refusals.

#include "banco.h"

#include "commands/textos.h"

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;
const std::string PromptDespl(texto::PromptDesplazamiento);
const std::string PromptFinal(texto::PromptPuntoFinal);

class Traslacion : public Banco {
protected:
    // The end state that every completed translation must reach: state 0, nothing selected, empty
    // status text, every shape white, and a redraw.
    void Terminada() {
        EXPECT_EQ(Estado(), 0);
        EXPECT_TRUE(Seleccionadas().empty());
        EXPECT_EQ(m.Vista().panel1, "");
        for (const FiguraPtr& f : m.ListaFiguras)
            EXPECT_EQ(f->FiguraColor, ColorBlanco);
        EXPECT_TRUE(Redibujado());
    }
};

// The typed point places the first selected shape's first point. With p at (10,10), typing 20,30
// gives the displacement (10,20), which moves every shape: the line to (10,20)-(15,25) and the
// circle to (-10,0) with its radius 7 kept.
TEST_F(Traslacion, PuntoTecleadoLlevaAllaLaPrimeraFigura) {
    auto p = Punto(10, 10);
    auto l = Linia(0, 0, 5, 5);
    auto c = Circulo(-20, -20, 7);
    Seleccionar(ItemMenu::MNTraslacion);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoTrasladar);
    Marcar();
    Teclear("20,30");
    EXPECT_EQ(Ultima(), PromptDespl + " -> Traslado(10,20)");
    EXPECT_EQ(CamposDe(*p), (Campos{20, 30, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*l), (Campos{10, 20, 15, 25, 0}));
    EXPECT_EQ(CamposDe(*c), (Campos{-10, 0, 0, 0, 7}));
    Terminada();
}

// A $ prefix gives the displacement directly: (1,2)+(-5,7)=(-4,9).
TEST_F(Traslacion, DesplazamientoRelativo) {
    auto l = Linia(1, 2, 3, 4);
    Seleccionar(ItemMenu::MNTraslacion);
    Marcar();
    Teclear("$-5,$7");
    EXPECT_EQ(Ultima(), PromptDespl + " -> Traslado(-5,7)");
    EXPECT_EQ(CamposDe(*l), (Campos{-4, 9, -2, 11, 0}));
    Terminada();
}

// The first press only records the start point Pi, asks for the end point and moves to
// TrasSegundo, with nothing moved yet. The second press at (12,-7) then moves every shape by
// (10,-10).
TEST_F(Traslacion, DosPuntosPulsados) {
    auto p = Punto(0, 0);
    auto l = Linia(1, 1, -1, -1);
    Seleccionar(ItemMenu::MNTraslacion);
    Pulsar(2, 3);
    EXPECT_EQ(Estado(), Numero(E::TrasSegundo));
    EXPECT_EQ(Lineas().end()[-2], PromptDespl + " -> Pi(2,3)");
    EXPECT_EQ(Ultima(), PromptFinal);
    EXPECT_EQ(CamposDe(*p), (Campos{0, 0, 0, 0, 0}));
    Marcar();
    Pulsar(12, -7);
    EXPECT_EQ(Ultima(), PromptFinal + " -> Pf(12,-7)");
    EXPECT_EQ(CamposDe(*p), (Campos{10, -10, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*l), (Campos{11, -9, 9, -11, 0}));
    Terminada();
}

// The end point can also be typed once the start point was pressed.
TEST_F(Traslacion, SegundoPuntoTecleado) {
    auto p = Punto(0, 0);
    Seleccionar(ItemMenu::MNTraslacion);
    Pulsar(2, 3);
    Marcar();
    Teclear("12,-7");
    EXPECT_EQ(Ultima(), PromptFinal + " -> Pf(12,-7)");
    EXPECT_EQ(CamposDe(*p), (Campos{10, -10, 0, 0, 0}));
    Terminada();
}

TEST_F(Traslacion, PulsacionesFraccionariasRedondeanAPar) {
    auto a = Punto(0, 0), b = Punto(1, 1), c = Punto(2, 2);
    Seleccionar(ItemMenu::MNTraslacion);
    m.Pulsar(400.5, 300.0);
    Comprobar();
    EXPECT_EQ(Lineas().end()[-2], PromptDespl + " -> Pi(0.5,0)");
    m.Pulsar(410.0, 298.5);
    Comprobar();
    EXPECT_EQ(Ultima(), PromptFinal + " -> Pf(10,1.5)");
    // Moved by (9.5, 1.5).
    EXPECT_EQ(CamposDe(*a), (Campos{10, 2, 0, 0, 0})); // 9.5, 1.5
    EXPECT_EQ(CamposDe(*b), (Campos{10, 2, 0, 0, 0})); // 10.5, 2.5
    EXPECT_EQ(CamposDe(*c), (Campos{12, 4, 0, 0, 0})); // 11.5, 3.5
}

struct Refusal {
    const char* nombre;
    // When true, a press comes before the typed line, so the refusal is checked in TrasSegundo
    // instead of TrasPrimero.
    bool segundo; // in 73 rather than 72
    const char* linea;
};

class Incorrecto : public Traslacion, public ::testing::WithParamInterface<Refusal> {};

// The prompt showing before the bad line is printed again after the refusal, and the state, the
// point and the selection are all unchanged.
TEST_P(Incorrecto, SeContestaYNadaCambia) {
    const auto& r = GetParam();
    auto p = Punto(5, 5);
    Seleccionar(ItemMenu::MNTraslacion);
    if (r.segundo) Pulsar(0, 0);
    const std::string prompt = Ultima();
    Teclear(r.linea);
    EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, prompt));
    EXPECT_EQ(Estado(), Numero(r.segundo ? E::TrasSegundo : E::TrasPrimero));
    EXPECT_EQ(CamposDe(*p), (Campos{5, 5, 0, 0, 0}));
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{p.get()});
}

// Angles, axes and bare numbers are refused at both steps. A relative $ point is refused only for
// the end point.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Incorrecto,
    ::testing::Values(Refusal{"primero_gra", false, "45º"}, Refusal{"primero_eje", false, "XY"},
                      Refusal{"primero_num", false, "12"}, Refusal{"segundo_cop", true, "$1,$1"},
                      Refusal{"segundo_gra", true, "90º"}, Refusal{"segundo_eje", true, "y"},
                      Refusal{"segundo_num", true, "3"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Traslacion, ElEcoVaALaUltimaLinea) {
    Punto(5, 5);
    Seleccionar(ItemMenu::MNTraslacion);
    // "7" is refused first, so the accepted relative line's echo has to land after the repeated
    // prompt.
    Teclear("7");
    Teclear("$1,$1");
    // After the error line the prompt comes again, so the echo follows the question it answers.
    EXPECT_EQ(Ultimas(2), (std::vector<std::string>{std::string(texto::ValorIncorrecto),
                                                    std::string(texto::PromptDesplazamiento) +
                                                        " -> Traslado(1,1)"}));
}

// A release with no press moves nothing. After a press, the release does not supply the end point,
// so the state stays TrasSegundo and the point stays at (5,5).
TEST_F(Traslacion, UnaReleaseNoHaceNada) {
    auto p = Punto(5, 5);
    Seleccionar(ItemMenu::MNTraslacion);
    const auto lineas = Lineas();
    Soltar(100, 100);
    Pulsar(1, 1);
    Soltar(50, 50);
    EXPECT_EQ(Estado(), Numero(E::TrasSegundo));
    EXPECT_EQ(CamposDe(*p), (Campos{5, 5, 0, 0, 0}));
}

// a is held twice and moves twice by (1,-2): from (10,10) to (12,6). b is held once: from
// (-10,-10) to (-9,-12).
TEST_F(Traslacion, LaMismaFiguraDosVecesSeMueveDosVeces) {
    auto a = Punto(10, 10);
    auto b = Punto(-10, -10);
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 20, 20);
    Seleccionar(ItemMenu::MNTraslacion, -20, -20, 20, 20); // a, a, b
    Teclear("$1,$-2");
    EXPECT_EQ(CamposDe(*a), (Campos{12, 6, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*b), (Campos{-9, -12, 0, 0, 0}));
}

TEST_F(Traslacion, ElPuntoTecleadoSeMideAntesDeMoverNada) {
    // With the first shape held twice the typed point fixes the displacement once, from where
    // the shape was: it then moves by it twice.
    auto a = Punto(10, 10);
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 20, 20);
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 20, 20);
    Teclear("15,10");
    // (15,10)-(10,10) gives (5,0), and applying it twice takes a to (20,10).
    EXPECT_EQ(Ultima(), PromptDespl + " -> Traslado(5,0)");
    EXPECT_EQ(CamposDe(*a), (Campos{20, 10, 0, 0, 0}));
}

} // namespace
} // namespace trazalia::prueba
