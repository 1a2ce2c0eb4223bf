// Undo and redo: what one step is, what undo and redo give back, and the history's bounds.
#include "motor_banco.h"

#include "apoyo/acceso.h"
#include "apoyo/escenarios.h"
#include "apoyo/eventos.h"
#include "apoyo/formas.h"
#include "apoyo/vigia.h"

#include <filesystem>
#include <functional>
#include <random>

namespace trazalia {
namespace {

using E = NumeroEstado;
using I = ItemMenu;

//! A selection window around world points (x1, y1)-(x2, y2) on the 800 x 600 canvas.
void Ventana(Motor& m, double x1, double y1, double x2, double y2) {
    // World (x, y) maps to pixel (400 + x, 300 - y), the inverse of the readout. The press sets
    // one corner and the release sets the other.
    m.Pulsar(400 + x1, 300 - y1);
    m.Soltar(400 + x2, 300 - y2);
}

// Checked after undo and redo, so that no selection or selection colour survives either of them.
bool TodoBlancoSinSeleccion(const Motor& m) {
    if (m.Seleccion.Count() != 0) return false;
    for (const FiguraPtr& f : m.ListaFiguras)
        if (f->FiguraColor != ColorBlanco) return false;
    return true;
}

// One kind of history step. The expected name is what NombreDeshacer returns and what follows
// "Deshacer: " and "Rehacer: " in the log.
struct CasoPaso {
    const char* caso;
    //! Brings the engine to just before the step, over the test drawing.
    std::function<void(Motor&, PuertoPrueba&)> antes;
    //! The events of the one step.
    std::function<void(Motor&)> paso;
    const char* nombre;
};

// Shared by the load case and the cleanup at the end of the test that runs the cases.
const std::string Archivo =
    (std::filesystem::temp_directory_path() / "trazalia_historial_carga.tzl").string();

const CasoPaso Casos[] = {
    {"point", [](Motor& m, PuertoPrueba&) { m.Menu(I::MNPunto); },
     [](Motor& m) { m.Teclear("5,5"); }, "Punto"},
    {"second line of a chain",
     [](Motor& m, PuertoPrueba&) {
         // The first two points make the first line before the snapshot. Only the next line is the
         // step being checked.
         m.Menu(I::MNLinia);
         m.Teclear("0,0");
         m.Teclear("10,0");
     },
     [](Motor& m) { m.Teclear("10,10"); }, "Linia"},
    {"first line of a chain", [](Motor& m, PuertoPrueba&) { m.Menu(I::MNLinia); },
     [](Motor& m) {
         // The chain's first line, started and finished inside the step, is the whole step.
         m.Teclear("0,0");
         m.Teclear("$4,$4");
     },
     "Linia"},
    {"circle", [](Motor& m, PuertoPrueba&) { m.Menu(I::MNCircumferencia); },
     [](Motor& m) {
         // Both values belong to the step, because a centre alone records nothing.
         m.Teclear("-40,40");
         m.Teclear("7");
     },
     "Circunferencia"},
    {"deletion", [](Motor& m, PuertoPrueba&) { m.Menu(I::MNEliminar); },
     [](Motor& m) { Ventana(m, 5, 5, 35, 35); }, "Eliminación"},
    {"modification typed in two values",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNModificar);
         // The window selects what the test drawing has within it, before the two typed values
         // that make the step.
         Ventana(m, 15, 15, 35, 35);
     },
     [](Motor& m) {
         m.Teclear("1,2");
         m.Teclear("3,4");
     },
     "Modificación"},
    {"modification of a circle's radius",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNModificar);
         // The window below the origin picks the circle whose radius the step changes.
         Ventana(m, -10, -60, 10, -40);
     },
     [](Motor& m) {
         m.Teclear("0,-40");
         m.Teclear("9");
     },
     "Modificación"},
    {"translation",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNTraslacion);
         Ventana(m, -100, -100, 100, 100);
     },
     [](Motor& m) { m.Teclear("$5,$-5"); }, "Translación"},
    {"scaling",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNEscalar);
         Ventana(m, -100, -100, 100, 100);
     },
     [](Motor& m) { m.Teclear("200,50"); }, "Escalado"},
    {"symmetry",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNSimetria);
         Ventana(m, -100, -100, 100, 100);
     },
     [](Motor& m) { m.Teclear("X"); }, "Simetría"},
    {"rotation",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(I::MNRotar);
         Ventana(m, -100, -100, 100, 100);
         // The rotation's centre is typed before the snapshot, so the step is the angle alone.
         m.Teclear("0,0");
     },
     [](Motor& m) { m.Teclear("90"); }, "Rotación"},
    {"clear all", [](Motor&, PuertoPrueba&) {}, [](Motor& m) { m.Menu(I::MNnetejar); },
     "Limpiar todo"},
    {"clear all while a translation holds a selection",
     [](Motor& m, PuertoPrueba&) {
         // Clearing while shapes are selected must still undo to white shapes with no selection.
         m.Menu(I::MNTraslacion);
         Ventana(m, -100, -100, 100, 100);
     },
     [](Motor& m) { m.Menu(I::MNnetejar); }, "Limpiar todo"},
    {"new drawing", [](Motor&, PuertoPrueba&) {}, [](Motor& m) { m.Menu(I::MNnuevo); },
     "Nuevo dibujo"},
    {"load",
     [](Motor& m, PuertoPrueba& puerto) {
         // A file of one point, saved from another engine.
         PuertoPrueba otro;
         // A second engine with its own port saves a one-point file. The path is queued on that
         // port before the save item and on this engine's port before the load. A pending rotation
         // is left waiting, so the load happens in the middle of a command.
         Motor guardador(otro);
         guardador.Redimensionar(800, 600);
         guardador.Menu(I::MNPunto);
         guardador.Teclear("-3,3");
         otro.guardar.push_back(Archivo);
         guardador.Menu(I::MNguardar);
         puerto.abrir.push_back(Archivo);
         m.Menu(I::MNRotar);
     },
     [](Motor& m) { m.Menu(I::MNcargar); }, "Carga de dibujo"},
};

