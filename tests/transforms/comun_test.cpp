// What every command that works on a selection shares: cancelling in each state, refusing a
// change that does not fit 16 bits, and working on shapes that clear all took away.

#include "banco.h"

#include "commands/textos.h"

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;

// ---- Cancelling.

struct CasoCancelar {
    // Each value is also the test's name through the lambda at the end of the instantiation, so
    // every entry needs a distinct name that gtest accepts.
    const char* nombre;
    ItemMenu item;
    // The steps add up: the test compares with >=, so a value of 3 also does the press and the
    // release before the press on (0, 0).
    int pasos; // 0 menu; 1 press; 2 release (the window); 3 a press on (0, 0)
    // Compared through Numero with Estado() before the cancel, so a wrong step count stops the
    // case there instead of cancelling from some other state.
    E estado;  // where the steps lead
};

class Cancelar : public Banco, public ::testing::WithParamInterface<CasoCancelar> {};

// Makes a point, a line and a circle before the command starts, then checks that cancelling in any
// state leaves all three as they were and nothing still selected.
TEST_P(Cancelar, NadaMovidoSeleccionBlancaYVacia) {
    const auto& c = GetParam();
    auto p = Punto(5, 5);
    auto l = Linia(1, 1, 3, 3);
    // All three shapes lie well inside the window pressed at (-390, -290) and released at (390,
    // 290).
    auto r = Circulo(-20, -20, 4);
    Elegir(c.item);
    if (c.pasos >= 1) Pulsar(-390, -290);
    if (c.pasos >= 2) Soltar(390, 290);
    if (c.pasos >= 3) Pulsar(0, 0);
    // ASSERT rather than EXPECT, because cancelling from the wrong state would prove nothing about
    // the state named in the case.
    ASSERT_EQ(Estado(), Numero(c.estado));
    Marcar();
    Banco::Cancelar();
    EXPECT_EQ(Ultima(), texto::Cancelada);
    EXPECT_EQ(Estado(), 0);
    // The status panel empties once the command ends.
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(Seleccionadas().empty());
    EXPECT_TRUE(Redibujado());
    // Cancelling takes no shape off the list.
    EXPECT_EQ(m.ListaFiguras.Count(), 3);
    // Campos holds xi, yi, xf, yf, radio in that order, the same order Nueva takes them in below.
    EXPECT_EQ(CamposDe(*p), (Campos{5, 5, 0, 0, 0}));
    EXPECT_EQ(CamposDe(*l), (Campos{1, 1, 3, 3, 0}));
    EXPECT_EQ(CamposDe(*r), (Campos{-20, -20, 0, 0, 4}));
    // Every shape is back in the plain colour, whether or not it was highlighted when the cancel
    // came.
    for (const FiguraPtr& f : m.ListaFiguras)
        EXPECT_EQ(f->FiguraColor, ColorBlanco);
    // The point is painted again at (5, 5) in that colour.
    EXPECT_EQ(PixelEn(5, 5), Lienzo::PixelDeColor(ColorBlanco));
}

