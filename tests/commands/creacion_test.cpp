/*
 * Drives the Motor fixture through the point, line and circle commands, by mouse presses and typed
 * lines. Each test checks the shapes added, the console echo and the next prompt, the status
 * panel, the command state and the canvas pixels. It covers chained lines, length-and-angle input
 * and out-of-range refusals. It also covers what happens to a half-made shape on cancel, on
 * switching commands, after a resize and after the drawing is emptied. Many scenarios end by
 * calling the fixture's Invariantes check.
 */
#include "motor_banco.h"

#include <tuple>
#include <utility>

namespace trazalia {
namespace {

using E = NumeroEstado;

// Returns both ends as one tuple, so a single EXPECT_EQ compares all four values and prints them
// on failure.
std::tuple<int, int, int, int> Linea(const Figura& f) {
    return {f.FiguraPosXi, f.FiguraPosYi, f.FiguraPosXf, f.FiguraPosYf};
}

// With the origin at (400, 300), the press (412, 305) becomes x = 412 − 400 = 12 and y = 300 − 305
// = -5. The echo is added to the prompt line, and then the prompt is repeated for the next point.
TEST_F(MotorTest, PointByPressEchoesAndRepeats) {
    m.Menu(ItemMenu::MNPunto);
    m.Pulsar(412, 305);
    ASSERT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(Forma(1).FiguraTipo, "p");
    EXPECT_EQ(Forma(1).FiguraPosXi, 12);
    EXPECT_EQ(Forma(1).FiguraPosYi, -5);
    EXPECT_EQ(Forma(1).FiguraColor, ColorBlanco);
    EXPECT_EQ(Penultima(), "Selecciona punto o introduce coordenadas: -> (12,-5)");
    EXPECT_EQ(Ultima(), "Selecciona punto o introduce coordenadas:");
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_EQ(m.Estado, E::PuntoEspera);
    EXPECT_EQ(m.Vista().lienzo.Pixel(412, 305), Lienzo::PixelDeColor(ColorBlanco))
        << "drawn at once";
    Invariantes();
}

TEST_F(MotorTest, PointByTyping) {
    m.Menu(ItemMenu::MNPunto);
    m.Teclear("10 , -20");
    EXPECT_EQ(Penultima(), "Selecciona punto o introduce coordenadas: -> (10,-20)");
    EXPECT_EQ(Forma(1).FiguraPosXi, 10);
    EXPECT_EQ(Forma(1).FiguraPosYi, -20);
}

// The echo keeps the exact fraction, but the stored shape rounds half to even: (0.5, 0.25) → (0,
// 0), and (1.5, -2.5) → (2, -2).
TEST_F(MotorTest, FractionalPressIsRoundedInTheShapeAndEchoedExactly) {
    m.Menu(ItemMenu::MNPunto);
    m.Pulsar(400.5, 299.75);
    EXPECT_EQ(Penultima(), "Selecciona punto o introduce coordenadas: -> (0.5,0.25)");
    EXPECT_EQ(Forma(1).FiguraPosXi, 0);
    EXPECT_EQ(Forma(1).FiguraPosYi, 0);
    m.Pulsar(401.5, 302.5);
    EXPECT_EQ(Forma(2).FiguraPosXi, 2);
    EXPECT_EQ(Forma(2).FiguraPosYi, -2);
}

// x 40000 is beyond the 16-bit field, so only the message and the prompt appear, and no shape is
// added.
TEST_F(MotorTest, PressFarOutsideTheFieldRangeIsRefused) {
    m.Menu(ItemMenu::MNPunto);
    m.Pulsar(40000, 0);
    EXPECT_EQ(UltimasDos(),
              (std::vector<std::string>{"Valores fuera de rango",
                                        "Selecciona punto o introduce coordenadas:"}));
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(m.Estado, E::PuntoEspera);
}

// Each new line starts at the previous end. A $ pair is taken relative to that end, so $10,$0 from
// (0, 0) ends at (10, 0). Length 50 at 90° then gives (10, 0)–(10, 50).
TEST_F(MotorTest, ChainedLineByPointRelativeAndLengthAngle) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("0,0");
    EXPECT_EQ(Penultima(), "Selecciona punto inicial o introduce coordenadas: -> (0,0)");
    EXPECT_EQ(Ultima(), "Selecciona punto final, introduce coordenadas o longitud:");
    EXPECT_EQ(m.Vista().panel1, "Creando linia...") << "a first point keeps the status";
    m.Teclear("$10,$0");
    EXPECT_EQ(Linea(Forma(1)), std::make_tuple(0, 0, 10, 0));
    EXPECT_EQ(Penultima(), "Selecciona punto final, introduce coordenadas o longitud: -> (10,0)");
    EXPECT_TRUE(m.Encadenado());
    EXPECT_EQ(m.Vista().panel1, "");
    // A length alone adds no shape. It moves the command to LiniaGrados to wait for the angle.
    m.Teclear("50");
    EXPECT_EQ(Penultima(), "Selecciona punto final, introduce coordenadas o longitud: -> 50");
    EXPECT_EQ(Ultima(), "Introduce grados");
    EXPECT_EQ(m.Estado, E::LiniaGrados);
    EXPECT_EQ(m.ListaFiguras.Count(), 1) << "a length changes no shape";
    m.Teclear("90\xC2\xBA");
    EXPECT_EQ(Penultima(), "Introduce grados -> 90\xC2\xBA");
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    EXPECT_EQ(Linea(Forma(2)), std::make_tuple(10, 0, 10, 50));
    m.Teclear("$0,$5");
    EXPECT_EQ(Linea(Forma(3)), std::make_tuple(10, 50, 10, 55));
    EXPECT_EQ(Linea(Forma(2)), std::make_tuple(10, 0, 10, 50)) << "earlier lines stay";
    m.Pulsar(400, 300);
    EXPECT_EQ(Linea(Forma(4)), std::make_tuple(10, 55, 0, 0));
    EXPECT_EQ(m.Estado, E::LiniaFinal);
    Invariantes();
}

struct LongitudAngulo {
    int longitud;
    std::string angulo;
    int dx, dy;
};

// dx and dy come from the length times the cosine and sine, rounded. For example, 10 at 45° gives
// 7.07 → 7. The exact values 5·sin 30 = 2.5, sin 150 = 0.5 and cos 300 = 0.5 fall on halves, so
// the expected 2, 1 and 0 depend on the program's own pi. 405° acts as 45°, and a negative length
// points the other way.
TEST_F(MotorTest, LengthAndAngleUseTheProgramsPi) {
    const std::vector<LongitudAngulo> casos = {
        {10, "45", 7, 7},    {5, "30", 4, 2},     {1, "150", -1, 1},  {1, "300", 0, -1},
        {10, "0", 10, 0},    {10, "405", 7, 7},   {-10, "0", -10, 0}, {10, "180", -10, 0},
        {10, "270", 0, -10}, {10, "-90", 0, -10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.longitud) + " at " + c.angulo);
        m.Menu(ItemMenu::MNLinia);
        m.Teclear("0,0");
        m.Teclear(std::to_string(c.longitud));
        m.Teclear(c.angulo + "\xC2\xBA");
        EXPECT_EQ(Linea(Forma(m.ListaFiguras.Count())), std::make_tuple(0, 0, c.dx, c.dy));
    }
    EXPECT_EQ(Penultima(), "Introduce grados -> -90\xC2\xBA");
}

