// The run loop and the port: line ends, where a bad line stops the run, lines after the end, and
// the queues that answer the dialogs and the exit question.

#include "apoyo/estados.h"
#include "script/ejecucion.h"

#include "apoyo/formas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

namespace trazalia::guion {
namespace {

// The exit code plus everything written to the output and error streams during one run.
struct Corrida {
    int salida;
    std::string out, err;
};

// Runs the script on a session the caller owns, so the test can inspect its engine and port
// afterwards.
Corrida Correr(Sesion& sesion, const std::string& guion) {
    std::istringstream entrada(guion);
    std::ostringstream out, err;
    const int salida = EjecutarGuion(entrada, sesion, out, err);
    return {salida, out.str(), err.str()};
}

// Same, on a fresh 800 x 600 session.
Corrida Correr(const std::string& guion) {
    Sesion sesion(800, 600);
    return Correr(sesion, guion);
}

// The world origin sits at the canvas centre (640 / 2, 480 / 2). The axes cross there, so column
// 320 and row 240 hold the axis colour away from the crossing.
TEST(Sesion, EmpiezaComoLaVentanaTrasSuPrimeraDisposicion) {
    Sesion s(640, 480);
    EXPECT_EQ(s.motor.Vista().lienzo.Ancho(), 640);
    EXPECT_EQ(s.motor.Vista().lienzo.Alto(), 480);
    EXPECT_EQ(s.motor.OrigenMundo().X(), 320);
    EXPECT_EQ(s.motor.OrigenMundo().Y(), 240);
    EXPECT_EQ(s.motor.Estado, NumeroEstado::Reposo);
    EXPECT_EQ(s.motor.Vista().consola.Texto(), "");
    // The red axes are drawn.
    EXPECT_EQ(s.motor.Vista().lienzo.Pixel(320, 10), Lienzo::PixelDeColor(ColorEjes));
    EXPECT_EQ(s.motor.Vista().lienzo.Pixel(10, 240), Lienzo::PixelDeColor(ColorEjes));
}

// Every LF becomes CRLF. Both forms must give the same output with no errors, including the bare
// "type" line, which has no argument.
TEST(EjecutarGuion, CrLfYLfDanLoMismo) {
    const std::string lf = "menu MNPunto\npress 412 305\ntype 1,2\ndump\ntype\n";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Corrida a = Correr(lf), b = Correr(crlf);
    EXPECT_EQ(a.salida, SalidaBien);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(b.salida, SalidaBien);
    EXPECT_EQ(b.err, "");
}

// Two dumps plus one final object make three lines; the comment and the blank line print nothing.
// The two dumps match because nothing ran between them.
TEST(EjecutarGuion, UnaLineaPorVolcadoYUnaAlFinal) {
    const Corrida c = Correr("dump\n# nada\n\ndump\nmenu MNPunto");
    EXPECT_EQ(c.salida, SalidaBien);
    std::istringstream lineas(c.out);
    std::vector<std::string> objetos;
    for (std::string l; std::getline(lineas, l);)
        objetos.push_back(l);
    ASSERT_EQ(objetos.size(), 3u);
    EXPECT_EQ(objetos[0], objetos[1]);
    // The last line had no LF, and it ran all the same.
    EXPECT_NE(objetos[2].find("\"estado\": 10,"), std::string::npos) << objetos[2];
}

TEST(EjecutarGuion, LineaDesconocidaParaTodo) {
    Sesion s(800, 600);
    const Corrida c = Correr(s, "menu MNPunto\ndump\n\npulsar 1 2\ntype 1,1\ndump\n");
    EXPECT_EQ(c.salida, SalidaUso);
    EXPECT_EQ(c.err, "line 4: unknown event 'pulsar'\n");
    // The dump before the bad line was printed; nothing after it, not even the final object.
    EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 1);
    EXPECT_EQ(s.motor.ListaFiguras.Count(), 0) << "the line after the bad one did not run";
    EXPECT_EQ(s.motor.Estado, NumeroEstado::PuntoEspera) << "the lines before it did";
}

// After Terminar, lines are still parsed but not applied: the menu line leaves the state alone,
// the dialog line queues nothing, and the output holds a single object with "ended" true. The
// second run shows that an unknown menu item still fails after the end.
TEST(EjecutarGuion, TrasElFinSeCompruebaPeroNoSeEjecuta) {
    Sesion s(800, 600);
    s.motor.Terminar(); // as the exit question does when the user answers
    Corrida c = Correr(s, "menu MNPunto\ndump\ndialog x.tzl\ntype 1,1\n");
    EXPECT_EQ(c.salida, SalidaBien);
    EXPECT_EQ(c.out, R"({"estado": 0, "encadenado": 0, "oX": 400, "oY": 300, "width": 800, )"
                     R"("height": 600, "log": "", "status1": "", "status2": "", "shapes": [], )"
                     R"("seleccion": [], "practica": null, "ultima_practica": null, "ended": true})"
                     "\n");
    EXPECT_EQ(s.puerto.DialogosPendientes(), 0u);

    c = Correr(s, "menu MNPunto\nmenu MNnada\n");
    EXPECT_EQ(c.salida, SalidaUso);
    EXPECT_EQ(c.err, "line 2: unknown menu item 'MNnada'\n");
}

// "trace 1" prints one object for the point, then "trace 0" on a one-shape drawing stops the run
// like a parse error, so "type 2,2" never adds a second shape.
TEST(EjecutarGuion, UnaTrazaFueraDelDibujoParaComoUnaLineaMala) {
    Sesion s(800, 600);
    Corrida c = Correr(s, "menu MNPunto\ntype 1,1\ntrace 1\ntrace 0\ntype 2,2\n");
    EXPECT_EQ(c.salida, SalidaUso);
    EXPECT_EQ(c.err, "line 4: trace 0: the drawing has only shape 1\n");
    EXPECT_EQ(c.out.rfind("{\"traza\": 1, \"tipo\": \"p\", ", 0), 0u) << c.out;
    EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 1);
    EXPECT_EQ(s.motor.ListaFiguras.Count(), 1) << "the line after the bad one did not run";

