// The document commands through the engine: save as, load, new drawing, clear all and exit.

#include "apoyo/estados.h"
#include "apoyo/invariantes.h"
#include "apoyo/puerto_prueba.h"
#include "apoyo_archivos.h"
#include "canvas/redibujo.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace trazalia {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::MismasFiguras;
using E = NumeroEstado;

//! What a document command may change, taken before and compared after.
struct Foto {
    // Pointers, so that comparing them proves the very same shape objects are still in the list;
    // valores adds comparison by value.
    std::vector<Figura*> dibujo;
    std::vector<Figura> valores;
    std::vector<Figura*> seleccion;
    EstadoComando estado;
    bool encadenado;
    std::string panel1;
    std::string log;
    std::vector<std::uint32_t> pixeles;
};

// Copies everything, pixels included, so later changes to the engine cannot reach the snapshot.
Foto Tomar(const Motor& m) {
    Foto f{{},
           {},
           {},
           m.Estado,
           m.Encadenado(),
           m.Vista().panel1,
           m.Vista().consola.Texto(),
           {m.Vista().lienzo.Pixeles().begin(), m.Vista().lienzo.Pixeles().end()}};
    for (const FiguraPtr& p : m.ListaFiguras) {
        f.dibujo.push_back(p.get());
        f.valores.push_back(*p);
    }
    for (const FiguraPtr& p : m.Seleccion)
        f.seleccion.push_back(p.get());
    return f;
}

// The states are compared through their numbers. The pixels are compared as whole vectors, so a
// failure reports only the message.
void EsperarIgual(const Foto& antes, const Foto& despues) {
    EXPECT_EQ(antes.dibujo, despues.dibujo) << "the drawing holds other shapes";
    EXPECT_TRUE(antes.valores == despues.valores) << "a shape changed";
    EXPECT_EQ(antes.seleccion, despues.seleccion);
    EXPECT_EQ(Numero(antes.estado), Numero(despues.estado));
    EXPECT_EQ(antes.encadenado, despues.encadenado);
    EXPECT_EQ(antes.panel1, despues.panel1);
    EXPECT_EQ(antes.log, despues.log);
    EXPECT_TRUE(antes.pixeles == despues.pixeles) << "the canvas changed";
}

//! The last line of the log.
std::string UltimaLinea(const Motor& m) {
    // With no '\n' at all, npos + 1 wraps to 0 and the whole log is returned.
    const std::string& log = m.Vista().consola.Texto();
    return log.substr(log.rfind('\n') + 1);
}

class Documento : public ::testing::Test {
protected:
    // The canvas is 200 by 160. The drawing is replaced by three shapes and fully redrawn.
    // UnaFiguraAMedioHacerQuedaFueraDelArchivoYSigue calls this again to start each case afresh.
    void SetUp() override {
        m.Redimensionar(200, 160);
        // A point at (10, -5), a line and a circle of radius 25 on the origin.
        m.ReemplazarDibujo([](figuras& lista) {
            lista = prueba::Lista({{.tipo = "p", .xi = 10, .yi = -5},
                                   {.tipo = "l", .xi = -30, .yi = 20, .xf = 40, .yf = 30},
                                   {.tipo = "c", .radio = 25}});
        });
        m.Redibujar();
    }
    // Every test ends by checking the engine's invariants.
    void TearDown() override { EXPECT_EQ(ComprobarInvariantes(m), ""); }