// For each case, a fresh 800 × 600 engine gets the test drawing and the case's setup. The drawing,
// the shape addresses and the step count are taken before the step. The step must add exactly one
// history step. Undo must give back the drawing it had before, with matching names and intact
// invariants. Redo must give back the drawing after the step, at idle with an empty status panel.
TEST_F(MotorTest, CadaClaseDePasoSeDeshaceYSeRehaceExacta) {
    for (const CasoPaso& caso : Casos) {
        SCOPED_TRACE(caso.caso);
        PuertoPrueba p;
        Motor motor(p);
        motor.Redimensionar(800, 600);
        DibujoDePrueba(motor);
        motor.Esc(); // the test drawing is a step of its own
        caso.antes(motor, p);
        const auto antes = DibujoVisto(motor);
        const auto objetosAntes = [&motor] {
            std::vector<const Figura*> v;
            for (const FiguraPtr& f : motor.ListaFiguras)
                v.push_back(f.get());
            return v;
        }();
        const std::size_t pasosAntes = motor.HistorialDibujo().Pasos();
        caso.paso(motor);
        // The step count is read after Esc, so a command left waiting does not hold the step open.
        motor.Esc();
        const auto despues = DibujoVisto(motor);
        ASSERT_NE(antes, despues);
        EXPECT_EQ(motor.HistorialDibujo().Pasos(), pasosAntes + 1) << "one step";
        EXPECT_EQ(motor.NombreDeshacer(), caso.nombre);

        motor.Menu(I::MNDeshacer);
        EXPECT_EQ(LineasLog(motor.Vista().consola.Texto()).back(),
                  std::string("Deshacer: ") + caso.nombre);
        EXPECT_EQ(DibujoVisto(motor), antes);
        EXPECT_TRUE(TodoBlancoSinSeleccion(motor));
        EXPECT_EQ(motor.NombreRehacer(), caso.nombre);
        EXPECT_EQ(ComprobarInvariantes(motor), "");
        // The addresses are compared only when the count of shapes matches. In that case undo must
        // restore the same objects in the same order.
        if (DibujoVisto(motor).size() == objetosAntes.size()) {
            // The very shapes come back, not copies.
            std::int32_t i = 0;
            for (const FiguraPtr& f : motor.ListaFiguras)
                EXPECT_EQ(f.get(), objetosAntes[static_cast<std::size_t>(i++)]);
        }

        motor.Menu(I::MNRehacer);
        EXPECT_EQ(LineasLog(motor.Vista().consola.Texto()).back(),
                  std::string("Rehacer: ") + caso.nombre);
        EXPECT_EQ(DibujoVisto(motor), despues);
        EXPECT_TRUE(TodoBlancoSinSeleccion(motor));
        EXPECT_EQ(ComprobarInvariantes(motor), "");
        EXPECT_EQ(motor.Estado, E::Reposo);
        EXPECT_EQ(motor.Vista().panel1, "");
    }
    // Removes the file the load case saved.
    std::filesystem::remove(Archivo);
}

