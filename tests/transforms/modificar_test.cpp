// Modification of one shape: typed values with their echoes, the silent ignores of the second
// step, and the mouse path that moves the shape.

#include "banco.h"

#include "commands/textos.h"

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;

// The shared bench with two helpers for modifying one shape.
class Modificar : public Banco {
protected:
    //! Selects the shape at (x, y) with a small window around it.
    void Elegirla(double x, double y) {
        Seleccionar(ItemMenu::MNModificar, x - 1, y - 1, x + 1, y + 1);
    }
    // Checks what every finished modification leaves: no state, an empty selection, the shape in
    // the plain colour and an empty panel.
    void Terminado(const Figura& f) {
        EXPECT_EQ(Estado(), 0);
        EXPECT_TRUE(Seleccionadas().empty());
        EXPECT_EQ(f.FiguraColor, ColorBlanco);
        EXPECT_EQ(m.Vista().panel1, "");
    }
};

// Both points of a line typed: each answer is echoed after its prompt as Pi and Pf, and the second
// finishes the command.
TEST_F(Modificar, LiniaTecleada) {
    auto l = Linia(0, 0, 0, 0);
    Elegirla(0, 0);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoModificar);
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto inicial");
    Teclear("5,5");
    // Lineas().end()[-2] is the line before the last, where the echo stays once the next prompt is
    // printed.
    EXPECT_EQ(Lineas().end()[-2], "Introduzca nuevo punto inicial -> Pi(5,5)");
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final");
    EXPECT_EQ(Estado(), Numero(E::ModSegundo));
    Marcar();
    Teclear("20,0");
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final -> Pf(20,0)");
    EXPECT_EQ(CamposDe(*l), (Campos{5, 5, 20, 0, 0}));
    EXPECT_TRUE(Redibujado());
    Terminado(*l);
}

// Because the small window does not hold the circle, it takes a second window before the centre
// and radius are asked for.
TEST_F(Modificar, CirculoTecleado) {
    auto c = Circulo(0, 0, 3);
    Elegirla(0, 0); // a window of 1 around the centre does not hold a radius of 3
    EXPECT_EQ(Ultima(), texto::PromptFigura);
    EXPECT_EQ(Estado(), Numero(E::ModEspera));
    Ventana(-5, -5, 5, 5);
    EXPECT_EQ(Ultima(), "Introduzca nuevo centro del circulo");
    Teclear("3,4");
    EXPECT_EQ(Lineas().end()[-2], "Introduzca nuevo centro del circulo -> Centro(3,4)");
    EXPECT_EQ(Ultima(), "Introduzca nuevo radio");
    Teclear("25");
    EXPECT_EQ(Ultima(), "Introduzca nuevo radio -> Radio(25)");
    EXPECT_EQ(CamposDe(*c), (Campos{3, 4, 0, 0, 25}));
    Terminado(*c);
}

// A point needs one typed value, so the command ends right after the first answer.
TEST_F(Modificar, PuntoTecleadoTerminaEnSeguida) {
    auto p = Punto(1, 1);
    Elegirla(1, 1);
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto");
    Teclear("7,8");
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto -> (7,8)");
    EXPECT_EQ(CamposDe(*p), (Campos{7, 8, 0, 0, 0}));
    Terminado(*p);
}

// The echo keeps what was typed, leading zeros and the space inside included, trimming only the
// ends and writing the exponent as E.
TEST_F(Modificar, ElEcoRepiteLoTecleado) {
    auto p = Punto(1, 1);
    Elegirla(1, 1);
    Teclear("007,08");
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto -> (007,08)");
    EXPECT_EQ(CamposDe(*p), (Campos{7, 8, 0, 0, 0}));

    auto l = Linia(3, 3, 3, 3);
    Elegirla(3, 3);
    Teclear(" 2.5 , -3.5 ");
    // 2.5 rounds to 2 and -3.5 to -4, half to even.
    EXPECT_EQ(Lineas().end()[-2], "Introduzca nuevo punto inicial -> Pi(2.5 , -3.5)");
    Teclear("+1e1,");
    // +1e1 is 10, and the empty y after the comma is taken as 0.
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final -> Pf(+1E1,)");
    EXPECT_EQ(CamposDe(*l), (Campos{2, -4, 10, 0, 0}));
}