    //! The canvas that a full redraw of these shapes gives.
    std::vector<std::uint32_t> Pintado(const figuras& dibujo) const {
        // A separate canvas of the same size, redrawn from scratch, is what the engine's canvas
        // must equal after a command.
        Lienzo l;
        l.Redimensionar(m.Vista().lienzo.Ancho(), m.Vista().lienzo.Alto());
        Redibujar(l, dibujo);
        return {l.Pixeles().begin(), l.Pixeles().end()};
    }
    std::vector<std::uint32_t> Pixeles() const {
        return {m.Vista().lienzo.Pixeles().begin(), m.Vista().lienzo.Pixeles().end()};
    }
    //! A circle command waiting for its radius.
    void CirculoSinRadio() {
        // Only the centre (5, 5) is typed, so the command stops waiting for the radius.
        m.Menu(ItemMenu::MNCircumferencia);
        m.Teclear("5,5");
        ASSERT_EQ(m.Estado, E::CircRadio);
    }
    //! A translation with the line selected, waiting for the displacement.
    void TraslacionConSeleccion() {
        // Screen y grows downward, so subtracting from the origin's Y goes up in world units. The
        // window from (-35, 35) to (45, 15) holds the line (-30, 20)-(40, 30). The point (10, -5)
        // lies below it, and the circle reaches down to y -25, so neither of them fits.
        m.Menu(ItemMenu::MNTraslacion);
        m.Pulsar(m.OrigenMundo().X() - 35, m.OrigenMundo().Y() - 35); // world (-35, 35)
        m.Soltar(m.OrigenMundo().X() + 45,
                 m.OrigenMundo().Y() - 15); // world (45, 15): only the line is inside
        ASSERT_EQ(m.Estado, E::TrasPrimero);
        ASSERT_EQ(m.Seleccion.Count(), 1);
        ASSERT_EQ(m.Seleccion.Item(1), m.ListaFiguras.Item(2));
    }
    // Writes the bytes of the drawing to a file in the folder and returns its path, ready for the
    // open-dialog queue.
    std::string Archivo(const figuras& dibujo, const std::string& nombre = "dibujo.tzl") {
        const std::string ruta = carpeta / nombre;
        prueba::EscribirArchivo(ruta, EscribirDibujo(dibujo));
        return ruta;
    }

    CarpetaTemporal carpeta;
    // Declared before m, so the engine is built on a port that already exists.
    PuertoPrueba puerto;
    Motor m{puerto};
    // Three shapes unlike SetUp's, so a load visibly replaces the drawing.
    const figuras delArchivo = prueba::Lista({{.tipo = "l", .xi = 1, .yi = 2, .xf = 60, .yf = -40},
                                              {.tipo = "p", .xi = -20, .yi = 10},
                                              {.tipo = "c", .xi = 30, .yi = 30, .radio = 12}});
};

// ---- Save as

struct CasoGuardar {
    const char* nombre;
    std::optional<std::string> archivo;     //!< the name typed; none cancels the dialog
    std::optional<std::string_view> status; //!< none: the status text stays
    std::optional<std::string> escrito;     //!< the file written, if any
    friend void PrintTo(const CasoGuardar& c, std::ostream* os) { *os << c.nombre; }
};

class GuardarComo : public Documento, public ::testing::WithParamInterface<CasoGuardar> {};

// A point command is left waiting, and its prompt and status must survive the save. An empty path
// in the save queue makes the dialog count as cancelled.
TEST_P(GuardarComo, EscribeUnArchivoDeDibujoYLoDice) {
    const CasoGuardar& caso = GetParam();
    m.Menu(ItemMenu::MNPunto); // a command in progress and a status text
    const std::string ruta = caso.archivo ? carpeta / *caso.archivo : std::string();
    puerto.guardar.push_back(ruta);
    Foto antes = Tomar(m);

    m.Menu(ItemMenu::MNguardar);

    // Only the status text may change. The log, the command state and the canvas stay as they
    // were, so a save never cancels the command in progress.
    if (caso.status) antes.panel1 = *caso.status;
    EsperarIgual(antes, Tomar(m));
    EXPECT_EQ(puerto.dialogosGuardar, 1);
    // Exactly one file with the expected name, holding what EscribirDibujo gives for the current
    // list.
    if (caso.escrito) {
        EXPECT_EQ(prueba::Entradas(carpeta.Ruta()), std::vector<std::string>{*caso.escrito});
        EXPECT_EQ(prueba::LeerArchivo(carpeta / *caso.escrito), EscribirDibujo(m.ListaFiguras));
    } else {
        EXPECT_TRUE(prueba::Entradas(carpeta.Ruta()).empty());
    }
}