    // Once the program has ended a trace is not run, so it cannot fail.
    s.motor.Terminar();
    c = Correr(s, "trace 9\n");
    EXPECT_EQ(c.salida, SalidaBien);
    EXPECT_EQ(c.err, "");
}

//! A session on a 40 x 30 canvas holding a point, a line, a circle and a shape of a kind the
//! program does not know (a file can hold one), in that order.
class SesionConFiguras : public ::testing::Test {
protected:
    // Four shapes in this order: a point, a line, a circle and a shape of kind "q", which the
    // engine does not recognise.
    SesionConFiguras() {
        s.motor.AnadirFigura(NuevaFigura("p", 4, -3));
        s.motor.AnadirFigura(NuevaFigura("l", 0, 0, 8, 3));
        s.motor.AnadirFigura(NuevaFigura("c", 0, 0, 0, 0, 10));
        s.motor.AnadirFigura(NuevaFigura("q", 1, 2, 3, 4, 5));
    }
    // A 40 x 30 canvas.
    Sesion s{40, 30};
};

// For every shape, including the point and the unknown kind, naming bresenham gives output
// identical to a trace with no algorithm, and both succeed.
TEST_F(SesionConFiguras, TrazaConBresenhamEsLaTrazaDeSiempre) {
    for (int n = 1; n <= 4; ++n) {
        const Corrida sola = Correr(s, "trace " + std::to_string(n) + "\n");
        const Corrida nombrada = Correr(s, "trace " + std::to_string(n) + " bresenham\n");
        EXPECT_EQ(sola.salida, SalidaBien) << sola.err;
        EXPECT_EQ(nombrada.out, sola.out) << "shape " << n;
        EXPECT_EQ(nombrada.err, "");
    }
}

