// Every waiting state against every well-formed kind of typed input: taken, refused with
// "Valor introducido incorrecto", or (only in 43) ignored without a word.
#include "apoyo/escenarios.h"
#include "apoyo/invariantes.h"
#include "commands/motor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace trazalia {
namespace {

using E = NumeroEstado;

// The three outcomes a row can expect for a kind of input; the table itself encodes them as the
// letter strings of Fila rather than with this type.
enum class Respuesta { Tomada, Rechazada, Ignorada };

// One well-formed line per kind letter, keyed by the letters that Fila's strings use. Since each
// line parses for its own kind, a refusal in EveryStateAnswersEveryKind can come only from the
// state. A std::map iterates in key order, so every row is tried with e, g, n, o and p in that
// order.
const std::map<char, std::string> Lineas = {
    {'o', "1,1"}, {'p', "$1,$1"}, {'g', "45\xC2\xBA"}, {'e', "X"}, {'n', "5"}};

//! The kinds a state takes ("o" coo, "p" cop, "g" gra, "e" eje, "n" num) and those it ignores.
struct Fila {
    // The state the engine is driven to, plus the selected shape kind for states whose answers
    // depend on it.
    Escenario escenario;
    // Letters of the kinds whose line must change the log without ending in the refusal line; any
    // letter in neither string is expected to be refused.
    std::string tomadas;
    // Letters whose line must leave both the log and the state exactly as they were.
    std::string ignoradas = "";
};

// Builds the trace label from the state's number and, for the three shape kinds, a word;
// ModSegundo with Linia gives the number followed by " line", and rows without a kind get the bare
// number.
std::string Nombre(const Fila& f) {
    std::string n = std::to_string(Numero(f.escenario.estado));
    switch (f.escenario.seleccion) {
    case TipoFigura::Punto:
        return n + " point";
    case TipoFigura::Linia:
        return n + " line";
    case TipoFigura::Circulo:
        return n + " circle";
    default:
        return n;
    }
}

// One row per waiting state. ModPrimero and ModSegundo appear once per selected kind, because what
// they take depends on it. A row with an empty string takes nothing, so every kind must be refused
// there. For example, LiniaFinal takes "opn": absolute coordinates, relative coordinates and a
// plain number all continue the line. Only the ModSegundo rows list ignored kinds.
const std::vector<Fila> Tabla = {
    {{E::Reposo}, ""},
    {{E::PuntoEspera}, "o"},
    {{E::LiniaInicio}, "o"},
    {{E::LiniaFinal}, "opn"},
    {{E::LiniaGrados}, "g"},
    {{E::CircCentro}, "o"},
    {{E::CircRadio}, "on"},
    {{E::ModEspera}, ""},
    {{E::ModVentana}, ""},
    {{E::ModPrimero, TipoFigura::Punto}, "o"},
    {{E::ModPrimero, TipoFigura::Linia}, "o"},
    {{E::ModPrimero, TipoFigura::Circulo}, "o"},
    {{E::ModSegundo, TipoFigura::Punto}, "", "on"},
    {{E::ModSegundo, TipoFigura::Linia}, "o", "n"},
    {{E::ModSegundo, TipoFigura::Circulo}, "n", "o"},
    {{E::ElimEspera}, ""},
    {{E::ElimVentana}, ""},
    {{E::TrasEspera}, ""},
    {{E::TrasVentana}, ""},
    {{E::TrasPrimero}, "op"},
    {{E::TrasSegundo}, "o"},
    {{E::EscEspera}, ""},
    {{E::EscVentana}, ""},
    {{E::EscValores}, "o"},
    {{E::SimEspera}, ""},
    {{E::SimVentana}, ""},
    {{E::SimCentro}, "oe"},
    {{E::RotEspera}, ""},
    {{E::RotVentana}, ""},
    {{E::RotCentro}, "op"},
    {{E::RotGrados}, "n"},
};

//! What a refused input writes after its error line: the step's prompt again, which is the last
//! line the scenario left in the log. Idle, a selecting window held open and the second point of
//! a point moved by the mouse have no prompt, and nothing follows the error there.
std::string PromptOtraVez(const Escenario& e, const std::string& log) {
    // States without a prompt return an empty string, so the expected log is just the old text
    // plus the error line.
    switch (e.estado) {
    case E::Reposo:
    case E::ModVentana:
    case E::ElimVentana:
    case E::TrasVentana:
    case E::EscVentana:
    case E::SimVentana:
    case E::RotVentana:
        return "";
    case E::ModSegundo:
        if (e.seleccion == TipoFigura::Punto) return "";
        break;
    default:
        break;
    }
    // The result starts at the last "\r\n", line break included, so appending it after the error
    // line repeats the step's question as a line of its own.
    return log.substr(log.rfind("\r\n"));
}

TEST(TablaDeEstados, CoversEveryWaitingState) {
    EXPECT_EQ(Tabla.size(), TodosLosEscenarios().size());
}

// Each (row, kind) pair gets a fresh engine on a null port, so no input sees what an earlier one
// did.
TEST(TablaDeEstados, EveryStateAnswersEveryKind) {
    for (const Fila& fila : Tabla) {
        for (const auto& [tipo, linea] : Lineas) {
            SCOPED_TRACE(Nombre(fila) + " with " + linea);
            PuertoNulo puerto;
            Motor m(puerto);
            ASSERT_TRUE(LlevarA(m, fila.escenario));
            const std::string antes = m.Vista().consola.Texto();
            m.Teclear(linea);
            const std::string& despues = m.Vista().consola.Texto();
            const std::string incorrecto = "\r\nValor introducido incorrecto";
            // Taken: something must be written, and the text must not end with the refusal line.
            if (fila.tomadas.find(tipo) != std::string::npos) {
                EXPECT_NE(despues, antes);
                EXPECT_FALSE(despues.size() >= incorrecto.size() && despues.ends_with(incorrecto))
                    << "taken input answered as refused";
            } else if (fila.ignoradas.find(tipo) != std::string::npos) {
                // Ignored: not a byte of the log may change, and the state stays put.
                EXPECT_EQ(despues, antes);
                EXPECT_EQ(m.Estado, fila.escenario.estado);
            } else {
                // Refused: the exact text is checked, the error line and then the repeated prompt,
                // with the state unchanged.
                EXPECT_EQ(despues, antes + incorrecto + PromptOtraVez(fila.escenario, antes));
                EXPECT_EQ(m.Estado, fila.escenario.estado);
            }
            // The engine's invariants must hold after every outcome; an empty report means none
            // was broken.
            EXPECT_EQ(ComprobarInvariantes(m), "");
        }
    }
}

// Three malformed lines go into one engine, one after another. The first is checked exactly;
// because a refusal leaves the state and its prompt as they were, the later two can be checked by
// their suffix with the same prompt. At idle "hola" is read as a command name, so it gets "Comando
// no reconocido"; in other states it is a format error. "9999,0" parses but is out of range. In
// the end neither the state nor the shape count may have moved.
TEST(TablaDeEstados, MalformedInputGetsItsMessageInEveryState) {
    for (const Escenario& e : TodosLosEscenarios()) {
        SCOPED_TRACE(Numero(e.estado));
        PuertoNulo puerto;
        Motor m(puerto);
        ASSERT_TRUE(LlevarA(m, e));
        const std::string antes = m.Vista().consola.Texto();
        const int formas = m.ListaFiguras.Count();
        const std::string prompt = PromptOtraVez(e, antes);
        m.Teclear("10,x");
        EXPECT_EQ(m.Vista().consola.Texto(), antes + "\r\nError en el formato de entrada" + prompt);
        m.Teclear("hola");
        EXPECT_TRUE(m.Vista().consola.Texto().ends_with(
            (e.estado == E::Reposo ? "\r\nComando no reconocido"
                                   : "\r\nError en el formato de entrada") +
            prompt));
        m.Teclear("9999,0");
        EXPECT_TRUE(m.Vista().consola.Texto().ends_with("\r\nValores fuera de rango" + prompt));
        EXPECT_EQ(m.Estado, e.estado);
        EXPECT_EQ(m.ListaFiguras.Count(), formas);
    }
}

// Every state except idle itself. Esc must reach Reposo, log the cancellation, empty both the
// selection and the status panel, and give every shape back ColorBlanco, so no selection colour is
// left behind.
TEST(TablaDeEstados, CancelReturnsEveryStateToIdle) {
    for (const Escenario& e : TodosLosEscenarios()) {
        if (e.estado == E::Reposo) continue;
        SCOPED_TRACE(Numero(e.estado));
        PuertoNulo puerto;
        Motor m(puerto);
        ASSERT_TRUE(LlevarA(m, e));
        m.Esc();
        EXPECT_EQ(m.Estado, E::Reposo);
        EXPECT_TRUE(m.Vista().consola.Texto().ends_with("\r\nOperacion cancelada"));
        EXPECT_EQ(m.Seleccion.Count(), 0);
        EXPECT_EQ(m.Vista().panel1, "");
        for (const FiguraPtr& f : m.ListaFiguras)
            EXPECT_EQ(f->FiguraColor, ColorBlanco);
        EXPECT_EQ(ComprobarInvariantes(m), "");
    }
}

} // namespace
} // namespace trazalia