// The cases fix the naming: "dibujo.txt" becomes "dibujo.txt.tzl", "dibujo.TZL", "dibujo.TzL" and
// "dibujotzl" are kept as typed, and a bare "dibujo" gets ".tzl". A cancelled dialog and a missing
// folder write nothing and show ArchivoErroneo.
INSTANTIATE_TEST_SUITE_P(
    Nombres, GuardarComo,
    ::testing::Values(
        CasoGuardar{"dibujo", "dibujo", texto::PartidaGuardada, "dibujo.tzl"},
        CasoGuardar{"casa", "casa", texto::PartidaGuardada, "casa.tzl"},
        CasoGuardar{"dibujoPuntoTxt", "dibujo.txt", texto::PartidaGuardada, "dibujo.txt.tzl"},
        CasoGuardar{"dibujoPuntoTZLMayusculas", "dibujo.TZL", texto::PartidaGuardada, "dibujo.TZL"},
        CasoGuardar{"dibujoPuntoTzLMezcla", "dibujo.TzL", texto::PartidaGuardada, "dibujo.TzL"},
        CasoGuardar{"dibujotzl", "dibujotzl", texto::PartidaGuardada, "dibujotzl"},
        CasoGuardar{"dibujoPuntoTzl", "dibujo.tzl", texto::PartidaGuardada, "dibujo.tzl"},
        CasoGuardar{"DialogoCancelado", std::nullopt, texto::ArchivoErroneo, std::nullopt},
        CasoGuardar{"CarpetaQueNoExiste", "no/existe.tzl", texto::ArchivoErroneo, std::nullopt},
        CasoGuardar{"SinExtensionEnCarpetaQueNoExiste", "no/existe", texto::ArchivoErroneo,
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A folder at the target makes the save fail; it must report ArchivoErroneo and leave the folder
// where it was.
TEST_F(Documento, UnGuardadoFallidoConservaElArchivoViejoYLoDice) {
    fs::create_directory(carpeta / "carpeta.tzl");
    puerto.guardar.push_back(carpeta / "carpeta.tzl");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo);
    EXPECT_TRUE(fs::is_directory(carpeta / "carpeta.tzl"));
}

// ---- Load

TEST_F(Documento, CargarEnReposoMuestraElArchivoYConservaElEstado) {
    puerto.abrir.push_back(Archivo(delArchivo));
    const std::string log = m.Vista().consola.Texto();

    // At idle a load replaces the shapes, shows ArchivoRecuperado and writes nothing to the log;
    // the canvas must equal a full redraw of the file's shapes.
    m.Menu(ItemMenu::MNcargar);

    EXPECT_TRUE(MismasFiguras(m.ListaFiguras, delArchivo));
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoRecuperado);
    EXPECT_EQ(m.Estado, E::Reposo);
    EXPECT_EQ(m.Vista().consola.Texto(), log);
    EXPECT_TRUE(Pixeles() == Pintado(delArchivo));
}

TEST_F(Documento, CargarMientrasUnaCircunferenciaEsperaSuRadioConservaCadaFigura) {
    CirculoSinRadio();
    puerto.abrir.push_back(Archivo(delArchivo));

    // The circle waiting for its radius is cancelled, not kept. The log ends with the
    // cancellation, the status is cleared, the state is Reposo, and the drawing is just the file's
    // shapes.
    m.Menu(ItemMenu::MNcargar);

    EXPECT_TRUE(MismasFiguras(m.ListaFiguras, delArchivo));
    EXPECT_EQ(UltimaLinea(m), texto::Cancelada);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_EQ(m.Estado, E::Reposo);
    EXPECT_TRUE(Pixeles() == Pintado(delArchivo));
}

TEST_F(Documento, CargarDuranteUnaTraslacionVaciaLaSeleccion) {
    TraslacionConSeleccion();
    const FiguraPtr seleccionada = m.Seleccion.Item(1);
    puerto.abrir.push_back(Archivo(delArchivo));

    // The selection is emptied, and the shape that was selected gets white back, even though it no
    // longer belongs to the drawing; seleccionada keeps it alive to check.
    m.Menu(ItemMenu::MNcargar);

    EXPECT_TRUE(MismasFiguras(m.ListaFiguras, delArchivo));
    EXPECT_EQ(m.Seleccion.Count(), 0);
    EXPECT_EQ(seleccionada->FiguraColor, ColorBlanco);
    EXPECT_EQ(m.Estado, E::Reposo);
}

TEST_F(Documento, LaSeleccionGuardadaSeEscribeConSuColorSinSeleccionar) {
    TraslacionConSeleccion();
    const figuras blancas = prueba::Lista({{.tipo = "p", .xi = 10, .yi = -5},
                                           {.tipo = "l", .xi = -30, .yi = 20, .xf = 40, .yf = 30},
                                           {.tipo = "c", .radio = 25}});
    puerto.guardar.push_back(carpeta / "seleccion.tzl");
    const Foto antes = Tomar(m);

    // The file must hold the three shapes all in white. After the save, everything the snapshot
    // holds, except the status, is as before, and the line is still shown in the selection colour.
    m.Menu(ItemMenu::MNguardar);

    ASSERT_EQ(m.Vista().panel1, texto::PartidaGuardada);
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "seleccion.tzl"), EscribirDibujo(blancas));
    // The selection goes on, blue, as before the save.
    Foto despues = Tomar(m);
    despues.panel1 = antes.panel1;
    EsperarIgual(antes, despues);
    EXPECT_EQ(m.ColorMostrado(*m.ListaFiguras.Item(2)), ColorSeleccion);
}