// A radius of zero or below is stored as typed, and the echo shows it unchanged.
TEST_F(Modificar, RadioCeroONegativoSeGuarda) {
    for (const char* radio : {"0", "-5"}) {
        auto c = Circulo(0, 0, 3);
        Seleccionar(ItemMenu::MNModificar, -5, -5, 5, 5);
        Teclear("0,0");
        Teclear(radio);
        EXPECT_EQ(Ultima(), std::string("Introduzca nuevo radio -> Radio(") + radio + ")");
        EXPECT_EQ(c->FiguraRadio, std::stoi(radio));
        m.ReemplazarDibujo();
    }
}

// ---- What each waiting step does with each kind of typed input.

struct Tecleo {
    const char* nombre;
    const char* forma; // the shape selected: "p", "l" or "c"
    // Reached by a press in the first step, which works for all three kinds.
    bool segundo;      // in 43 rather than 42
    const char* linea;
    bool incorrecto; // answered "Valor introducido incorrecto"; otherwise nothing at all
};

// Runs each Tecleo on the Modificar bench.
class Tecleos : public Modificar, public ::testing::WithParamInterface<Tecleo> {};

// Checks that an input the current step does not take leaves the state, the shape and its
// highlight unchanged, answering either with the error or with nothing at all.
TEST_P(Tecleos, SinEfecto) {
    const auto& t = GetParam();
    // With 0, 0, 1, 1, 2 every kind of shape fits in the window from (-5, -5) to (5, 5).
    auto f = Nueva(t.forma, 0, 0, 1, 1, 2);
    Seleccionar(ItemMenu::MNModificar, -5, -5, 5, 5);
    if (t.segundo) Pulsar(0, 0); // the mouse reaches 43 for every kind
    const Campos antes = CamposDe(*f);
    const auto lineas = Lineas();
    Teclear(t.linea);
    EXPECT_EQ(Estado(), Numero(t.segundo ? E::ModSegundo : E::ModPrimero));
    EXPECT_EQ(CamposDe(*f), antes);
    EXPECT_EQ(m.ColorMostrado(*f), ColorSeleccion);
    if (t.incorrecto) {
        // The step's prompt comes again after the error line; a point moved by the mouse waits
        // for its second point without one.
        auto esperadas = lineas;
        esperadas.emplace_back(texto::ValorIncorrecto);
        if (!t.segundo || std::string_view(t.forma) != "p") esperadas.push_back(lineas.back());
        EXPECT_EQ(Lineas(), esperadas);
    } else {
        EXPECT_EQ(Lineas(), lineas);
    }
}