// A rotation holding a selected point is cancelled first, and then the point's step is undone. The
// pixel of world (10, 10) must then match a far pixel of empty canvas, which shows that the canvas
// was redrawn.
TEST_F(MotorTest, DeshacerEnUnaOrdenLaCancelaAntesYRedibujaElLienzo) {
    m.Menu(I::MNPunto);
    m.Teclear("10,10");
    m.Menu(I::MNRotar);
    Ventana(m, 0, 0, 20, 20);
    ASSERT_EQ(m.ColorMostrado(Forma(1)), ColorSeleccion);
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Penultima(), "Operacion cancelada");
    EXPECT_EQ(Ultima(), "Deshacer: Punto");
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(m.Estado, E::Reposo);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(AccesoPruebas::LienzoAlDia(m));
    EXPECT_EQ(m.Vista().lienzo.Pixel(410, 290), m.Vista().lienzo.Pixel(500, 100))
        << "the point is gone";
    Invariantes();

    // The toolbar buttons do the same.
    m.Barra(16);
    EXPECT_EQ(Ultima(), "Rehacer: Punto");
    EXPECT_EQ(m.Vista().lienzo.Pixel(410, 290), Lienzo::PixelDeColor(ColorBlanco));
    m.Barra(15);
    EXPECT_EQ(Ultima(), "Deshacer: Punto");
}

TEST_F(MotorTest, SinNadaQueDeshacerORehacerLoDice) {
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Ultima(), "Nada que deshacer");
    m.Menu(I::MNRehacer);
    EXPECT_EQ(Ultima(), "Nada que rehacer");
    EXPECT_FALSE(m.PuedeDeshacer());
    EXPECT_FALSE(m.PuedeRehacer());
    EXPECT_EQ(m.NombreDeshacer(), "");
}

// Four points make three lines. Each undo removes one line, until the history is empty.
TEST_F(MotorTest, UnaCadenaSeDeshaceLineaALineaHastaSuComienzo) {
    m.Menu(I::MNLinia);
    for (const char* punto : {"0,0", "10,0", "10,10", "0,10"})
        m.Teclear(punto);
    ASSERT_EQ(m.ListaFiguras.Count(), 3);
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 2);
    m.Menu(I::MNDeshacer);
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(Ultima(), "Deshacer: Linia");
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Ultima(), "Nada que deshacer");
}

TEST_F(MotorTest, UnaFiguraAMedioHacerNoEsUnPaso) {
    m.Menu(I::MNCircumferencia);
    m.Teclear("0,0");
    EXPECT_FALSE(m.PuedeDeshacer()) << "a centre without its radius is no step yet";
    m.Esc();
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Ultima(), "Nada que deshacer");
    EXPECT_EQ(m.ListaFiguras.Count(), 0);

    // Clear all takes the waiting circle along; undo gives back the drawing without it.
    m.Menu(I::MNPunto);
    m.Teclear("1,1");
    m.Menu(I::MNCircumferencia);
    m.Teclear("0,0");
    m.Menu(I::MNnetejar);
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Ultima(), "Deshacer: Limpiar todo");
    ASSERT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(Forma(1).FiguraTipo, "p");
}