TEST_F(Documento, UnaFiguraSeleccionadaSeGuardaBlancaSeaCualSeaSuColor) {
    // The file gets what it has always got for a selected shape, white; the shape keeps its own
    // colour and is still shown blue.
    const std::int32_t rojo = 0x0000FF;
    puerto.abrir.push_back(Archivo(
        prueba::Lista({{.tipo = "p", .xi = 10, .yi = -5, .color = rojo},
                       {.tipo = "l", .xi = -30, .yi = 20, .xf = 40, .yf = 30, .color = rojo},
                       {.tipo = "c", .radio = 25}})));
    m.Menu(ItemMenu::MNcargar);
    TraslacionConSeleccion();
    puerto.guardar.push_back(carpeta / "roja.tzl");

    m.Menu(ItemMenu::MNguardar);

    ASSERT_EQ(m.Vista().panel1, texto::PartidaGuardada);
    // The point was not selected and keeps its colour in the file. The selected line is written
    // white. The line's own field stays rojo, and it is still shown in the selection colour.
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "roja.tzl"),
              EscribirDibujo(prueba::Lista(
                  {{.tipo = "p", .xi = 10, .yi = -5, .color = rojo},
                   {.tipo = "l", .xi = -30, .yi = 20, .xf = 40, .yf = 30, .color = ColorBlanco},
                   {.tipo = "c", .radio = 25}})));
    EXPECT_EQ(m.ListaFiguras.Item(2)->FiguraColor, rojo);
    EXPECT_EQ(m.ColorMostrado(*m.ListaFiguras.Item(2)), ColorSeleccion);
}

TEST_F(Documento, UnaFiguraAMedioHacerQuedaFueraDelArchivoYSigue) {
    struct Caso {
        ItemMenu item;
        std::vector<std::string> antes;
        int fuera; //!< shapes of the drawing not in the file
        std::string despues;
    };
    // A circle waiting for its radius, a line waiting for its end, and a line waiting for its
    // angle after a length of 10 each leave one unfinished shape out of the file. A finished
    // chained line leaves none.
    const std::vector<Caso> casos = {
        {ItemMenu::MNCircumferencia, {"5,5"}, 1, "9"},
        {ItemMenu::MNLinia, {"5,5"}, 1, "9,9"},
        {ItemMenu::MNLinia, {"5,5", "10"}, 1, "45\xC2\xBA"},
        {ItemMenu::MNLinia, {"5,5", "9,9"}, 0, "1,1"}, // a chain: its lines are finished
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.despues);
        // Restores the three-shape drawing for each case; the Esc at the end of the loop has
        // already brought the previous case back to idle.
        SetUp();
        m.Menu(c.item);
        for (const auto& l : c.antes)
            m.Teclear(l);
        figuras guardadas;
        // The unfinished shape is already the last one in the list, so the first Count - fuera
        // shapes are exactly what the file must hold.
        for (int i = 1; i <= m.ListaFiguras.Count() - c.fuera; ++i)
            guardadas.Add(m.ListaFiguras.Item(i));
        const int formas = m.ListaFiguras.Count();
        puerto.guardar.push_back(carpeta / "dibujo.tzl");

        m.Menu(ItemMenu::MNguardar);

        ASSERT_EQ(m.Vista().panel1, texto::PartidaGuardada);
        EXPECT_EQ(prueba::LeerArchivo(carpeta / "dibujo.tzl"), EscribirDibujo(guardadas));
        ASSERT_EQ(m.ListaFiguras.Count(), formas);
        m.Teclear(c.despues); // the shape is still there to finish
        // When fuera is 1 the typed line completes the shape already counted, so the count stays
        // the same. In the chain, the answer adds one more line.
        EXPECT_EQ(m.ListaFiguras.Count(), formas + 1 - c.fuera);
        m.Esc();
    }
}