// Lists each command with the waiting states its steps reach: Modificar, Traslacion and Rotar go
// up to 3 steps, Escalar and Simetria to 2, Eliminar only to 1.
INSTANTIATE_TEST_SUITE_P(
    Estados, Cancelar,
    ::testing::Values(CasoCancelar{"e40", ItemMenu::MNModificar, 0, E::ModEspera},
                      CasoCancelar{"e41", ItemMenu::MNModificar, 1, E::ModVentana},
                      CasoCancelar{"e42", ItemMenu::MNModificar, 2, E::ModPrimero},
                      CasoCancelar{"e43", ItemMenu::MNModificar, 3, E::ModSegundo},
                      CasoCancelar{"e50", ItemMenu::MNEliminar, 0, E::ElimEspera},
                      CasoCancelar{"e51", ItemMenu::MNEliminar, 1, E::ElimVentana},
                      CasoCancelar{"e70", ItemMenu::MNTraslacion, 0, E::TrasEspera},
                      CasoCancelar{"e71", ItemMenu::MNTraslacion, 1, E::TrasVentana},
                      CasoCancelar{"e72", ItemMenu::MNTraslacion, 2, E::TrasPrimero},
                      CasoCancelar{"e73", ItemMenu::MNTraslacion, 3, E::TrasSegundo},
                      CasoCancelar{"e80", ItemMenu::MNEscalar, 0, E::EscEspera},
                      CasoCancelar{"e81", ItemMenu::MNEscalar, 1, E::EscVentana},
                      CasoCancelar{"e82", ItemMenu::MNEscalar, 2, E::EscValores},
                      CasoCancelar{"e90", ItemMenu::MNSimetria, 0, E::SimEspera},
                      CasoCancelar{"e91", ItemMenu::MNSimetria, 1, E::SimVentana},
                      CasoCancelar{"e92", ItemMenu::MNSimetria, 2, E::SimCentro},
                      CasoCancelar{"e100", ItemMenu::MNRotar, 0, E::RotEspera},
                      CasoCancelar{"e101", ItemMenu::MNRotar, 1, E::RotVentana},
                      CasoCancelar{"e102", ItemMenu::MNRotar, 2, E::RotCentro},
                      CasoCancelar{"e103", ItemMenu::MNRotar, 3, E::RotGrados}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- Changes that would leave the 16-bit range.

struct FiguraDada {
    // A shape kind as Nueva takes it: "p", "l" or "c".
    const char* tipo;
    Campos campos;
};

// One command with shapes placed so that one input goes past 16 bits for at least one of them.
struct CasoRango {
    const char* nombre;
    ItemMenu item;
    std::vector<FiguraDada> figuras;
    // The selection window as world left, bottom, right, top; several cases drag it past the
    // canvas edge to reach shapes near the limits.
    std::array<double, 4> ventana;
    //! Inputs before the one refused: typed lines, or "@x,y" for a press at world (x, y).
    std::vector<std::string> antes;
    // The input that must be refused, in the same form as the entries in antes.
    std::string rechazada;
    // The state the command is in before the refusal and must still be in after it.
    E estado;
    //! An input the same state takes afterwards, and the first shape it gives; empty when no
    //! value can fit and the user has to cancel.
    std::string despues;
    // The fields of the first shape once the input in despues is taken or the command is
    // cancelled.
    Campos primeraDespues;
};

// Runs each CasoRango on the shared test bench.
class Rango : public Banco, public ::testing::WithParamInterface<CasoRango> {};

// Checks that a refused change is all or nothing: no shape moves, the selection and the state
// stay, and the command still finishes normally afterwards.
TEST_P(Rango, NadaCambiaYElComandoSigueEsperando) {
    const auto& c = GetParam();
    // Keeps the shapes so their fields can be read again after the command ends.
    std::vector<FiguraPtr> figuras;
    for (const auto& f : c.figuras)
        figuras.push_back(
            Nueva(f.tipo, f.campos.xi, f.campos.yi, f.campos.xf, f.campos.yf, f.campos.radio));
    Seleccionar(c.item, c.ventana[0], c.ventana[1], c.ventana[2], c.ventana[3]);
    // Every shape given must be inside the window, or the refusal below would test a smaller
    // selection.
    ASSERT_EQ(Seleccionadas().size(), figuras.size());
    for (const auto& entrada : c.antes)
        Dar(entrada);
    // The selection and the prompt are taken after the earlier inputs, so the checks below are
    // against the state the refusal happens in.
    const auto seleccion = Seleccionadas();
    const std::string prompt = Ultima();
    Marcar();

    Dar(c.rechazada);
    // The last two lines must be the out-of-range message followed by the same prompt again.
    EXPECT_EQ(Ultimas(2), Rechazo(texto::FueraDeRango, prompt));
    // The message shows once in the whole output, not once for each shape in the selection.
    EXPECT_EQ(Cuantas(std::string(texto::FueraDeRango)), 1u);
    EXPECT_EQ(Estado(), Numero(c.estado));
    EXPECT_EQ(Seleccionadas(), seleccion);
    // No shape changes, including those the change would have fit, and each one still shows the
    // selection colour.
    for (std::size_t i = 0; i < figuras.size(); ++i) {
        EXPECT_EQ(CamposDe(*figuras[i]), c.figuras[i].campos) << i;
        EXPECT_EQ(m.ColorMostrado(*figuras[i]), ColorSeleccion) << i;
    }
    // A refusal draws nothing again.
    EXPECT_FALSE(Redibujado());

    // The user gives a value that fits, or cancels; either way the command ends as usual.
    if (c.despues.empty())
        Banco::Cancelar();
    else
        Dar(c.despues);
    // Either way out leaves no command running, every shape in the plain colour and an empty
    // selection.
    EXPECT_EQ(Estado(), 0);
    for (const auto& f : figuras)
        EXPECT_EQ(f->FiguraColor, ColorBlanco);
    EXPECT_TRUE(Seleccionadas().empty());
    // Only the first shape is checked here; in most cases it is Cerca, so the value shows the
    // effect of despues on a shape near the origin.
    EXPECT_EQ(CamposDe(*figuras[0]), c.primeraDespues);
}

// A point at (1, 1) that every change in the table can move while staying in range.
const FiguraDada Cerca{"p", {1, 1, 0, 0, 0}};

// Worked numbers: "$400,$0" takes 32500 to 32900, past 32767, and "$-400,$0" takes Cerca from (1,
// 1) to (-399, 1); the presses at (0, 0) and (100, 0) take the circle's centre from 32700 to
// 32800; scaling the circle's radius of 20000 by 200 gives 40000 and by 150 gives 30000; a turn of
// 180 about (-400, 0) takes 32000 to -32800.
INSTANTIATE_TEST_SUITE_P(
    Comandos, Rango,
    ::testing::Values(CasoRango{"trasladar_relativo",
                                ItemMenu::MNTraslacion,
                                {Cerca, {"p", {32500, 0, 0, 0, 0}}},
                                {-10, -10, 32767, 10},
                                {},
                                "$400,$0",
                                E::TrasPrimero,
                                "$-400,$0",
                                {-399, 1, 0, 0, 0}},
                      CasoRango{"trasladar_a_un_punto",
                                ItemMenu::MNTraslacion,
                                {Cerca, {"l", {-100, 0, 32500, 0, 0}}},
                                {-200, -10, 32767, 10},
                                {},
                                "301,1",
                                E::TrasPrimero,
                                "1,2",
                                {1, 2, 0, 0, 0}},
                      CasoRango{"trasladar_dos_puntos",
                                ItemMenu::MNTraslacion,
                                {Cerca, {"c", {32700, 0, 0, 0, 10}}},
                                {-10, -20, 32767, 20},
                                {"@0,0"},
                                "@100,0",
                                E::TrasSegundo,
                                "@-100,0",
                                {-99, 1, 0, 0, 0}},
                      CasoRango{"trasladar_segundo_tecleado",
                                ItemMenu::MNTraslacion,
                                {Cerca, {"p", {-32700, 0, 0, 0, 0}}},
                                {-32767, -10, 10, 10},
                                {"@0,0"},
                                "-100,0",
                                E::TrasSegundo,
                                "0,-1",
                                {1, 0, 0, 0, 0}},
                      CasoRango{"modificar_raton",
                                ItemMenu::MNModificar,
                                {{"l", {0, 0, -32700, 0, 0}}},
                                {-32767, -10, 10, 10},
                                {"@0,0"},
                                "@-100,0",
                                E::ModSegundo,
                                "@50,0",
                                {50, 0, -32650, 0, 0}},
                      CasoRango{"escalar_fin",
                                ItemMenu::MNEscalar,
                                {Cerca, {"l", {0, 0, 30000, 0, 0}}},
                                {-10, -10, 32767, 10},
                                {},
                                "200,100",
                                E::EscValores,
                                "100,100",
                                {1, 1, 0, 0, 0}},
                      CasoRango{"escalar_diferencia",
                                ItemMenu::MNEscalar,
                                {Cerca, {"l", {32000, 0, -1000, 0, 0}}},
                                {-2000, -10, 32767, 10},
                                {},
                                "0,0",
                                E::EscValores,
                                "",
                                {1, 1, 0, 0, 0}},
                      CasoRango{"escalar_radio",
                                ItemMenu::MNEscalar,
                                {Cerca, {"c", {0, 0, 0, 0, 20000}}},
                                {-20001, -20001, 20001, 20001},
                                {},
                                "200,0",
                                E::EscValores,
                                "150,0",
                                {1, 1, 0, 0, 0}},
                      CasoRango{"simetria_eje",
                                ItemMenu::MNSimetria,
                                {Cerca, {"p", {0, -32768, 0, 0, 0}}},
                                {-10, -32769, 10, 10},
                                {},
                                "X",
                                E::SimCentro,
                                "Y",
                                {-1, 1, 0, 0, 0}},
                      CasoRango{"simetria_centro",
                                ItemMenu::MNSimetria,
                                {Cerca, {"p", {-32500, 0, 0, 0, 0}}},
                                {-32767, -10, 10, 10},
                                {},
                                "400,0",
                                E::SimCentro,
                                "XY",
                                {-1, -1, 0, 0, 0}},
                      CasoRango{"simetria_pulsada",
                                ItemMenu::MNSimetria,
                                {Cerca, {"p", {-32500, 0, 0, 0, 0}}},
                                {-32767, -10, 10, 10},
                                {},
                                "@300,0",
                                E::SimCentro,
                                "@0,0",
                                {-1, -1, 0, 0, 0}},
                      // A turn of 0 leaves (1, 1) where it is, also about a centre far away.
                      CasoRango{"rotar_resultado",
                                ItemMenu::MNRotar,
                                {Cerca, {"p", {32000, 0, 0, 0, 0}}},
                                {-10, -10, 32767, 10},
                                {"-400,0"},
                                "180",
                                E::RotGrados,
                                "0",
                                {1, 1, 0, 0, 0}},
                      CasoRango{"rotar_diferencia",
                                ItemMenu::MNRotar,
                                {Cerca, {"p", {32767, 0, 0, 0, 0}}},
                                {-10, -10, 32768, 10},
                                {"-400,0"},
                                "90",
                                E::RotGrados,
                                "",
                                {1, 1, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A bench with no parameters for a shape selected twice.
class DosVeces : public Banco {};

// A shape held twice is changed twice: the second change starts where the first left it, so a
// second step that does not fit refuses the whole change even though the first alone would fit.
TEST_F(DosVeces, ElSegundoCambioTambienDebeCaber) {
    // 32500 fits, and so does 32700 after one step of 200, but a second step of 200 gives 32900.
    auto p = Punto(32500, 0);
    Seleccionar(ItemMenu::MNTraslacion, 0, -10, 32767, 10);
    // Selecting the same window again adds the point a second time, which the ASSERT on a size of
    // 2 checks.
    Seleccionar(ItemMenu::MNTraslacion, 0, -10, 32767, 10);
    ASSERT_EQ(Seleccionadas().size(), 2u);
    Teclear("$200,$0");
    EXPECT_EQ(Ultimas(2), Rechazo(texto::FueraDeRango, std::string(texto::PromptDesplazamiento)));
    EXPECT_EQ(p->FiguraPosXi, 32500);
    EXPECT_EQ(Estado(), Numero(E::TrasPrimero));
    // Two steps of 100 take 32500 to 32600 and then 32700, so the change is taken and the command
    // ends.
    Teclear("$100,$0");
    EXPECT_EQ(p->FiguraPosXi, 32700);
    EXPECT_EQ(Estado(), 0);
}

// ---- After clear all the selected shapes are no longer drawn, but the command still ends.

struct CasoHuerfanas {
    // The test name, through the lambda at the end of the instantiation.
    const char* nombre;
    ItemMenu item;
    // The inputs that finish the command, each in the form Dar takes.
    std::vector<std::string> entradas;
    // The line's fields once the command has ended.
    Campos despues;
};

// Runs each CasoHuerfanas on the shared test bench.
class Huerfanas : public Banco, public ::testing::WithParamInterface<CasoHuerfanas> {};

// Checks that a command whose selected line was taken off the drawing by clear all still takes its
// inputs, changes the line and ends.
TEST_P(Huerfanas, SeTransformanSinDibujarse) {
    const auto& c = GetParam();
    // The line is made before the command so the default window selects it.
    auto l = Linia(10, 10, 20, 30);
    Seleccionar(c.item);
    const auto estado = Estado();
    // Clear all is chosen while the command waits for its first input.
    Elegir(ItemMenu::MNnetejar);
    ASSERT_EQ(m.ListaFiguras.Count(), 0);
    ASSERT_EQ(Estado(), estado); // the command goes on
    // The selection still holds the line although the drawing's list is empty.
    ASSERT_EQ(Seleccionadas(), std::vector<Figura*>{l.get()});
    for (const auto& entrada : c.entradas)
        Dar(entrada);
    EXPECT_EQ(Estado(), 0);
    // The line is changed as though it were still drawn.
    EXPECT_EQ(CamposDe(*l), c.despues);
    EXPECT_EQ(l->FiguraColor, ColorBlanco);
    EXPECT_TRUE(Seleccionadas().empty());
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    // No pixel on the canvas has the plain shape colour, so the changed line was not drawn.
    for (std::uint32_t pixel : m.Vista().lienzo.Pixeles())
        ASSERT_NE(pixel, Lienzo::PixelDeColor(ColorBlanco));
}

// Worked numbers: the presses at (0, 0) and (1, 1) move the line by (1, 1); scaling by 50 pulls
// the end (20, 30) to 10 + 5 and 10 + 10 from the start (10, 10); the Y mirror negates each x; a
// half turn about (0, 0) negates every field.
INSTANTIATE_TEST_SUITE_P(
    Comandos, Huerfanas,
    ::testing::Values(
        CasoHuerfanas{"modificar", ItemMenu::MNModificar, {"0,0", "5,5"}, {0, 0, 5, 5, 0}},
        CasoHuerfanas{
            "modificar_raton", ItemMenu::MNModificar, {"@0,0", "@1,1"}, {11, 11, 21, 31, 0}},
        CasoHuerfanas{"trasladar", ItemMenu::MNTraslacion, {"$1,$2"}, {11, 12, 21, 32, 0}},
        CasoHuerfanas{"escalar", ItemMenu::MNEscalar, {"50,50"}, {10, 10, 15, 20, 0}},
        CasoHuerfanas{"simetria", ItemMenu::MNSimetria, {"Y"}, {-10, 10, -20, 30, 0}},
        CasoHuerfanas{"rotar", ItemMenu::MNRotar, {"0,0", "180"}, {-10, -10, -20, -30, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia::prueba
