// Selection windows: the inside test, corner order, what each outcome prints and redraws, and
// deletion.

#include "apoyo/formas.h"
#include "banco.h"

#include "commands/seleccion.h"
#include "commands/textos.h"

#include <array>

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;

// ---- The inside test of one shape.

struct CasoDentro {
    const char* nombre;
    Figura figura;
    std::array<double, 4> ventana; // left, bottom, right, top
    bool dentro;
};

// Bare parameterised test with no Banco, so DentroDeVentana is checked on its own, without
// selecting anything.
class Dentro : public ::testing::TestWithParam<CasoDentro> {};

TEST_P(Dentro, SegunElTipo) {
    const auto& c = GetParam();
    // The window array goes into the Rectangulo in the order xi, yi, xf, yf, the same field order
    // that the corner test reads back.
    const Rectangulo r{c.ventana[0], c.ventana[1], c.ventana[2], c.ventana[3]};
    EXPECT_EQ(DentroDeVentana(c.figura, r), c.dentro);
}

// Each edge is strict. A point on any edge is out: (0,5) against left 0 is out, and (1,5) is in.
// With fractional edges, x=1 is in against left 0.5 but out against left 1.0. A circle counts as
// inside only when centre±radius lies strictly within every edge. So radius 10 at the origin fits
// a ±11 window but not a ±10 one. At the limit, 32767+10=32777 passes right edge 32770, so it is
// out. The circle fits 32750..32790, since 32757 and 32777 are strictly inside. Only the lowercase
// single-letter types p, l and c can be inside.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Dentro,
    ::testing::Values(
        CasoDentro{"punto_en_borde_izquierdo", FiguraDePrueba("p", 0, 5), {0, 0, 10, 10}, false},
        CasoDentro{"punto_en_borde_derecho", FiguraDePrueba("p", 10, 5), {0, 0, 10, 10}, false},
        CasoDentro{"punto_en_borde_inferior", FiguraDePrueba("p", 5, 0), {0, 0, 10, 10}, false},
        CasoDentro{"punto_en_borde_superior", FiguraDePrueba("p", 5, 10), {0, 0, 10, 10}, false},
        CasoDentro{"punto_dentro", FiguraDePrueba("p", 1, 5), {0, 0, 10, 10}, true},
        CasoDentro{
            "punto_junto_a_borde_fraccionario", FiguraDePrueba("p", 1, 5), {0.5, 0, 1.5, 10}, true},
        CasoDentro{
            "punto_sobre_borde_fraccionario", FiguraDePrueba("p", 1, 5), {1.0, 0, 1.5, 10}, false},
        CasoDentro{"linia_dentro", FiguraDePrueba("l", 2, 2, 8, 8), {0, 0, 10, 10}, true},
        CasoDentro{"linia_invertida_dentro", FiguraDePrueba("l", 8, 8, 2, 2), {0, 0, 10, 10}, true},
        // A line is inside when both its ends are, each against every edge.
        CasoDentro{"linia_con_inicio_a_la_derecha",
                   FiguraDePrueba("l", 20, 5, -20, 5),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{"linia_con_inicio_a_la_izquierda",
                   FiguraDePrueba("l", -5, 5, 5, 5),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{"linia_con_fin_arriba", FiguraDePrueba("l", 5, 5, 5, 10), {0, 0, 10, 10}, false},
        CasoDentro{"linia_con_inicio_arriba_y_fin_abajo",
                   FiguraDePrueba("l", 5, 50, 5, -50),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{
            "linia_con_inicio_arriba", FiguraDePrueba("l", 5, 20, 5, 5), {0, 0, 10, 10}, false},
        CasoDentro{"linia_con_inicio_en_borde_derecho",
                   FiguraDePrueba("l", 10, 5, 5, 5),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{"linia_con_fin_a_la_izquierda",
                   FiguraDePrueba("l", 5, 5, -5, 5),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{"linia_con_fin_abajo_lejos",
                   FiguraDePrueba("l", 0, 0, 5, -100),
                   {-10, -20, 20, 10},
                   false},
        CasoDentro{"linia_con_fin_en_borde_inferior",
                   FiguraDePrueba("l", 5, 5, 5, 0),
                   {0, 0, 10, 10},
                   false},
        CasoDentro{"circulo_en_ventana_de_11",
                   FiguraDePrueba("c", 0, 0, 0, 0, 10),
                   {-11, -11, 11, 11},
                   true},
        CasoDentro{"circulo_en_ventana_de_10",
                   FiguraDePrueba("c", 0, 0, 0, 0, 10),
                   {-10, -10, 10, 10},
                   false},
        // Centre plus radius beyond 32767 must not wrap round to a small number.
        CasoDentro{"circulo_que_pasa_de_32767",
                   FiguraDePrueba("c", 32767, 0, 0, 0, 10),
                   {0, -20, 32770, 20},
                   false},
        CasoDentro{"circulo_que_pasa_de_menos_32768",
                   FiguraDePrueba("c", -32768, 0, 0, 0, 10),
                   {-32770, -20, 0, 20},
                   false},
        CasoDentro{"circulo_grande_cerca_del_limite",
                   FiguraDePrueba("c", 32767, 0, 0, 0, 10),
                   {32750, -20, 32790, 20},
                   true},
        CasoDentro{"tipo_en_mayuscula", FiguraDePrueba("P", 5, 5), {0, 0, 10, 10}, false},
        CasoDentro{"tipo_desconocido", FiguraDePrueba("x", 5, 5), {0, 0, 10, 10}, false},
        CasoDentro{"tipo_vacio", FiguraDePrueba("", 5, 5), {0, 0, 10, 10}, false},
        CasoDentro{"tipo_de_dos_letras", FiguraDePrueba("pl", 5, 5), {0, 0, 10, 10}, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- Corner order: every drag direction gives the same window, left so ordered.

struct Arrastre {
    // Used by the name lambda as the test's name, so it must be a valid gtest name.
    const char* nombre;
    // (x1,y1) is where the drag is pressed and (x2,y2) where it is released.
    double x1, y1, x2, y2;
};

class Esquinas : public Banco, public ::testing::WithParamInterface<Arrastre> {};

// Three points lie on the left, right and top edges. Only (1,5) and (5,9) are strictly inside, and
// they come back in creation order for all four drag directions.
TEST_P(Esquinas, CualquierArrastreSeleccionaLoMismo) {
    const auto& a = GetParam();
    Punto(0, 5);
    auto dentro1 = Punto(1, 5);
    Punto(10, 5);
    auto dentro2 = Punto(5, 9);
    Punto(5, 10);
    Elegir(ItemMenu::MNTraslacion);
    Ventana(a.x1, a.y1, a.x2, a.y2);
    EXPECT_EQ(Seleccionadas(), (std::vector<Figura*>{dentro1.get(), dentro2.get()}));
    // The window itself, whichever corner the drag began at, has its edges in order.
    VentanaSeleccion ventana;
    // The window is opened and closed with the drag's own corners. Cerrar returns the rectangle
    // with xi≤xf and yi≤yf. For example, a drag from (10,10) to (0,0) gives 0,0,10,10.
    ventana.Abrir(m, Px(a.x1), Py(a.y1));
    const Rectangulo r = ventana.Cerrar(m, Px(a.x2), Py(a.y2));
    const std::array<double, 4> bordes{r.xi, r.yi, r.xf, r.yf};
    EXPECT_EQ(bordes, (std::array<double, 4>{0, 0, 10, 10}));
}

INSTANTIATE_TEST_SUITE_P(Tabla, Esquinas,
                         ::testing::Values(Arrastre{"abajo_izquierda", 0, 0, 10, 10},
                                           Arrastre{"arriba_derecha", 10, 10, 0, 0},
                                           Arrastre{"arriba_izquierda", 0, 10, 10, 0},
                                           Arrastre{"abajo_derecha", 10, 0, 0, 10}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- Each selecting command: where a window with shapes and one without lead.

struct Comando {
    const char* nombre;
    ItemMenu item;
    // espera is the state that waits for the window, abierto the state while the button is held,
    // and siguiente the state after a window that caught shapes.
    E espera, abierto, siguiente;
    const char* prompt; // printed on reaching `siguiente` with a point selected
};

class Seleccion : public Banco, public ::testing::WithParamInterface<Comando> {};

// The press at (10,10) and the release at (30,30) enclose only (20,20). The shape at (0,0) would
// only come in if the stray press at (-100,-100) moved the corner.
TEST_P(Seleccion, ConFigurasSigueYRedibujaEnAzul) {
    const auto& c = GetParam();
    // Outside the window from (10, 10), inside one from where the second press was.
    Punto(0, 0);
    auto p = Punto(20, 20);
    Elegir(c.item);
    EXPECT_EQ(Estado(), Numero(c.espera));
    EXPECT_EQ(Ultima(), texto::PromptFigura);
    // The line count is kept so that Desde(lineas) yields only what the window prints.
    const auto lineas = Lineas().size();
    // The status text is kept to show that opening and closing the window leave it unchanged.
    const std::string estado = m.Vista().panel1;
    Marcar();
    Pulsar(10, 10);
    // The press only opens the window.
    EXPECT_EQ(Estado(), Numero(c.abierto));
    EXPECT_EQ(Lineas().size(), lineas);
    EXPECT_EQ(Ultima(), texto::PromptFigura);
    EXPECT_FALSE(Redibujado());
    EXPECT_EQ(m.Vista().panel1, estado);
    // A further press does not move the corner: the shape at (0, 0) stays out.
    Pulsar(-100, -100);
    EXPECT_EQ(Estado(), Numero(c.abierto));

    Soltar(30, 30);
    EXPECT_EQ(Estado(), Numero(c.siguiente));
    // A successful window prints, in order, the repeated shape prompt, the selection notice and
    // the command's next prompt.
    EXPECT_EQ(Desde(lineas),
              (std::vector<std::string>{std::string(texto::PromptFigura),
                                        std::string(texto::Seleccionadas), c.prompt}));
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{p.get()});
    EXPECT_EQ(m.ColorMostrado(*p), ColorSeleccion);
    EXPECT_TRUE(Redibujado());
    // The canvas pixel itself, not only ColorMostrado, takes the selection colour.
    EXPECT_EQ(PixelEn(20, 20), Lienzo::PixelDeColor(ColorSeleccion));
    EXPECT_EQ(m.Vista().panel1, estado);
}

// The drag is degenerate, so no shape can be strictly inside it. The command returns to espera,
// prints the no-selection notice followed by the prompt again, and does not redraw.
TEST_P(Seleccion, SinFigurasVuelveAEsperarSinRedibujar) {
    const auto& c = GetParam();
    auto p = Punto(20, 20);
    Elegir(c.item);
    const auto lineas = Lineas().size();
    Marcar();
    // A press and release at the same point catches nothing, whatever lies under it.
    Ventana(20, 20, 20, 20);
    EXPECT_EQ(Estado(), Numero(c.espera));
    EXPECT_EQ(Desde(lineas), (std::vector<std::string>{std::string(texto::PromptFigura),
                                                       std::string(texto::NingunaSeleccion),
                                                       std::string(texto::PromptFigura)}));
    EXPECT_TRUE(Seleccionadas().empty());
    // With nothing selected, the shape's stored colour is still white.
    EXPECT_EQ(p->FiguraColor, ColorBlanco);
    EXPECT_FALSE(Redibujado());
}

// Every kind of typed value is refused while waiting: an absolute point, a relative point, an
// angle, a letter and a bare number. Each refusal is followed by the prompt again, and the state
// stays espera.
TEST_P(Seleccion, ValoresTecleadosSinVentanaSonIncorrectos) {
    const auto& c = GetParam();
    Punto(20, 20);
    Elegir(c.item);
    for (const char* linea : {"5,5", "$1,$1", "45º", "x", "7"}) {
        Teclear(linea);
        EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, std::string(texto::PromptFigura)))
            << linea;
        EXPECT_EQ(Estado(), Numero(c.espera)) << linea;
    }
    // While the button is held the window has no prompt to give again.
    Pulsar(10, 10);
    // With the window open the refusal comes alone and the state stays abierto.
    for (const char* linea : {"5,5", "$1,$1", "45º", "x", "7"}) {
        Teclear(linea);
        EXPECT_EQ(Ultima(), texto::ValorIncorrecto) << linea;
        EXPECT_EQ(Estado(), Numero(c.abierto)) << linea;
    }
}

// Five commands, each with its own three states and the prompt it prints once shapes are held.
INSTANTIATE_TEST_SUITE_P(
    Comandos, Seleccion,
    ::testing::Values(Comando{"modificar", ItemMenu::MNModificar, E::ModEspera, E::ModVentana,
                              E::ModPrimero, "Introduzca nuevo punto"},
                      Comando{"trasladar", ItemMenu::MNTraslacion, E::TrasEspera, E::TrasVentana,
                              E::TrasPrimero,
                              "Introduzca desplazamiento en X e Y o seleccione punto inicial"},
                      Comando{"escalar", ItemMenu::MNEscalar, E::EscEspera, E::EscVentana,
                              E::EscValores, "Introduzca escalado en X e Y en %"},
                      Comando{"simetria", ItemMenu::MNSimetria, E::SimEspera, E::SimVentana,
                              E::SimCentro, "Introduzca punto de simetria o eje de simetria"},
                      Comando{"rotar", ItemMenu::MNRotar, E::RotEspera, E::RotVentana, E::RotCentro,
                              "Introduzca punto de rotacion"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Ventanas : public Banco {};

TEST_F(Ventanas, LaSeleccionSeMuestraAzulYCadaFiguraGuardaSuColor) {
    // A file may give a shape any colour. Selected, it is shown blue on the canvas, by the rows
    // repainted and by a full redraw alike, and its own colour stays; let go, it comes out
    // white, as Esc has always left a selected shape.
    const std::int32_t rojo = 0x0000FF;
    auto a = Punto(5, 5);
    auto b = Punto(100, 100);
    a->FiguraColor = rojo;
    // The first redraw puts a's own colour on the canvas, so the later blue pixel comes from the
    // selection.
    m.Redibujar();
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 10, 10);
    ASSERT_EQ(Seleccionadas(), std::vector<Figura*>{a.get()});
    EXPECT_EQ(a->FiguraColor, rojo);
    EXPECT_EQ(m.ColorMostrado(*a), ColorSeleccion);
    EXPECT_EQ(m.ColorMostrado(*b), ColorBlanco);
    EXPECT_EQ(PixelEn(5, 5), Lienzo::PixelDeColor(ColorSeleccion));
    // A full redraw paints from the shown colour, not from FiguraColor, so a stays blue.
    m.Redibujar();
    EXPECT_EQ(PixelEn(5, 5), Lienzo::PixelDeColor(ColorSeleccion));
    EXPECT_EQ(PixelEn(100, 100), Lienzo::PixelDeColor(ColorBlanco));

    // Cancelling resets FiguraColor to white, so the shape's own colour is lost once the selection
    // is released.
    Cancelar();
    EXPECT_EQ(a->FiguraColor, ColorBlanco);
    EXPECT_EQ(m.ColorMostrado(*a), ColorBlanco);
    EXPECT_EQ(PixelEn(5, 5), Lienzo::PixelDeColor(ColorBlanco));
}

// The line, created first, and the point are both inside. Modificar keeps only the line, leaves
// the point white and asks for a new start point.
TEST_F(Ventanas, ModificarTomaSoloLaPrimera) {
    auto linia = Linia(-5, -5, 5, 5);
    auto punto = Punto(0, 0);
    Seleccionar(ItemMenu::MNModificar, -10, -10, 10, 10);
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{linia.get()});
    EXPECT_EQ(punto->FiguraColor, ColorBlanco);
    EXPECT_EQ(Ultima(), texto::PromptNuevoInicial);
}

TEST_F(Ventanas, LaSeleccionNoSeVaciaAntesDeBuscar) {
    auto a = Punto(10, 10);
    auto b = Punto(-10, -10);
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 20, 20);
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{a.get()});
    // A menu pick does not cancel: the next window appends, the shape already held once more.
    Seleccionar(ItemMenu::MNTraslacion, -20, -20, 20, 20);
    EXPECT_EQ(Seleccionadas(), (std::vector<Figura*>{a.get(), a.get(), b.get()}));
}

// Rotar starts with a already held from Simetria. The empty window still moves on to RotCentro,
// because the selection is not empty. The selection notice is printed once for each window, so it
// appears twice.
TEST_F(Ventanas, LoQueYaEstabaSeleccionadoBastaParaSeguir) {
    auto a = Punto(10, 10);
    Seleccionar(ItemMenu::MNSimetria, 0, 0, 20, 20);
    Elegir(ItemMenu::MNRotar);
    Ventana(-100, -100, -90, -90); // catches nothing new
    EXPECT_EQ(Estado(), Numero(E::RotCentro));
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{a.get()});
    EXPECT_EQ(Cuantas(std::string(texto::Seleccionadas)), 2u);
}

TEST_F(Ventanas, SoltarFueraDelLienzoTambienCierra) {
    auto p = Punto(395, 0);
    Elegir(ItemMenu::MNTraslacion);
    // The release goes straight to Soltar with a position beyond the canvas rather than through
    // the test helper.
    Pulsar(300, -10);
    m.Soltar(m.OrigenMundo().X() + 450.0,
             m.OrigenMundo().Y() - 10.0); // 50 pixels right of the canvas
    Comprobar();
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{p.get()});
    // The corner lies where the pointer was, not clamped to the canvas.
    VentanaSeleccion ventana;
    ventana.Abrir(m, Px(300), Py(-10));
    // xf comes out as 450, past the canvas, so the point at x=395 falls inside 300..450.
    EXPECT_EQ(ventana.Cerrar(m, m.OrigenMundo().X() + 450.0, m.OrigenMundo().Y() - 10.0).xf, 450);
}

// Circle, line and point are all inside and come back in list order. The unknown "x" shape is
// never selected.
TEST_F(Ventanas, SeleccionaTodasLasClasesEnOrdenDeLaLista) {
    auto c = Circulo(0, 0, 5);
    auto l = Linia(1, 1, 2, 2);
    auto p = Punto(3, 3);
    Nueva("x", 4, 4);
    Seleccionar(ItemMenu::MNEscalar, -10, -10, 10, 10);
    EXPECT_EQ(Seleccionadas(), (std::vector<Figura*>{c.get(), l.get(), p.get()}));
}

// ---- Deletion.

class Eliminar : public Banco {};

// Deleted: the point (1,1), the line (2,2)-(3,3), the circle at (5,5) with radius 2 (which spans
// 3..7 within 0..9), and (8,8). a and b stay, and the list closes up so they sit at Item 1 and
// Item 2.
TEST_F(Eliminar, BorraLasDeDentroYConservaElOrden) {
    auto a = Punto(-50, 0);
    Punto(1, 1);
    Linia(2, 2, 3, 3);
    Circulo(5, 5, 2);
    auto b = Punto(50, 0);
    Punto(8, 8);
    Elegir(ItemMenu::MNEliminar);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoEliminar);
    Marcar();
    // Dragged from the top right: the corners are ordered first.
    Ventana(9, 9, 0, 0);
    EXPECT_EQ(Ultima(), "(4) figura(s) eliminadas");
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    EXPECT_EQ(m.ListaFiguras.Item(1), a);
    EXPECT_EQ(m.ListaFiguras.Item(2), b);
    // After deletion the state returns to 0, the status text is cleared, and the canvas is redrawn
    // to background.
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(Redibujado());
    EXPECT_EQ(PixelEn(1, 1), Lienzo::PixelFondo);
}

// Three neighbouring shapes are removed, and the shape after them moves down into the second slot.
TEST_F(Eliminar, TresSeguidasYUnaQueOcupaElHueco) {
    Punto(-50, 0);
    Punto(1, 1);
    Punto(2, 2);
    Punto(3, 3);
    auto fuera = Punto(50, 0);
    Elegir(ItemMenu::MNEliminar);
    Ventana(0, 0, 10, 10);
    EXPECT_EQ(Ultima(), "(3) figura(s) eliminadas");
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    EXPECT_EQ(m.ListaFiguras.Item(2), fuera);
}

// All twelve points (i,i) for i from 0 to 11 lie inside (-1,-1)..(20,20) and are removed.
TEST_F(Eliminar, TodasONinguna) {
    for (int i = 0; i < 12; ++i)
        Punto(i, i);
    Elegir(ItemMenu::MNEliminar);
    Ventana(-1, -1, 20, 20);
    EXPECT_EQ(Ultima(), "(12) figura(s) eliminadas");
    EXPECT_EQ(m.ListaFiguras.Count(), 0);

    // With an empty list, deletion still reports (0), returns to state 0 and redraws.
    Elegir(ItemMenu::MNEliminar);
    Marcar();
    Ventana(-1, -1, 20, 20);
    EXPECT_EQ(Ultima(), "(0) figura(s) eliminadas");
    EXPECT_EQ(Estado(), 0);
    EXPECT_TRUE(Redibujado());
}

// Deletion removes a from the list but leaves the selection list untouched, so a is still held and
// still shown in the selection colour.
TEST_F(Eliminar, NoTocaLaSeleccionNiLosColores) {
    auto a = Punto(5, 5);
    Seleccionar(ItemMenu::MNTraslacion, 0, 0, 10, 10);
    Elegir(ItemMenu::MNEliminar); // no cancel: the selection stays
    Ventana(0, 0, 10, 10);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{a.get()});
    EXPECT_EQ(m.ColorMostrado(*a), ColorSeleccion);
}

// As in the selecting commands, a typed value while waiting gets the refusal plus the prompt, and
// once a press opens the window it gets the refusal alone.
TEST_F(Eliminar, ValorTecleadoEsIncorrecto) {
    Elegir(ItemMenu::MNEliminar);
    Teclear("1,1");
    EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, std::string(texto::PromptFigura)));
    Pulsar(0, 0);
    Teclear("1,1");
    EXPECT_EQ(Ultima(), texto::ValorIncorrecto);
    EXPECT_EQ(Estado(), Numero(E::ElimVentana));
}

} // namespace
} // namespace trazalia::prueba