// A file may hold shapes in the selection colour. They load with that colour but are not selected.
// Saved back, they keep it, because only selected shapes are written white.
TEST_F(Documento, UnArchivoConFigurasAzulesLasCargaComoSon) {
    const figuras azul = prueba::Lista({{.tipo = "p", .xi = 1, .yi = 1},
                                        {.tipo = "l", .xf = 9, .yf = 9, .color = ColorSeleccion}});
    puerto.abrir.push_back(Archivo(azul));
    m.Menu(ItemMenu::MNcargar);
    ASSERT_EQ(m.ListaFiguras.Count(), 2);
    EXPECT_EQ(m.ListaFiguras.Item(1)->FiguraColor, ColorBlanco);
    EXPECT_EQ(m.ListaFiguras.Item(2)->FiguraColor, ColorSeleccion);
    EXPECT_EQ(m.Seleccion.Count(), 0);
    // Not selected, it is written with the colour it has.
    puerto.guardar.push_back(carpeta / "otra.tzl");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "otra.tzl"), EscribirDibujo(azul));
}

TEST_F(Documento, ElTipoPCargadoSeConservaPeroNoSeDibuja) {
    // An upper-case "P" is kept as its kind, but nothing is drawn for it, so the canvas equals the
    // empty redraw.
    puerto.abrir.push_back(Archivo(prueba::Lista({{.tipo = "P", .xi = 10, .yi = 10}})));
    m.Menu(ItemMenu::MNcargar);
    ASSERT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(m.ListaFiguras.Item(1)->FiguraTipo, "P");
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
}

TEST_F(Documento, CargarUnDibujoVacioDejaLosEjes) {
    // An empty drawing loads without error, and the canvas shows only what an empty redraw paints.
    puerto.abrir.push_back(Archivo(figuras{}));
    m.Menu(ItemMenu::MNcargar);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoRecuperado);
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
}

TEST_F(Documento, UnDialogoDeAbrirCanceladoSoloCambiaElEstado) {
    TraslacionConSeleccion();
    Foto antes = Tomar(m);
    // With the queue empty, the only change is the status text; the translation and its selection
    // carry on.
    m.Menu(ItemMenu::MNcargar); // the queue is empty: the dialog is cancelled
    antes.panel1 = texto::ArchivoErroneo;
    EsperarIgual(antes, Tomar(m));
}

// Every fault of a file leaves the drawing, the canvas and the command as they were.
struct CasoArchivoMalo {
    const char* nombre;
    std::string (*preparar)(const CarpetaTemporal&);
    friend void PrintTo(const CasoArchivoMalo& c, std::ostream* os) { *os << c.nombre; }
};

class CargarMalo : public Documento, public ::testing::WithParamInterface<CasoArchivoMalo> {};

// Each bad file is tried at idle and then during a translation, on the same engine; preparar runs
// again for each round, so the file is in place both times.
TEST_P(CargarMalo, DejaTodoComoEstaba) {
    for (const bool enComando : {false, true}) {
        SCOPED_TRACE(enComando ? "during a translation" : "at idle");
        if (enComando) TraslacionConSeleccion();
        puerto.abrir.push_back(GetParam().preparar(carpeta));
        Foto antes = Tomar(m);

        m.Menu(ItemMenu::MNcargar);

        antes.panel1 = texto::ArchivoErroneo;
        EsperarIgual(antes, Tomar(m));
    }
}