// Starting a command keeps what could be redone. Only a new change, here the point at 3,3, drops
// it.
TEST_F(MotorTest, UnCambioNuevoBorraLoQueSePodiaRehacer) {
    m.Menu(I::MNPunto);
    m.Teclear("1,1");
    m.Teclear("2,2");
    m.Menu(I::MNDeshacer);
    ASSERT_TRUE(m.PuedeRehacer());
    m.Menu(I::MNPunto);
    EXPECT_TRUE(m.PuedeRehacer()) << "starting a command changes nothing";
    m.Teclear("3,3");
    EXPECT_FALSE(m.PuedeRehacer());
    m.Menu(I::MNRehacer);
    EXPECT_EQ(Ultima(), "Nada que rehacer");
}

// Esc after the first typed value keeps the shape's changed x of 1. A single undo still restores
// the whole drawing.
TEST_F(MotorTest, UnaModificacionCanceladaAMitadEsUnPasoDeLoQueCambio) {
    DibujoDePrueba(m);
    const auto antes = DibujoVisto(m);
    m.Menu(I::MNModificar);
    Ventana(m, 15, 15, 35, 35);
    m.Teclear("1,2");
    EXPECT_EQ(m.NombreDeshacer(), "Modificación") << "the open step can be undone";
    m.Esc();
    EXPECT_EQ(Forma(2).FiguraPosXi, 1);
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(Ultima(), "Deshacer: Modificación");
    EXPECT_EQ(DibujoVisto(m), antes);
}

// Modificado compares against the last saved or loaded drawing, not against the last step. Undoing
// past a save therefore marks the drawing modified again.
TEST_F(MotorTest, ModificadoSigueAGuardarCargarYDeshacer) {
    const std::string ruta =
        (std::filesystem::temp_directory_path() / "trazalia_historial_modificado.tzl").string();
    EXPECT_FALSE(m.Modificado());
    m.Menu(I::MNPunto);
    m.Teclear("1,1");
    EXPECT_TRUE(m.Modificado());
    m.Menu(I::MNDeshacer);
    EXPECT_FALSE(m.Modificado()) << "back to the drawing the program started with";
    m.Menu(I::MNRehacer);
    EXPECT_TRUE(m.Modificado());
    puerto.guardar.push_back(ruta);
    m.Menu(I::MNguardar);
    EXPECT_FALSE(m.Modificado());
    m.Menu(I::MNDeshacer);
    EXPECT_TRUE(m.Modificado()) << "the saved drawing had the point";
    m.Menu(I::MNRehacer);
    EXPECT_FALSE(m.Modificado());
    m.Menu(I::MNnetejar);
    EXPECT_TRUE(m.Modificado());
    puerto.abrir.push_back(ruta);
    m.Menu(I::MNcargar);
    EXPECT_FALSE(m.Modificado());
    m.Menu(I::MNDeshacer);
    EXPECT_TRUE(m.Modificado()) << "the load undone: the cleared drawing, never saved";
    m.Menu(I::MNnuevo);
    EXPECT_FALSE(m.Modificado());
    std::filesystem::remove(ruta);
}

// The history's byte count grows on the clear, yet the first shape is the same object afterwards.
// Its count of 3 includes the local copy held here.
TEST_F(MotorTest, BorrarTodoGuardaElDibujoViejoSinCopiarlo) {
    m.Menu(I::MNPunto);
    for (int i = 0; i < 50; ++i)
        m.Teclear(std::to_string(i) + ",0");
    const FiguraPtr primera = m.ListaFiguras.Item(1);
    const std::size_t bytes = m.HistorialDibujo().Bytes();
    m.Menu(I::MNnetejar);
    EXPECT_GT(m.HistorialDibujo().Bytes(), bytes);
    EXPECT_EQ(primera.use_count(), 3) << "held by the history's step and by the clear all";
    m.Menu(I::MNDeshacer);
    EXPECT_EQ(m.ListaFiguras.Item(1), primera);
    EXPECT_EQ(m.ListaFiguras.Count(), 50);
}