// Each case pairs an algorithm with a shape it cannot draw, or names a position outside 1 to 4.
// Either way the run stops as on a bad line, and the message repeats the line's own words.
TEST_F(SesionConFiguras, UnAlgoritmoQueNoDibujaLaFiguraParaComoUnaLineaMala) {
    const std::pair<const char*, const char*> casos[] = {
        {"trace 1 dda", "trace 1 dda: shape 1 is a point; dda draws lines only"},
        {"trace 1 wu", "trace 1 wu: shape 1 is a point; wu draws lines only"},
        {"trace 3 supercubierta",
         "trace 3 supercubierta: shape 3 is a circle; supercubierta draws lines only"},
        {"trace 2 puntomedio",
         "trace 2 puntomedio: shape 2 is a line; puntomedio draws circles only"},
        {"trace 4 dda", "trace 4 dda: shape 4 is of the unknown kind 'q'; dda draws lines only"},
        {"compare 1 bresenham",
         "compare 1 bresenham: shape 1 is a point; bresenham draws lines and circles only"},
        {"compare 4 bresenham",
         "compare 4 bresenham: shape 4 is of the unknown kind 'q'; bresenham draws lines and "
         "circles only"},
        {"compare 3 wu", "compare 3 wu: shape 3 is a circle; wu draws lines only"},
        {"compare 2 puntomedio",
         "compare 2 puntomedio: shape 2 is a line; puntomedio draws circles only"},
        // A position outside the drawing, named with the line's own words.
        {"compare 5 dda", "compare 5 dda: the drawing has shapes 1 to 4"},
        {"trace 0 wu", "trace 0 wu: the drawing has shapes 1 to 4"},
        {"trace 5 bresenham", "trace 5 bresenham: the drawing has shapes 1 to 4"},
    };
    for (const auto& [linea, motivo] : casos) {
        const Corrida c = Correr(s, std::string("dump\n") + linea + "\ndump\n");
        EXPECT_EQ(c.salida, SalidaUso) << linea;
        EXPECT_EQ(c.err, "line 2: " + std::string(motivo) + "\n");
        // The dump before it, and nothing after it.
        EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 1) << linea;
    }
    // Once the program has ended a comparison is not run, so it cannot fail.
    s.motor.Terminar();
    const Corrida c = Correr(s, "compare 1 dda\n");
    EXPECT_EQ(c.salida, SalidaBien);
    EXPECT_EQ(c.err, "");
}

// Runs every menu row whose item is not an ItemMenu. For each one the pending command state, the
// log, the first status panel and the shape count of one must be exactly as they were after the
// half-made line.
TEST(EjecutarGuion, LosItemsDeLaVentanaNoTocanElMotor) {
    // They belong to the window (the lens, the preview, the trace dock): a line half made, its
    // log and its status stay exactly as they were.
    Sesion s(800, 600);
    ASSERT_EQ(Correr(s, "menu MNLinia\ntype 10,20\n").salida, SalidaBien);
    const EstadoComando estado = s.motor.Estado;
    const std::string log = s.motor.Vista().consola.Texto(), estado1 = s.motor.Vista().panel1;
    for (const MenuBarra& menu : Menus()) {
        for (const FilaMenu& fila : menu.filas) {
            // Rows without an item are skipped, and so are rows holding an ItemMenu, which belong
            // to the engine.
            if (!fila.item || std::holds_alternative<ItemMenu>(*fila.item)) continue;
            SCOPED_TRACE(std::string(fila.nombre));
            EXPECT_EQ(Correr(s, "menu " + std::string(fila.nombre) + "\n").salida, SalidaBien);
            EXPECT_EQ(s.motor.Estado, estado);
            EXPECT_EQ(s.motor.Vista().consola.Texto(), log);
            EXPECT_EQ(s.motor.Vista().panel1, estado1);
            EXPECT_EQ(s.motor.ListaFiguras.Count(), 1);
        }
    }
}

// Dialog lines and answer lines are only queued when read, in order; "dialog cancel" is queued as
// a cancelled dialog (nullopt). Later requests take from the front of the matching queue.
TEST(EjecutarGuion, DialogosYRespuestasVanALaCola) {
    Sesion s(800, 600);
    const Corrida c = Correr(s, "dialog save/a.tzl\ndialog cancel\nanswer no\nanswer yes\n");
    EXPECT_EQ(c.salida, SalidaBien);
    ASSERT_EQ(s.puerto.DialogosPendientes(), 2u);
    ASSERT_EQ(s.puerto.RespuestasPendientes(), 2u);
    EXPECT_EQ(s.puerto.DialogoAbrir(), "save/a.tzl");
    EXPECT_EQ(s.puerto.DialogoAbrir(), std::nullopt);
    EXPECT_EQ(s.puerto.PreguntarGuardar(), Respuesta::No);
    EXPECT_EQ(s.puerto.PreguntarGuardar(), Respuesta::Si);
}