// Choosing the line command again breaks the chain, so the next two points form a new line, not a
// continuation.
TEST_F(MotorTest, LineCommandEnteredAgainStartsUnchained) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("0,0");
    m.Teclear("10,0");
    m.Menu(ItemMenu::MNLinia);
    EXPECT_FALSE(m.Encadenado());
    m.Teclear("5,5");
    m.Teclear("6,6");
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    EXPECT_EQ(Linea(Forma(2)), std::make_tuple(5, 5, 6, 6));
}

// Starting at x 400, each relative step adds 400. The 80th step reaches 32400, and the 81st, at
// 32800, would pass 32767, so it and every later step are refused. The last line therefore ends
// within 400 of the limit.
TEST_F(MotorTest, EndBeyondTheFieldRangeIsRefusedAndTheLineWaits) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("400,0");
    m.Teclear("$400,$0");
    m.Teclear("$400,$0");
    m.Teclear("$400,$0"); // 400 + 3 * 400 = 1600: still fine
    for (int i = 0; i < 80; ++i)
        m.Teclear("$400,$0");
    EXPECT_EQ(UltimasDos(), (std::vector<std::string>{
                                "Valores fuera de rango",
                                "Selecciona punto final, introduce coordenadas o longitud:"}));
    EXPECT_EQ(m.Estado, E::LiniaFinal);
    const Figura& ultima = Forma(m.ListaFiguras.Count());
    EXPECT_LE(ultima.FiguraPosXf, 32767);
    EXPECT_GT(ultima.FiguraPosXf, 32767 - 400);
    // 30000 at 0° from near 32400 also overflows, and the command stays waiting for the angle.
    m.Teclear("30000");
    m.Teclear("0\xC2\xBA");
    EXPECT_EQ(UltimasDos(),
              (std::vector<std::string>{"Valores fuera de rango", "Introduce grados"}));
    EXPECT_EQ(m.Estado, E::LiniaGrados);
    Invariantes();
}