// Writes the given bytes to malo.tzl in the folder and returns its path.
std::string Bytes(const CarpetaTemporal& c, const std::string& bytes) {
    const std::string ruta = c / "malo.tzl";
    prueba::EscribirArchivo(ruta, bytes);
    return ruta;
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, CargarMalo,
    ::testing::Values(
        CasoArchivoMalo{"NoExiste", [](const CarpetaTemporal& c) { return c / "no.tzl"; }},
        CasoArchivoMalo{"Carpeta",
                        [](const CarpetaTemporal& c) {
                            fs::create_directories(c / "carpeta.tzl");
                            return c / "carpeta.tzl";
                        }},
        CasoArchivoMalo{"Vacio", [](const CarpetaTemporal& c) { return Bytes(c, ""); }},
        CasoArchivoMalo{"Truncado",
                        [](const CarpetaTemporal& c) {
                            std::string b = EscribirDibujo(prueba::Aleatorias(20, 4));
                            return Bytes(c, b.substr(0, b.size() / 2));
                        }},
        CasoArchivoMalo{"NoEsNumero",
                        [](const CarpetaTemporal& c) {
                            return Bytes(
                                c, " 1 \r\n 0 \r\n 0 \r\n diez \r\n 0 \r\n 0 \r\n 0 \r\np\r\n");
                        }},
        CasoArchivoMalo{"FueraDeCampo",
                        [](const CarpetaTemporal& c) {
                            return Bytes(
                                c, " 1 \r\n 0 \r\n 0 \r\n 99999 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n");
                        }},
        CasoArchivoMalo{"CuentaNegativa",
                        [](const CarpetaTemporal& c) {
                            return Bytes(c,
                                         "-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\np\r\n");
                        }},
        CasoArchivoMalo{"NoEsUnDibujo",
                        [](const CarpetaTemporal& c) { return Bytes(c, "<html>hola</html>\n"); }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- New drawing and clear all

TEST_F(Documento, NuevoEnReposoDejaSoloLosEjes) {
    // A status text is set first. A new drawing at idle must keep it and leave the log alone, with
    // only the axes painted.
    m.TextoEstado(texto::ArchivoRecuperado);
    const std::string log = m.Vista().consola.Texto();
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
    EXPECT_EQ(m.Vista().consola.Texto(), log);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoRecuperado);
}

TEST_F(Documento, NuevoMientrasUnaCircunferenciaEsperaLaCancela) {
    CirculoSinRadio();
    // A new drawing cancels the circle in progress the way a load does: a cancellation line, no
    // status, state Reposo and an empty canvas.
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(UltimaLinea(m), texto::Cancelada);
    EXPECT_EQ(m.Estado, E::Reposo);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
}

TEST_F(Documento, NuevoDuranteUnaTraslacionVaciaLaSeleccion) {
    TraslacionConSeleccion();
    const FiguraPtr seleccionada = m.Seleccion.Item(1);
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.Seleccion.Count(), 0);
    EXPECT_EQ(seleccionada->FiguraColor, ColorBlanco);
    EXPECT_EQ(m.Estado, E::Reposo);
}

TEST_F(Documento, BorrarTodoEnReposoDejaLoDemas) {
    m.TextoEstado(texto::PartidaGuardada);
    const std::string log = m.Vista().consola.Texto();
    // At idle, clearing keeps the status and the log just as a new drawing does.
    m.Menu(ItemMenu::MNnetejar);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
    EXPECT_EQ(m.Vista().consola.Texto(), log);
    EXPECT_EQ(m.Vista().panel1, texto::PartidaGuardada);
}

TEST_F(Documento, BorrarTodoDuranteUnaTraslacionDejaSeguirLaOrden) {
    TraslacionConSeleccion();
    const FiguraPtr seleccionada = m.Seleccion.Item(1);
    const std::string log = m.Vista().consola.Texto();

    // Clearing does not cancel the translation. The state, the held selection, the log and the
    // translate status all stay, though the selected line is no longer in the drawing.
    m.Menu(ItemMenu::MNnetejar);

    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(m.Estado, E::TrasPrimero);
    ASSERT_EQ(m.Seleccion.Count(), 1);
    EXPECT_EQ(m.Seleccion.Item(1), seleccionada);
    EXPECT_EQ(m.Vista().consola.Texto(), log);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoTrasladar);

    // A displacement of (10, 10) moves the held line from (-30, 20) to (-20, 30). The command
    // ends, yet the drawing stays empty and nothing is painted.
    m.Teclear("$10,$10");
    EXPECT_EQ(seleccionada->FiguraPosXi, -20);
    EXPECT_EQ(seleccionada->FiguraPosYi, 30);
    EXPECT_EQ(m.Estado, E::Reposo);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_TRUE(Pixeles() == Pintado(figuras{}));
}

TEST_F(Documento, BorrarTodoMientrasUnaCircunferenciaEsperaNoRompeNada) {
    CirculoSinRadio();
    // The circle command keeps waiting for its radius over an empty drawing. A click, a typed
    // radius and Esc must still leave the invariants that TearDown checks intact.
    m.Menu(ItemMenu::MNnetejar);
    EXPECT_EQ(m.Estado, E::CircRadio);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    m.Pulsar(m.OrigenMundo().X() + 20, m.OrigenMundo().Y());
    m.Teclear("7");
    m.Esc();
    EXPECT_EQ(m.Estado, E::Reposo);
}

// ---- The exit question