// With empty queues, save gives the empty text, open and export give nullopt, and the exit
// question gives Cancelar. Each of the four calls adds one notice, and TomarAvisos empties the
// list.
TEST(PuertoGuion, SinRespuestaSeCancela) {
    PuertoGuion p;
    EXPECT_EQ(p.DialogoGuardar(), "");
    EXPECT_EQ(p.DialogoAbrir(), std::nullopt);
    EXPECT_EQ(p.DialogoExportar(), std::nullopt);
    EXPECT_EQ(p.PreguntarGuardar(), Respuesta::Cancelar);
    // Each one leaves a notice, taken once.
    const auto avisos = p.TomarAvisos();
    ASSERT_EQ(avisos.size(), 4u);
    EXPECT_EQ(avisos[0], "save dialog cancelled: no dialog line was given before it");
    EXPECT_EQ(avisos[1], "open dialog cancelled: no dialog line was given before it");
    EXPECT_EQ(avisos[2], "export dialog cancelled: no dialog line was given before it");
    EXPECT_EQ(avisos[3], "exit question answered Cancel: no answer line was given before it");
    EXPECT_TRUE(p.TomarAvisos().empty());
}

// Notices reach err with the program name and the number of the line that asked. They do not
// change the exit code. The first close gets Cancel and so does not end the session; the later
// "answer no" lets the second close end it.
TEST(EjecutarGuion, UnaRespuestaQueFaltaNombraSuLineaYSigue) {
    Sesion s(800, 600);
    const Corrida c = Correr(s, "menu MNcargar\n# a comment\nclose\nanswer no\nclose\n");
    EXPECT_EQ(c.salida, SalidaBien);
    EXPECT_EQ(c.err, "trazalia-script: line 1: open dialog cancelled: no dialog line was given "
                     "before it\n"
                     "trazalia-script: line 3: exit question answered Cancel: no answer line was "
                     "given before it\n");
    EXPECT_TRUE(s.Terminada()) << "the run went on to the last close";
}

// Save and open draw from one shared queue, in order. A cancelled entry gives the empty text to a
// save dialog and nullopt to an open dialog.
TEST(PuertoGuion, CadaDialogoTomaLaSiguienteEnOrden) {
    PuertoGuion p;
    p.EncolarDialogo("uno.tzl");
    p.EncolarDialogo(std::nullopt);
    p.EncolarDialogo("tres.tzl");
    p.EncolarDialogo(std::nullopt);
    // Open and save dialogs share one queue.
    EXPECT_EQ(p.DialogoGuardar(), "uno.tzl");
    EXPECT_EQ(p.DialogoGuardar(), "") << "a cancelled save dialog gives the empty text";
    EXPECT_EQ(p.DialogoAbrir(), "tres.tzl");
    EXPECT_EQ(p.DialogoAbrir(), std::nullopt);
    EXPECT_EQ(p.DialogosPendientes(), 0u);
}

// Queued answers come back in order; once the queue is empty the answer falls back to Cancelar.
TEST(PuertoGuion, RespuestasEnOrden) {
    PuertoGuion p;
    p.EncolarRespuesta(Respuesta::Cancelar);
    p.EncolarRespuesta(Respuesta::No);
    EXPECT_EQ(p.PreguntarGuardar(), Respuesta::Cancelar);
    EXPECT_EQ(p.PreguntarGuardar(), Respuesta::No);
    EXPECT_EQ(p.PreguntarGuardar(), Respuesta::Cancelar);
}

// Terminar sets a flag that Terminado then reports.
TEST(PuertoGuion, TerminarQuedaAnotado) {
    PuertoGuion p;
    EXPECT_FALSE(p.Terminado());
    p.Terminar();
    EXPECT_TRUE(p.Terminado());
}

} // namespace
} // namespace trazalia::guion