// A point sets the radius to its rounded distance from the centre: (3, 4) → 5, (1, 1) → 1.41 → 1
// and (2, 3) → 3.61 → 4. A plain number becomes the radius as typed, negative values included.
TEST_F(MotorTest, CircleByTypingAndByMouse) {
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0");
    EXPECT_EQ(Penultima(), "Selecciona centro o introduce coordenadas: -> (0,0)");
    EXPECT_EQ(Ultima(), "Selecciona radio o punto:");
    EXPECT_EQ(m.Vista().panel1, "Creando circunferencia...");
    m.Teclear("3,4");
    EXPECT_EQ(Penultima(), "Selecciona radio o punto: -> 5");
    EXPECT_EQ(Ultima(), "Selecciona centro o introduce coordenadas:");
    EXPECT_EQ(Forma(1).FiguraRadio, 5);
    EXPECT_EQ(m.Vista().panel1, "");

    const std::vector<std::pair<std::string, int>> puntos = {{"1,1", 1}, {"2,3", 4}};
    for (const auto& [punto, radio] : puntos) {
        m.Teclear("0,0");
        m.Teclear(punto);
        EXPECT_EQ(Forma(m.ListaFiguras.Count()).FiguraRadio, radio) << punto;
    }
    m.Pulsar(400, 300);
    m.Pulsar(403, 304);
    EXPECT_EQ(Forma(m.ListaFiguras.Count()).FiguraRadio, 5);
    m.Teclear("10,10");
    m.Teclear("-5");
    EXPECT_EQ(Forma(m.ListaFiguras.Count()).FiguraRadio, -5);
    EXPECT_EQ(Penultima(), "Selecciona radio o punto: -> -5");
    Invariantes();
}

// While the command waits for an angle, a press changes neither the console nor the state.
TEST_F(MotorTest, PressWhileWaitingForAnAngleDoesNothing) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("0,0");
    m.Teclear("10");
    const std::string antes = m.Vista().consola.Texto();
    m.Pulsar(100, 100);
    EXPECT_EQ(m.Vista().consola.Texto(), antes);
    EXPECT_EQ(m.Estado, E::LiniaGrados);
}

// While it waits for a radius, the second circle is already in the list (count 2), and Esc removes
// only that one.
TEST_F(MotorTest, CancelTakesAwayOnlyTheHalfMadeCircle) {
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0");
    m.Teclear("5");
    m.Teclear("20,20");
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    m.Esc();
    EXPECT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(Ultima(), "Operacion cancelada");
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_EQ(m.Estado, E::Reposo);
}

// Every way out is tried at every half-made stage. Pixels (430, 260) and (415, 280) lie on the
// unfinished line from (30, 40) toward the origin, so each must be cleared along with that shape.
// MNnuevo resets the drawing for each round.
TEST_F(MotorTest, LeavingACommandHalfWayTakesAwayItsUnfinishedShape) {
    struct Salida {
        const char* nombre;
        void (*hacer)(Motor&);
    };
    const std::vector<Salida> salidas = {
        {"esc", [](Motor& x) { x.Esc(); }},
        {"MNAnular", [](Motor& x) { x.Menu(ItemMenu::MNAnular); }},
        {"toolbar 14", [](Motor& x) { x.Barra(14); }},
        {"toolbar 1", [](Motor& x) { x.Barra(1); }},
        {"MNPunto", [](Motor& x) { x.Menu(ItemMenu::MNPunto); }},
        {"MNLinia", [](Motor& x) { x.Menu(ItemMenu::MNLinia); }},
        {"MNCircumferencia", [](Motor& x) { x.Menu(ItemMenu::MNCircumferencia); }},
        {"MNRotar", [](Motor& x) { x.Menu(ItemMenu::MNRotar); }},
    };
    struct Medio {
        ItemMenu item;
        std::vector<std::string> entradas;
    };
    const std::vector<Medio> medios = {
        {ItemMenu::MNLinia, {"30,40"}},          // waits for the end
        {ItemMenu::MNLinia, {"30,40", "10"}},    // waits for the angle
        {ItemMenu::MNCircumferencia, {"30,40"}}, // waits for the radius
    };
    for (const Salida& s : salidas) {
        for (const Medio& c : medios) {
            SCOPED_TRACE(std::string(s.nombre) + " after " + c.entradas.back());
            m.Menu(ItemMenu::MNnuevo);
            m.Menu(ItemMenu::MNPunto);
            m.Teclear("-7,-7");
            m.Menu(c.item);
            for (const auto& l : c.entradas)
                m.Teclear(l);
            ASSERT_EQ(m.ListaFiguras.Count(), 2);
            s.hacer(m);
            ASSERT_EQ(m.ListaFiguras.Count(), 1) << "only the finished point stays";
            EXPECT_EQ(Forma(1).FiguraTipo, "p");
            for (const auto& [x, y] : {std::pair{430, 260}, std::pair{415, 280}})
                EXPECT_NE(m.Vista().lienzo.Pixel(x, y), Lienzo::PixelDeColor(ColorBlanco))
                    << x << "," << y;
            Invariantes();
        }
    }
}