struct CasoSalida {
    const char* nombre;
    Respuesta respuesta;
    std::optional<std::string> archivo; //!< typed in the save dialog; none cancels it
    bool termina;
    std::optional<std::string> escrito; //!< the file written, if any
    // How many save dialogs the exit must open.
    int dialogos;
    friend void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre; }
};

class Salida : public Documento, public ::testing::WithParamInterface<CasoSalida> {};

// A point is placed at (7, 7) first, so the file written on exit must include it. Each exit asks
// exactly one question, and the program ends only as the case expects.
TEST_P(Salida, TerminaSoloCuandoLaRespuestaSeCumple) {
    const CasoSalida& caso = GetParam();
    m.Menu(ItemMenu::MNPunto);
    m.Teclear("7,7");
    puerto.respuestas.push_back(caso.respuesta);
    if (caso.archivo) puerto.guardar.push_back(carpeta / *caso.archivo);
    Foto antes = Tomar(m);

    m.Menu(ItemMenu::MNcerrar);

    EXPECT_EQ(puerto.preguntas, 1);
    EXPECT_EQ(puerto.dialogosGuardar, caso.dialogos);
    EXPECT_EQ(m.Vista().terminado, caso.termina);
    EXPECT_EQ(puerto.terminaciones, caso.termina ? 1 : 0);
    if (caso.escrito) {
        EXPECT_EQ(prueba::Entradas(carpeta.Ruta()), std::vector<std::string>{*caso.escrito});
        EXPECT_EQ(prueba::LeerArchivo(carpeta / *caso.escrito), EscribirDibujo(m.ListaFiguras));
    } else {
        EXPECT_TRUE(prueba::Entradas(carpeta.Ruta()).empty());
    }
    if (!caso.termina) {
        // Back to the drawing as it was; a save that did not happen says so.
        if (caso.respuesta == Respuesta::Si) antes.panel1 = texto::ArchivoErroneo;
        EsperarIgual(antes, Tomar(m));
    }
}

// "fin" gets ".tzl", and "fin.TZL" is kept. A "Si" whose dialog is cancelled or whose save fails
// does not end the program. "No" ends it without a dialog, and "Cancelar" neither saves nor ends.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, Salida,
    ::testing::Values(
        CasoSalida{"SiYGuarda", Respuesta::Si, "fin.tzl", true, "fin.tzl", 1},
        CasoSalida{"SiConMayusculas", Respuesta::Si, "fin.TZL", true, "fin.TZL", 1},
        CasoSalida{"SiSinExtension", Respuesta::Si, "fin", true, "fin.tzl", 1},
        CasoSalida{"SiConDialogoCancelado", Respuesta::Si, std::nullopt, false, std::nullopt, 1},
        CasoSalida{"SiConGuardadoFallido", Respuesta::Si, "no/existe.tzl", false, std::nullopt, 1},
        CasoSalida{"No", Respuesta::No, std::nullopt, true, std::nullopt, 0},
        CasoSalida{"Cancelar", Respuesta::Cancelar, std::nullopt, false, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Documento, CerrarSeRechazaConCancelarYCadaPreguntaEmpiezaDeCero) {
    // The answers are used in order, one per request: the first request is refused with Cancelar,
    // and the second ends with No, unaffected by the first.
    puerto.respuestas = {Respuesta::Cancelar, Respuesta::No};
    EXPECT_FALSE(m.SolicitudCierre());
    EXPECT_FALSE(m.Vista().terminado);
    EXPECT_TRUE(m.SolicitudCierre());
    EXPECT_TRUE(m.Vista().terminado);
}

TEST_F(Documento, CerrarConSiYUnGuardadoCanceladoSeRechazaYSePuedeVolverAPedir) {
    puerto.respuestas = {Respuesta::Si, Respuesta::Si};
    // An empty path cancels the first save dialog. The second is "fin", written as fin.tzl, so the
    // second request ends the program and two questions have been asked.
    puerto.guardar = {"", carpeta / "fin"};
    EXPECT_FALSE(m.SolicitudCierre());
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo);
    EXPECT_FALSE(m.Vista().terminado);
    EXPECT_TRUE(m.SolicitudCierre());
    EXPECT_EQ(m.Vista().panel1, texto::PartidaGuardada);
    EXPECT_TRUE(m.Vista().terminado);
    EXPECT_EQ(puerto.preguntas, 2);
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "fin.tzl"), EscribirDibujo(m.ListaFiguras));
}

} // namespace
} // namespace trazalia
