// The reasons a script line is refused or cannot run: each line gets its kind, the driver's
// English text of that kind is the one it has always written, and the window's Spanish text
// holds none of the English.

#include "lenguaje/fallos.h"

#include "apoyo/puerto_prueba.h"
#include "lenguaje/cita.h"
#include "lenguaje/entrega.h"
#include "lenguaje/guion.h"

#include <gtest/gtest.h>

#include <string>

namespace trazalia::guion {
namespace {

// linea is the line to parse, tipo the kind of failure it must get, ingles the driver's text and
// espanol the window's text.
struct CasoFallo {
    const char* nombre;
    std::string linea;
    TipoFallo tipo;
    std::string ingles;
    std::string espanol;
};

void PrintTo(const CasoFallo& c, std::ostream* os) {
    *os << c.nombre;
}

class MotivoDeLinea : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(MotivoDeLinea, UnTipoConSusDosTextos) {
    const CasoFallo& c = GetParam();
    const LineaAnalizada r = AnalizarLinea(c.linea);
    ASSERT_FALSE(r.Valida());
    ASSERT_TRUE(r.fallo.has_value());
    EXPECT_EQ(r.fallo->tipo, c.tipo);
    // The parser's error string and EnIngles of the failure must agree word for word.
    EXPECT_EQ(r.error, c.ingles);
    EXPECT_EQ(EnIngles(*r.fallo), c.ingles);
    EXPECT_EQ(EnEspanol(*r.fallo), c.espanol);
}

// The list of algorithm keys that the trace and compare texts append, in this order.
const std::string Claves = "bresenham, dda, wu, supercubierta, puntomedio";

INSTANTIATE_TEST_SUITE_P(
    Fallos, MotivoDeLinea,
    ::testing::Values(
        CasoFallo{"evento", "teclear 1 2", TipoFallo::EventoDesconocido, "unknown event 'teclear'",
                  "ningún evento se llama «teclear»"},
        // The quote is the window's own mark, unescaped inside «»; the driver escapes it.
        CasoFallo{"evento_comilla", "it's", TipoFallo::EventoDesconocido, "unknown event 'it\\'s'",
                  "ningún evento se llama «it's»"},
        CasoFallo{"item", "menu MNpunto", TipoFallo::ItemDesconocido, "unknown menu item 'MNpunto'",
                  "el menú no tiene ningún elemento «MNpunto»"},
        CasoFallo{"sin_argumento", "dump all", TipoFallo::SinArgumento, "dump takes no argument",
                  "«dump» no lleva nada detrás"},
        CasoFallo{"escapes", "open-escaped \\q", TipoFallo::Escapes,
                  "open-escaped wants a text with the escapes \\\\, \\n, \\r, \\t, \\xHH",
                  "«open-escaped» espera un texto con los escapes \\\\, \\n, \\r, \\t, \\xHH"},
        CasoFallo{"abrir", "open", TipoFallo::AbrirSinRuta, "open wants a path",
                  "«open» espera una ruta"},
        CasoFallo{"boton", "toolbar 17", TipoFallo::BotonFuera,
                  "toolbar wants a button number from 1 to 16",
                  "«toolbar» espera un número de botón del 1 al 16"},
        CasoFallo{"raton", "move 1", TipoFallo::RatonSinNumeros,
                  "move wants two finite numbers: move X Y",
                  "«move» espera dos números finitos: move X Y"},
        CasoFallo{"tamano", "resize 1 16385", TipoFallo::TamanoFuera,
                  "resize wants two whole numbers from 0 to 16384: resize W H",
                  "«resize» espera dos números enteros del 0 al 16384: resize W H"},
        CasoFallo{"dialogo", "dialog", TipoFallo::DialogoSinRuta, "dialog wants a path or 'cancel'",
                  "«dialog» espera una ruta o «cancel»"},
        CasoFallo{"respuesta", "answer si", TipoFallo::RespuestaDesconocida,
                  "answer wants yes, no or cancel", "«answer» espera yes, no o cancel"},
        CasoFallo{"trazar", "trace", TipoFallo::TrazarForma,
                  "trace wants a shape position and maybe an algorithm: trace N or trace N ALG, "
                  "ALG one of " +
                      Claves,
                  "«trace» espera la posición de una figura y quizá un algoritmo: trace N o "
                  "trace N ALG, con ALG uno de " +
                      Claves},
        CasoFallo{"trazar_algoritmo", "trace 1 Wu", TipoFallo::TrazarAlgoritmo,
                  "trace wants a shape position and maybe an algorithm: 'Wu' is none of " + Claves,
                  "«trace» espera la posición de una figura y quizá un algoritmo: «Wu» no es "
                  "ninguno de " +
                      Claves},
        CasoFallo{"comparar", "compare 1", TipoFallo::CompararForma,
                  "compare wants a shape position and an algorithm: compare N ALG, ALG one of " +
                      Claves,
                  "«compare» espera la posición de una figura y un algoritmo: compare N ALG, con "
                  "ALG uno de " +
                      Claves},
        CasoFallo{"comparar_algoritmo", "compare 1 circulo", TipoFallo::CompararAlgoritmo,
                  "compare wants a shape position and an algorithm: 'circulo' is none of " + Claves,
                  "«compare» espera la posición de una figura y un algoritmo: «circulo» no es "
                  "ninguno de " +
                      Claves},
        CasoFallo{"practicar", "practice uno", TipoFallo::PracticarForma,
                  "practice wants a shape position and maybe the words valores and examen, or "
                  "end, or mostrar, or csv and a file: practice N, practice N valores, practice "
                  "N examen, practice N valores examen, practice end, practice mostrar, "
                  "practice csv FILE",
                  "«practice» espera la posición de una figura y quizá las palabras valores y "
                  "examen, o end, o mostrar, o csv y un archivo: practice N, practice N "
                  "valores, practice N examen, practice N valores examen, practice end, "
                  "practice mostrar, practice csv ARCHIVO"},
        CasoFallo{"tecla", "key ctrl+z", TipoFallo::TeclaDesconocida,
                  "key wants undo or redo: key undo, key redo",
                  "«key» espera undo o redo: key undo, key redo"},
        CasoFallo{"resultados_sin_ruta", "practice csv ", TipoFallo::ResultadosSinRuta,
                  "practice csv wants a file name: practice csv FILE",
                  "«practice csv» espera el nombre de un archivo: practice csv ARCHIVO"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Fallos, UnaPalabraLargaSeGuardaSoloHastaDondeSeCita) {
    // A hostile line of a megabyte keeps no more than its quotation shows, in both languages.
    const std::string larga(1'000'000, 'w');
    // A single unknown word of a million bytes is turned into an unknown-event failure.
    const LineaAnalizada r = AnalizarLinea(larga);
    ASSERT_TRUE(r.fallo.has_value());
    // The word stored in the failure is cut to CitaRetenida bytes.
    EXPECT_LE(r.fallo->palabra.size(), CitaRetenida);
    // Both languages quote only CitaMaxima bytes, followed by "...".
    EXPECT_EQ(r.error, "unknown event '" + std::string(CitaMaxima, 'w') + "'...");
    EXPECT_EQ(EnEspanol(*r.fallo),
              "ningún evento se llama «" + std::string(CitaMaxima, 'w') + "»...");
}

TEST(Fallos, UnaFiguraQueFaltaSeDiceSinRepetirLaLinea) {
    // The driver starts with the line's own words; the window quotes the line itself.
    PuertoPrueba puerto;
    Motor m(puerto);
    m.Redimensionar(40, 30);
    struct Caso {
        int figuras;
        const char* ingles;
        const char* espanol;
    } const casos[] = {
        {0, "practice 3: the drawing has no shapes", "el dibujo no tiene figuras"},
        {1, "practice 3: the drawing has only shape 1", "el dibujo solo tiene la figura 1"},
        {2, "practice 3: the drawing has shapes 1 to 2", "el dibujo tiene las figuras 1 a 2"},
    };
    for (const Caso& caso : casos) {
        // The cases run with 0, 1 and 2 shapes in order, so each round adds points only until the
        // drawing reaches that round's count.
        while (m.ListaFiguras.Count() < caso.figuras) {
            m.Menu(ItemMenu::MNPunto);
            m.Teclear("1,1");
            m.Esc();
        }
        // Dialogs and answers that the delivery queues are dropped.
        struct : Respuestas {
            void EncolarDialogo(std::optional<std::string>) override {}
            void EncolarRespuesta(Respuesta) override {}
        } respuestas;
        const Entrega hecha =
            Entregar(EvPractica{EvPractica::Accion::Empezar, 3, false}, m, respuestas);
        // The event was delivered (hecha is true) and still carries a failure, because shape 3
        // does not exist.
        EXPECT_TRUE(hecha.hecha);
        ASSERT_TRUE(hecha.fallo.has_value()) << caso.figuras;
        EXPECT_EQ(hecha.fallo->tipo, TipoFallo::FiguraAusente);
        EXPECT_EQ(EnIngles(*hecha.fallo), caso.ingles);
        EXPECT_EQ(EnEspanol(*hecha.fallo), caso.espanol);
    }
}

TEST(Fallos, UnaLineaValidaNoTieneMotivo) {
    // A valid line has no failure kind and an empty error string.
    const LineaAnalizada r = AnalizarLinea("menu MNPunto");
    EXPECT_TRUE(r.Valida());
    EXPECT_FALSE(r.fallo.has_value());
    EXPECT_EQ(r.error, "");
}

} // namespace
} // namespace trazalia::guion