TEST_F(MotorTest, LeavingAChainKeepsEveryFinishedLine) {
    const std::vector<std::tuple<int, int, int, int>> lineas = {{0, 0, 10, 0}, {10, 0, 10, 10}};
    for (const ItemMenu salida : {ItemMenu::MNAnular, ItemMenu::MNPunto}) {
        for (const std::vector<std::string>& entradas :
             {std::vector<std::string>{"0,0", "10,0"}, std::vector<std::string>{"0,0", "10,0", "5"},
              std::vector<std::string>{"0,0", "10,0", "10,10"},
              std::vector<std::string>{"0,0", "10,0", "10,10", "5"}}) {
            SCOPED_TRACE(entradas.back());
            m.Menu(ItemMenu::MNnuevo);
            m.Menu(ItemMenu::MNLinia);
            for (const auto& l : entradas)
                m.Teclear(l);
            m.Menu(salida);
            // Only a third entry that is a point completes a second line. A length alone ("5")
            // adds nothing.
            const int hechas = entradas.size() >= 3 && entradas[2] == "10,10" ? 2 : 1;
            ASSERT_EQ(m.ListaFiguras.Count(), hechas);
            for (int i = 1; i <= hechas; ++i)
                EXPECT_EQ(Linea(Forma(i)), lineas[static_cast<std::size_t>(i - 1)]);
            Invariantes();
        }
    }
}

// The resize paints the unfinished line from (30, 40) to the origin. Switching command must remove
// both the shape and its pixels.
TEST_F(MotorTest, AnUnfinishedLinePaintedByAResizeLeavesTheCanvasWithIt) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("30,40");
    m.Redimensionar(800, 600); // paints the line as it stands, to the origin
    ASSERT_EQ(m.Vista().lienzo.Pixel(430, 260), Lienzo::PixelDeColor(ColorBlanco));
    m.Menu(ItemMenu::MNPunto);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    for (const auto& [x, y] : {std::pair{430, 260}, std::pair{415, 280}})
        EXPECT_NE(m.Vista().lienzo.Pixel(x, y), Lienzo::PixelDeColor(ColorBlanco)) << x << "," << y;
    Invariantes();
}

// After ReemplazarDibujo, the next input adds nothing, and the command returns to its first state
// and prompt, because the half-made shape no longer exists.
TEST_F(MotorTest, AfterTheDrawingIsEmptiedAHalfMadeShapeStartsOver) {
    struct Caso {
        ItemMenu item;
        std::vector<std::string> antes;
        std::string siguiente;
        E vuelta;
        std::string prompt;
    };
    const std::vector<Caso> casos = {
        {ItemMenu::MNCircumferencia,
         {"0,0"},
         "5",
         E::CircCentro,
         "Selecciona centro o introduce coordenadas:"},
        {ItemMenu::MNLinia,
         {"0,0"},
         "5,5",
         E::LiniaInicio,
         "Selecciona punto inicial o introduce coordenadas:"},
        {ItemMenu::MNLinia,
         {"0,0", "10"},
         "45\xC2\xBA",
         E::LiniaInicio,
         "Selecciona punto inicial o introduce coordenadas:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.siguiente);
        m.Menu(c.item);
        for (const auto& l : c.antes)
            m.Teclear(l);
        m.ReemplazarDibujo(); // what clear all does to the drawing
        m.Teclear(c.siguiente);
        EXPECT_EQ(m.ListaFiguras.Count(), 0);
        EXPECT_EQ(m.Estado, c.vuelta);
        EXPECT_EQ(Ultima(), c.prompt);
        m.Esc();
        EXPECT_EQ(m.ListaFiguras.Count(), 0);
    }
    // A chain that has begun needs no old shape: it goes on from its last end.
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("0,0");
    m.Teclear("10,0");
    m.ReemplazarDibujo();
    m.Teclear("10,10");
    ASSERT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(Linea(Forma(1)), std::make_tuple(10, 0, 10, 10));
}

// A press at 40000 past the centre is refused. The half-made circle keeps radius 0, and the
// command keeps waiting in CircRadio.
TEST_F(MotorTest, CircleRadiusBeyondTheFieldIsRefused) {
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0");
    m.Pulsar(400 + 40000, 300);
    EXPECT_EQ(UltimasDos(),
              (std::vector<std::string>{"Valores fuera de rango", "Selecciona radio o punto:"}));
    EXPECT_EQ(m.Estado, E::CircRadio);
    EXPECT_EQ(Forma(1).FiguraRadio, 0);
}

} // namespace
} // namespace trazalia
