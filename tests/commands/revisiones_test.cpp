// Which of the engine's counters each event moves: a front end that redraws only the parts
// whose counter moved must never miss a change, and should not redo what did not change.

#include "motor_banco.h"

#include "apoyo/formas.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace trazalia {
namespace {

//! The counters that moved between two revisions, by name, in the order of Revisiones.
std::string Movidos(const Revisiones& antes, const Revisiones& despues) {
    std::string s;
    const auto anotar = [&s](bool movido, const char* nombre) {
        if (!movido) return;
        if (!s.empty()) s += ' ';
        s += nombre;
    };
    anotar(antes.dibujo != despues.dibujo, "dibujo");
    anotar(antes.lienzo != despues.lienzo, "lienzo");
    anotar(antes.log != despues.log, "log");
    anotar(antes.estado != despues.estado, "estado");
    anotar(antes.seleccion != despues.seleccion, "seleccion");
    anotar(antes.archivo != despues.archivo, "archivo");
    return s;
}

// One file per process: ctest runs the rows of this table side by side, and a row that removed
// the file another row was about to load would fail it.
const std::string Archivo = (std::filesystem::temp_directory_path() /
                             ("trazalia_revisiones_test_" + std::to_string(::getpid()) + ".tzl"))
                                .string();

struct Caso {
    const char* nombre;
    //! Brings the engine to where the event happens (nothing: the scene as it is).
    std::function<void(Motor&, PuertoPrueba&)> antes;
    std::function<void(Motor&, PuertoPrueba&)> evento;
    //! The counters the event moves, as Movidos names them.
    const char* movidos;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nombre;
}

void Nada(Motor&, PuertoPrueba&) {}

//! The circle (-300, 250) r 20 selected with a window for `comando`, the window still open.
void ConVentana(Motor& m, ItemMenu comando) {
    m.Menu(comando);
    m.Pulsar(60, 10);
}
void Seleccionado(Motor& m, ItemMenu comando) {
    ConVentana(m, comando);
    m.Soltar(150, 90);
}
void Deshacer(Motor& m) {
    m.Menu(ItemMenu::MNDeshacer);
}
void Guardado(Motor& m, PuertoPrueba& p) {
    p.guardar.push_back(Archivo);
    m.Menu(ItemMenu::MNguardar);
}

const Caso Casos[] = {
    {"menu de linea", Nada, [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNLinia); },
     "log estado"},
    {"primer punto por consola", [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNLinia); },
     [](Motor& m, PuertoPrueba&) { m.Teclear("0,0"); }, "dibujo log"},
    {"segundo punto por consola",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(ItemMenu::MNLinia);
         m.Teclear("0,0");
     },
     [](Motor& m, PuertoPrueba&) { m.Teclear("10,10"); }, "dibujo lienzo log estado"},
    {"punto con el raton", [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNPunto); },
     [](Motor& m, PuertoPrueba&) { m.Pulsar(410, 290); }, "dibujo lienzo log estado"},
    {"valor incorrecto en reposo", Nada, [](Motor& m, PuertoPrueba&) { m.Teclear("hola"); }, "log"},
    {"movimiento en reposo", Nada, [](Motor& m, PuertoPrueba&) { m.Mover(410, 290); }, "estado"},
    {"movimiento al mismo sitio", [](Motor& m, PuertoPrueba&) { m.Mover(410, 290); },
     [](Motor& m, PuertoPrueba&) { m.Mover(410, 290); }, ""},
    {"esc en reposo", Nada, [](Motor& m, PuertoPrueba&) { m.Esc(); }, ""},
    {"esc con la linea empezada",
     [](Motor& m, PuertoPrueba&) {
         m.Menu(ItemMenu::MNLinia);
         m.Teclear("0,0");
     },
     [](Motor& m, PuertoPrueba&) { m.Esc(); }, "dibujo lienzo log estado"},
    {"ventana que selecciona",
     [](Motor& m, PuertoPrueba&) { ConVentana(m, ItemMenu::MNTraslacion); },
     [](Motor& m, PuertoPrueba&) { m.Soltar(150, 90); }, "lienzo log seleccion"},
    {"traslacion de lo seleccionado",
     [](Motor& m, PuertoPrueba&) { Seleccionado(m, ItemMenu::MNTraslacion); },
     [](Motor& m, PuertoPrueba&) { m.Teclear("$0,$-40"); }, "dibujo lienzo log estado seleccion"},
    {"esc con una seleccion",
     [](Motor& m, PuertoPrueba&) { Seleccionado(m, ItemMenu::MNTraslacion); },
     [](Motor& m, PuertoPrueba&) { m.Esc(); }, "lienzo log estado seleccion"},
    {"eliminar lo seleccionado",
     [](Motor& m, PuertoPrueba&) { ConVentana(m, ItemMenu::MNEliminar); },
     [](Motor& m, PuertoPrueba&) { m.Soltar(150, 90); }, "dibujo lienzo log estado"},
    {"deshacer", Nada, [](Motor& m, PuertoPrueba&) { Deshacer(m); }, "dibujo lienzo log"},
    {"deshacer sin pasos",
     [](Motor& m, PuertoPrueba&) {
         Deshacer(m);
         Deshacer(m);
     },
     [](Motor& m, PuertoPrueba&) { Deshacer(m); }, "log"},
    {"rehacer", [](Motor& m, PuertoPrueba&) { Deshacer(m); },
     [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNRehacer); }, "dibujo lienzo log"},
    {"nuevo tamano", Nada, [](Motor& m, PuertoPrueba&) { m.Redimensionar(640, 480); }, "lienzo"},
    {"redibujo", Nada, [](Motor& m, PuertoPrueba&) { m.Redibujar(); }, "lienzo"},
    {"guardar", Nada, Guardado, "estado archivo"},
    {"cargar", Guardado,
     [](Motor& m, PuertoPrueba& p) {
         p.abrir.push_back(Archivo);
         m.Menu(ItemMenu::MNcargar);
     },
     "dibujo lienzo estado archivo"},
    {"deshacer la carga",
     [](Motor& m, PuertoPrueba& p) {
         Guardado(m, p);
         p.abrir.push_back(Archivo);
         m.Menu(ItemMenu::MNcargar);
     },
     [](Motor& m, PuertoPrueba&) { Deshacer(m); }, "dibujo lienzo log estado archivo"},
    {"dibujo nuevo sin guardar",
     [](Motor&, PuertoPrueba& p) { p.respuestas.push_back(Respuesta::No); },
     [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNnuevo); }, "dibujo lienzo archivo"},
    {"limpiar todo", Nada, [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNnetejar); },
     "dibujo lienzo"},
    {"ayuda", Nada, [](Motor& m, PuertoPrueba&) { m.Menu(ItemMenu::MNayuda2); }, ""},
};