// ---- The history alone: its bound.

CambioDibujo Anadido(std::int32_t posicion) {
    // One Anadir change: a point at (posicion, 0), added at that position. Its value is copied as
    // the state after the change.
    CambioDibujo c;
    c.clase = CambioDibujo::Clase::Anadir;
    c.posiciones = {posicion};
    c.objetos = {NuevaFigura("p", posicion, 0)};
    c.despues = {*c.objetos.front()};
    return c;
}

// A 64 KiB bound over 5000 single-point steps must drop the oldest ones. Once every kept step is
// undone, 5000 - pasos shapes remain, and the last of them sits at x = 5000 - pasos. This shows
// that the dropped steps were the earliest ones.
TEST(Historial, LosPasosMasViejosSeVanAlPasarElLimite) {
    Historial h(64 * 1024);
    figuras dibujo;
    for (std::int32_t i = 1; i <= 5000; ++i) {
        CambioDibujo c = Anadido(i);
        dibujo.Add(c.objetos.front());
        // FinEvento closes each change as its own step.
        h.Registrar(std::move(c), ItemMenu::MNPunto);
        h.FinEvento(std::nullopt);
    }
    EXPECT_LE(h.Bytes(), 64u * 1024);
    EXPECT_GT(h.Pasos(), 100u);
    EXPECT_LT(h.Pasos(), 5000u);
    const std::size_t pasos = h.Pasos();
    while (h.Deshacer(dibujo, [](const Figura*) {})) {
    }
    EXPECT_EQ(dibujo.Count(), static_cast<std::int32_t>(5000 - pasos)) << "the newest undone";
    EXPECT_EQ(dibujo.Item(dibujo.Count())->FiguraPosXi, static_cast<std::int16_t>(5000 - pasos));
}

// With the default bound, 20000 small steps are all kept.
TEST(Historial, NingunaCuentaPequenaLimitaLosPasos) {
    Historial h;
    figuras dibujo;
    for (std::int32_t i = 1; i <= 20000; ++i) {
        CambioDibujo c = Anadido(i);
        dibujo.Add(c.objetos.front());
        h.Registrar(std::move(c), ItemMenu::MNPunto);
        h.FinEvento(std::nullopt);
    }
    EXPECT_EQ(h.Pasos(), 20000u);
}

// ---- Random command sequences.

TEST(HistorialPropiedades, SecuenciasAlAzarSeDeshacenYRehacenExactas) {
    // The fixed seed makes the 300 sequences repeat on every run. Each sequence turns 1500 random
    // bytes into at most 300 events. The watcher and the invariants are checked after each event,
    // and at the end every step is undone and redone.
    std::mt19937 azar(14);
    for (int semilla = 0; semilla < 300; ++semilla) {
        SCOPED_TRACE("sequence " + std::to_string(semilla));
        std::vector<std::uint8_t> bytes(1500);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(azar());
        PuertoPrueba puerto;
        Motor m(puerto);
        m.Redimensionar(400, 300);
        VigiaHistorial vigia(m);
        LectorEventos l(bytes.data(), bytes.size());
        for (int eventos = 0; l.Quedan() && eventos < 300; ++eventos) {
            const char* evento = EventoSiguiente(m, l);
            const std::string fallo = vigia.Comprobar(m);
            ASSERT_EQ(fallo, "") << "after " << evento << " (event " << eventos << ")";
            ASSERT_EQ(ComprobarInvariantes(m), "") << "after " << evento;
        }
        ASSERT_EQ(vigia.DeshacerYRehacerTodo(m), "");
        ASSERT_EQ(ComprobarInvariantes(m), "");
    }
}

} // namespace
} // namespace trazalia