// In the second step, coordinates on a circle or point and a single number on a line or point are
// ignored without a word; relative values, degrees and axes answer with the error in both steps.
INSTANTIATE_TEST_SUITE_P(Tabla, Tecleos,
                         ::testing::Values(Tecleo{"primero_num", "l", false, "7", true},
                                           Tecleo{"primero_cop", "p", false, "$1,$1", true},
                                           Tecleo{"primero_gra", "c", false, "45º", true},
                                           Tecleo{"primero_eje", "l", false, "x", true},
                                           Tecleo{"segundo_coo_en_circulo", "c", true, "3,3",
                                                  false},
                                           Tecleo{"segundo_coo_en_punto", "p", true, "3,3", false},
                                           Tecleo{"segundo_num_en_linia", "l", true, "9", false},
                                           Tecleo{"segundo_num_en_punto", "p", true, "9", false},
                                           Tecleo{"segundo_cop_en_linia", "l", true, "$1,$1", true},
                                           Tecleo{"segundo_gra_en_circulo", "c", true, "45º", true},
                                           Tecleo{"segundo_eje_en_punto", "p", true, "y", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- The mouse path.

TEST_F(Modificar, RatonEnDosPulsaciones) {
    // Two presses move the whole line by their difference: (5, -5) less (0, 0) takes (0, 0)-(4, 2)
    // to (5, -5)-(9, -3).
    auto l = Linia(0, 0, 4, 2);
    Seleccionar(ItemMenu::MNModificar, -1, -1, 5, 5);
    Pulsar(0, 0);
    EXPECT_EQ(Lineas().end()[-2], "Introduzca nuevo punto inicial -> Pi(0,0)");
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final");
    Marcar();
    Pulsar(5, -5);
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final -> Pf(5,-5)");
    EXPECT_EQ(CamposDe(*l), (Campos{5, -5, 9, -3, 0}));
    EXPECT_TRUE(Redibujado());
    Terminado(*l);
}

// A pressed point goes to the second step with no new prompt and echoes both presses on one line.
TEST_F(Modificar, PuntoPulsadoPasaA43SinPregunta) {
    auto p = Punto(1, 1);
    Elegirla(1, 1);
    Pulsar(10, 10);
    EXPECT_EQ(Estado(), Numero(E::ModSegundo));
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto -> Pi(10,10)");
    Pulsar(12, 7);
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto -> Pi(10,10) -> Pf(12,7)");
    // Moved by (12 - 10, 7 - 10) = (2, -3), so (1, 1) ends at (3, -2).
    EXPECT_EQ(CamposDe(*p), (Campos{3, -2, 0, 0, 0}));
    Terminado(*p);
}

TEST_F(Modificar, RatonTrasPrimerPuntoTecleadoUsaLaEsquinaDeLaVentana) {
    auto c = Circulo(0, 0, 2);
    // Dragged from the top right: the ordered corner left in Xi, Yi is (-5, -6).
    Seleccionar(ItemMenu::MNModificar, 5, 5, -5, -6);
    // The move is the typed point less that corner: 10 - (-5) = 15 and 10 - (-6) = 16, added to
    // the centre (0, 0).
    Teclear("10,10");
    Pulsar(0, 0);
    EXPECT_EQ(CamposDe(*c), (Campos{15, 16, 0, 0, 2}));
    Terminado(*c);
}

// m.Pulsar takes canvas pixels; the echoes show (400.5, 300.0) landing on world (0.5, 0) and
// (402.0, 299.5) on (2, 0.5).
TEST_F(Modificar, PulsacionesFraccionariasRedondeanAPar) {
    auto l = Linia(0, 0, 1, 3);
    Seleccionar(ItemMenu::MNModificar, -1, -1, 5, 5);
    m.Pulsar(400.5, 300.0);
    Comprobar();
    EXPECT_EQ(Lineas().end()[-2], "Introduzca nuevo punto inicial -> Pi(0.5,0)");
    m.Pulsar(402.0, 299.5);
    Comprobar();
    EXPECT_EQ(Ultima(), "Introduzca nuevo punto final -> Pf(2,0.5)");
    // Moved by (1.5, 0.5): 1.5 -> 2, 2.5 -> 2, 0.5 -> 0, 3.5 -> 4.
    EXPECT_EQ(CamposDe(*l), (Campos{2, 0, 2, 4, 0}));
}

// Cancelling after the first typed point keeps that point and leaves the end of the line where it
// was.
TEST_F(Modificar, CancelarDejaElPrimerPuntoTecleado) {
    auto l = Linia(0, 0, 1, 1);
    Seleccionar(ItemMenu::MNModificar, -1, -1, 5, 5);
    Teclear("3,3");
    Marcar();
    Cancelar();
    EXPECT_EQ(Ultima(), texto::Cancelada);
    // The start is already (3, 3) and the end stays (1, 1).
    EXPECT_EQ(CamposDe(*l), (Campos{3, 3, 1, 1, 0}));
    EXPECT_TRUE(Redibujado());
    Terminado(*l);
}

// A mouse move that would take the point past 32767 is refused once, and the command keeps waiting
// for another press.
TEST_F(Modificar, MovimientoFueraDeRangoSeRechaza) {
    auto p = Punto(5, 5);
    Elegirla(5, 5);
    p->FiguraPosXi = 32760; // moved far outside the canvas since it was selected
    m.Redibujar();
    Pulsar(0, 0);
    Marcar();
    // Pressing at (20, 0) after (0, 0) would take 32760 to 32780.
    Pulsar(20, 0);
    EXPECT_EQ(Ultima(), texto::FueraDeRango);
    EXPECT_EQ(Cuantas(std::string(texto::FueraDeRango)), 1u);
    EXPECT_EQ(Estado(), Numero(E::ModSegundo));
    EXPECT_EQ(CamposDe(*p), (Campos{32760, 5, 0, 0, 0}));
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{p.get()});
    EXPECT_FALSE(Redibujado());
    // Another press that fits finishes the command.
    Pulsar(-60, 0);
    // A move of -60 takes 32760 to 32700, which fits, so the command ends.
    EXPECT_EQ(CamposDe(*p), (Campos{32700, 5, 0, 0, 0}));
    Terminado(*p);
}

} // namespace
} // namespace trazalia::prueba
