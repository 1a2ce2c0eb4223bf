/*
 * Tests, through the engine fixture, how commands start, cancel and answer typed input, what the
 * pointer readout shows, and how the console log keeps its size. Each command can be entered from
 * the menu or from its toolbar entry. A toolbar entry first cancels a pending command, while a
 * menu item does not. Every refused or malformed line leaves one fixed message followed by the
 * step's prompt. The Consola tests drive the log alone and trace the cut with exact character
 * counts.
 */
#include "commands/textos.h"
#include "motor_banco.h"

#include <utility>

namespace trazalia {
namespace {

using E = NumeroEstado;

// One command as both ways of starting it must show it: the toolbar index, the state first
// entered, the prompt expected as the last log line and the text of the first status panel.
struct Comando {
    ItemMenu item;
    int boton;
    E primero;
    std::string prompt;
    // Compared exactly, so the trailing space in the transforming commands' texts is part of what
    // is checked.
    std::string estado;
};

// The toolbar indices skip 4, 7 and 8, which are tried as entries without a command in the
// separators test below.
const std::vector<Comando> Comandos = {
    {ItemMenu::MNPunto, 1, E::PuntoEspera,
     "Selecciona punto o introduce coordenadas:", "Creando punto..."},
    {ItemMenu::MNLinia, 2, E::LiniaInicio,
     "Selecciona punto inicial o introduce coordenadas:", "Creando linia..."},
    {ItemMenu::MNCircumferencia, 3, E::CircCentro,
     "Selecciona centro o introduce coordenadas:", "Creando circunferencia..."},
    {ItemMenu::MNModificar, 5, E::ModEspera, "Selecciona la figura:", "Modificar figura "},
    {ItemMenu::MNEliminar, 6, E::ElimEspera, "Selecciona la figura:", "Eliminar figura "},
    {ItemMenu::MNTraslacion, 9, E::TrasEspera, "Selecciona la figura:", "Trasladar figura "},
    {ItemMenu::MNEscalar, 10, E::EscEspera, "Selecciona la figura:", "Escalar figura "},
    {ItemMenu::MNSimetria, 11, E::SimEspera, "Selecciona la figura:", "Simetria "},
    {ItemMenu::MNRotar, 12, E::RotEspera, "Selecciona la figura:", "Rotacion "},
};

// Each command is entered by its menu item and then by its button, with Esc between them, so both
// starts are checked from idle. Cancelling must also clear the status panel.
TEST_F(MotorTest, EveryCommandStartsFromMenuAndToolbar) {
    for (const Comando& c : Comandos) {
        SCOPED_TRACE(c.estado);
        m.Menu(c.item);
        EXPECT_EQ(m.Estado, c.primero);
        EXPECT_EQ(Ultima(), c.prompt);
        EXPECT_EQ(m.Vista().panel1, c.estado);
        m.Esc();
        EXPECT_EQ(Ultima(), "Operacion cancelada");
        EXPECT_EQ(m.Vista().panel1, "");

        // Read just before the button, so that only a focus given by this press makes the counter
        // grow.
        const int enfoques = puerto.enfoques;
        m.Barra(c.boton);
        EXPECT_EQ(m.Estado, c.primero);
        EXPECT_EQ(Ultima(), c.prompt);
        EXPECT_EQ(m.Vista().panel1, c.estado);
        EXPECT_GT(puerto.enfoques, enfoques) << "the prompt gives the focus to the console";
        m.Esc();
        Invariantes();
    }
}

// The button, pressed while the point command waits, logs the cancel line and then the centre
// prompt. The menu item, used while the circle waits, adds the point prompt straight after the
// centre prompt with no cancel line between.
TEST_F(MotorTest, ToolbarCancelsFirstMenuDoesNot) {
    m.Menu(ItemMenu::MNPunto);
    m.Barra(3);
    EXPECT_EQ(Penultima(), "Operacion cancelada");
    EXPECT_EQ(Ultima(), "Selecciona centro o introduce coordenadas:");
    m.Menu(ItemMenu::MNPunto);
    EXPECT_EQ(Penultima(), "Selecciona centro o introduce coordenadas:");
    EXPECT_EQ(m.Estado, E::PuntoEspera);
}

// Entries 4, 7, 8, 13 and 14, index 0, one past the last entry and -1 all cancel a waiting line
// command and return to idle. At idle the same entry leaves the log text exactly as it was.
TEST_F(MotorTest, SeparatorsAndCancelButtonOnlyCancel) {
    for (int indice : {4, 7, 8, 13, 14, 0, BotonesBarra + 1, -1}) {
        SCOPED_TRACE(indice);
        m.Menu(ItemMenu::MNLinia);
        m.Barra(indice);
        EXPECT_EQ(m.Estado, E::Reposo);
        EXPECT_EQ(Ultima(), "Operacion cancelada");
        const std::string antes = m.Vista().consola.Texto();
        m.Barra(indice); // at idle: nothing at all
        EXPECT_EQ(m.Vista().consola.Texto(), antes);
    }
}

// At idle, neither Esc nor the cancel item writes to the log, and the status text set before stays
// in the first panel.
TEST_F(MotorTest, CancelAtIdleDoesNothing) {
    m.TextoEstado("Archivo recuperado");
    m.Esc();
    m.Menu(ItemMenu::MNAnular);
    EXPECT_EQ(m.Vista().consola.Texto(), "");
    EXPECT_EQ(m.Vista().panel1, "Archivo recuperado");
}

TEST_F(MotorTest, FirstLogLineStaysEmpty) {
    m.Menu(ItemMenu::MNPunto);
    // The log starts with a line break, so its first line is empty and the prompt sits on the
    // second.
    EXPECT_EQ(m.Vista().consola.Texto(), "\r\nSelecciona punto o introduce coordenadas:");
}

// Every well-formed kind that a state does not take is answered the same way.
struct Rechazo {
    ItemMenu item;
    std::vector<std::string> preparar; // typed lines that reach the state
    E estado;
    // Lines of a well-formed kind that the reached state does not take; each one is refused in
    // turn.
    std::vector<std::string> rechazadas;
};

// Each case enters its state through the item and the preparation lines. For example, the line
// item followed by "0,0" and "10" reaches the degrees step. The state is asserted before any
// refusal is typed.
TEST_F(MotorTest, KindsAStateDoesNotTakeAreRefused) {
    const std::vector<Rechazo> casos = {
        {ItemMenu::MNAnular, {}, E::Reposo, {"10,20", "$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNPunto, {}, E::PuntoEspera, {"$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNLinia, {}, E::LiniaInicio, {"$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNLinia, {"0,0"}, E::LiniaFinal, {"45\xC2\xBA", "X"}},
        {ItemMenu::MNLinia, {"0,0", "10"}, E::LiniaGrados, {"1,1", "$1,$1", "X", "5"}},
        {ItemMenu::MNCircumferencia, {}, E::CircCentro, {"$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNCircumferencia, {"0,0"}, E::CircRadio, {"$1,$1", "45\xC2\xBA", "X"}},
        {ItemMenu::MNModificar, {}, E::ModEspera, {"1,1", "$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNEliminar, {}, E::ElimEspera, {"1,1", "$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNTraslacion, {}, E::TrasEspera, {"1,1", "$1,$1", "45\xC2\xBA", "X", "5"}},
        {ItemMenu::MNEscalar, {}, E::EscEspera, {"1,1", "5"}},
        {ItemMenu::MNSimetria, {}, E::SimEspera, {"1,1", "X"}},
        {ItemMenu::MNRotar, {}, E::RotEspera, {"1,1", "5"}},
    };
    for (const Rechazo& c : casos) {
        m.Menu(c.item);
        for (const std::string& linea : c.preparar)
            m.Teclear(linea);
        ASSERT_EQ(m.Estado, c.estado);
        // The step's prompt comes again after each refusal; idle has none.
        const std::string prompt = c.estado == E::Reposo ? std::string() : Ultima();
        for (const std::string& linea : c.rechazadas) {
            SCOPED_TRACE(linea + " in " + std::to_string(Numero(c.estado)));
            // The count of shapes is taken before each line, so a refused line that added a shape
            // would be caught.
            const int formas = m.ListaFiguras.Count();
            m.Teclear(linea);
            if (c.estado == E::Reposo)
                EXPECT_EQ(Ultima(), "Valor introducido incorrecto");
            else
                EXPECT_EQ(UltimasDos(),
                          (std::vector<std::string>{"Valor introducido incorrecto", prompt}));
            EXPECT_EQ(m.Estado, c.estado);
            EXPECT_EQ(m.ListaFiguras.Count(), formas);
        }
        m.Esc();
    }
}

// One line with the message it must give at idle and the message it must give inside a command.
struct Malformada {
    std::string linea;
    std::string idle;
    std::string enComando;
};

// Each line is typed at idle and then in the circle's centre step. Inside the command it must add
// exactly two lines, the message and the centre prompt, and leave the state unchanged. "hola" and
// the empty line are unknown commands at idle but format errors inside a command.
TEST_F(MotorTest, MalformedInputGetsItsOneMessage) {
    const std::vector<Malformada> casos = {
        {"hola", "Comando no reconocido", "Error en el formato de entrada"},
        {"", "Comando no reconocido", "Error en el formato de entrada"},
        {"10,x", "Error en el formato de entrada", "Error en el formato de entrada"},
        {"401,0", "Valores fuera de rango", "Valores fuera de rango"},
        {"-40000", "Valores fuera de rango", "Valores fuera de rango"},
    };
    for (const Malformada& c : casos) {
        SCOPED_TRACE(c.linea);
        m.Teclear(c.linea);
        EXPECT_EQ(Ultima(), c.idle);
        m.Menu(ItemMenu::MNCircumferencia);
        const std::size_t antes = Lineas().size();
        m.Teclear(c.linea);
        EXPECT_EQ(UltimasDos(),
                  (std::vector<std::string>{c.enComando, std::string(texto::PromptCentro)}));
        EXPECT_EQ(Lineas().size(), antes + 2);
        EXPECT_EQ(m.Estado, E::CircCentro);
        m.Esc();
    }
    // No malformed line may create a shape, whether typed at idle or inside the command.
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
}

TEST_F(MotorTest, PressAndReleaseAtIdleDoNothing) {
    m.Pulsar(10, 10);
    m.Soltar(10, 10);
    EXPECT_EQ(m.Vista().consola.Texto(), "");
    EXPECT_EQ(m.Estado, E::Reposo);
}

// With this canvas the readout is x - 400 and 300 - y. For example, pixel (388, 260) gives 388 -
// 400 = -12 and 300 - 260 = 40.
TEST_F(MotorTest, MoveShowsTheReadout) {
    m.Mover(0, 0);
    EXPECT_EQ(m.Vista().panel2, "( -400 , 300 )");
    m.Mover(388, 260);
    EXPECT_EQ(m.Vista().panel2, "( -12 , 40 )");
}

// For odd and tiny canvas sizes, and for half pixels and edge pixels, the readout after a move
// must match the coordinates of the point that a press at the same pixel creates, so rounding
// agrees in both paths. While the point command waits, each press adds a point, which is the last
// shape.
TEST_F(MotorTest, TheReadoutShowsWhereAPressAtThatPixelLands) {
    for (const auto& [ancho, alto] : {std::pair{935, 601}, std::pair{933, 599}, std::pair{8, 6}}) {
        m.Redimensionar(ancho, alto);
        m.Menu(ItemMenu::MNPunto);
        for (const double x : {0.0, 1.0, 465.5, 466.0, 467.0, 468.0, 469.0, 470.0, 932.0})
            for (const double y : {0.0, 298.0, 299.0, 299.5, 300.0, 301.0, 598.0}) {
                m.Mover(x, y);
                m.Pulsar(x, y);
                const Figura& p = Forma(m.ListaFiguras.Count());
                EXPECT_EQ(m.Vista().panel2, "( " + std::to_string(p.FiguraPosXi) + " , " +
                                                std::to_string(p.FiguraPosYi) + " )")
                    << ancho << "x" << alto << " at " << x << "," << y;
            }
        m.Esc();
    }
}

// 31990 characters stay whole. Adding 20 more gives 32010, and the cut drops the first 4999
// characters: 32010 - 4999 = 27011. The marker 'X' shows that the new piece ends the log intact.
TEST(LogUpkeep, CutsToCharactersFrom5000) {
    Consola c;
    c.Eco(std::string(31990, 'a'));
    EXPECT_EQ(c.Caracteres(), 31990u);
    std::string pieza(20, 'b');
    pieza[0] = 'X';
    c.Eco(pieza);
    // 32010 characters: keep characters 5000 to 32010, that is 27011 of them.
    EXPECT_EQ(c.Caracteres(), 27011u);
    EXPECT_EQ(c.Texto().size(), 27011u);
    EXPECT_EQ(c.Texto().substr(c.Texto().size() - 20), pieza);
}

// 32000 two-byte characters stay whole. One more character makes 32001, and the cut again drops
// 4999 characters, leaving 27002 characters. That is 27001 × 2 + 1 = 54003 bytes.
TEST(LogUpkeep, CountsCharactersNotBytes) {
    Consola c;
    const std::string grado = "\xC2\xBA";
    std::string todo;
    for (int i = 0; i < 32000; ++i)
        todo += grado;
    c.Eco(todo);
    EXPECT_EQ(c.Caracteres(), 32000u);
    c.Eco("z");
    EXPECT_EQ(c.Caracteres(), 32001u - 4999u);
    EXPECT_EQ(c.Texto().size(), (32000u - 4999u) * 2 + 1);
    EXPECT_EQ(c.Texto().substr(0, 2), grado) << "the cut never splits a character";
}

// A single piece longer than the limit is trimmed so that exactly the limit is left, in both
// characters and bytes.
TEST(LogUpkeep, AHugePieceIsCutToTheLimit) {
    Consola c;
    c.Eco(std::string(100000, 'q'));
    EXPECT_EQ(c.Caracteres(), Consola::Limite);
    EXPECT_EQ(c.Texto().size(), Consola::Limite);
}

// The three lines cycle. i % 3 == 0 adds a point, which happens for i = 0, 3, … 99999, giving
// 33334 points. The other two lines are each refused. After every line the log may pass the limit
// by at most 80 characters.
TEST_F(MotorTest, ManyTypedLinesKeepTheLogBounded) {
    m.Menu(ItemMenu::MNPunto);
    for (int i = 0; i < 100000; ++i) {
        m.Teclear(i % 3 == 0 ? "1,1" : (i % 3 == 1 ? "hola" : "5"));
        ASSERT_LE(m.Vista().consola.Caracteres(), Consola::Limite + 80);
    }
    EXPECT_EQ(m.ListaFiguras.Count(), 33334);
    Invariantes();
}

} // namespace
} // namespace trazalia