class Revision : public MotorTest, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        // A circle near the top, a line across the middle; origin (400, 300).
        m.AnadirFigura(NuevaFigura("c", -300, 250, 0, 0, 20));
        m.AnadirFigura(NuevaFigura("l", -100, 0, 100, 10));
        m.Redibujar();
    }
    void TearDown() override { std::filesystem::remove(Archivo); }
};

TEST_P(Revision, MueveLosContadoresDeLoQueCambia) {
    const Caso& caso = GetParam();
    caso.antes(m, puerto);
    const Revisiones antes = m.Revision();
    caso.evento(m, puerto);
    EXPECT_EQ(Movidos(antes, m.Revision()), caso.movidos);
}

INSTANTIATE_TEST_SUITE_P(Eventos, Revision, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             std::string nombre;
                             for (const char c : std::string(info.param.nombre))
                                 nombre += c == ' ' ? '_' : c;
                             return nombre;
                         });

// The origin's own counter: what is laid out in canvas pixels follows it, so it moves when a full
// redraw finds the origin or the canvas size different, and not with every repaint.
struct CasoOrigen {
    const char* nombre;
    std::function<void(Motor&)> evento;
    bool mueve;
};

void PrintTo(const CasoOrigen& caso, std::ostream* os) {
    *os << caso.nombre;
}

const CasoOrigen CasosOrigen[] = {
    {"nuevo tamano", [](Motor& m) { m.Redimensionar(640, 480); }, true},
    // Half of 801 rounds to 400, even: the origin stays where it was, the size does not.
    {"un pixel mas ancho", [](Motor& m) { m.Redimensionar(801, 600); }, true},
    {"el mismo tamano", [](Motor& m) { m.Redimensionar(800, 600); }, false},
    {"lados negativos", [](Motor& m) { m.Redimensionar(-1, -1); }, false},
    {"redibujo", [](Motor& m) { m.Redibujar(); }, false},
    {"punto con el raton",
     [](Motor& m) {
         m.Menu(ItemMenu::MNPunto);
         m.Pulsar(410, 290);
     },
     false},
    {"traslacion",
     [](Motor& m) {
         Seleccionado(m, ItemMenu::MNTraslacion);
         m.Teclear("$0,$-40");
     },
     false},
    {"esc con una seleccion",
     [](Motor& m) {
         Seleccionado(m, ItemMenu::MNTraslacion);
         m.Esc();
     },
     false},
    {"deshacer", [](Motor& m) { Deshacer(m); }, false},
    {"limpiar todo", [](Motor& m) { m.Menu(ItemMenu::MNnetejar); }, false},
};

class RevisionOrigen : public MotorTest, public ::testing::WithParamInterface<CasoOrigen> {
protected:
    void SetUp() override {
        m.AnadirFigura(NuevaFigura("c", -300, 250, 0, 0, 20));
        m.AnadirFigura(NuevaFigura("l", -100, 0, 100, 10));
        m.Redibujar();
    }
};

TEST_P(RevisionOrigen, SeMueveConElOrigenYElTamano) {
    const CasoOrigen& caso = GetParam();
    const Revisiones antes = m.Revision();
    const Origen origen = m.OrigenMundo();
    caso.evento(m);
    EXPECT_EQ(m.Revision().origen != antes.origen, caso.mueve);
    // The counter says what the origin itself says.
    EXPECT_EQ(m.OrigenMundo() != origen, caso.mueve);
}

INSTANTIATE_TEST_SUITE_P(Eventos, RevisionOrigen, ::testing::ValuesIn(CasosOrigen),
                         [](const ::testing::TestParamInfo<CasoOrigen>& info) {
                             std::string nombre;
                             for (const char c : std::string(info.param.nombre))
                                 nombre += c == ' ' ? '_' : c;
                             return nombre;
                         });

} // namespace
} // namespace trazalia
