// The writer of a script line against the parser: every event kind, the texts and paths that the
// plain forms cannot hold, and random bytes.

#include "lenguaje/escritura.h"
#include "lenguaje/guion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace trazalia::guion {
namespace {

// nombre names the generated test, and linea is the exact text the writer must produce for the
// event.
struct Caso {
    const char* nombre;
    Evento evento;
    std::string linea; // as the writer writes it
};

// Google Test prints a failing case by its name only, not by its event.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class Escritura : public ::testing::TestWithParam<Caso> {};

TEST_P(Escritura, EsLaLineaQueSeLeeComoElEvento) {
    const Caso& c = GetParam();
    // The writer's text must match exactly, and the parser must read that text back as the same
    // event.
    EXPECT_EQ(EscribirLinea(c.evento), c.linea);
    const LineaAnalizada leida = AnalizarLinea(c.linea);
    ASSERT_TRUE(leida.Valida()) << leida.error;
    EXPECT_EQ(leida.evento, c.evento);
    // As a script file holds it, after a CR LF too.
    EXPECT_EQ(AnalizarLinea(c.linea + "\r").evento, c.evento);
}

// The plain form holds any text that does not end in CR and has no newline, including tabs,
// interior CRs, NUL, "#" and backslashes. A newline or a final CR forces the escaped form. A
// dialog or open path spelled "cancel", or an empty path, is also escaped, because the plain forms
// give those spellings other meanings or refuse them. Mouse numbers use the shortest digits that
// read back exactly: 1/3 becomes 0.3333333333333333.
INSTANTIATE_TEST_SUITE_P(
    Lenguaje, Escritura,
    ::testing::Values(
        Caso{"menu", EvMenu{ItemMenu::MNCircumferencia}, "menu MNCircumferencia"},
        Caso{"menu_deshacer", EvMenu{ItemMenu::MNDeshacer}, "menu MNDeshacer"},
        Caso{"menu_ventana", EvMenu{ItemVentana::MNCuadricula}, "menu MNCuadricula"},
        Caso{"menu_sesion", EvMenu{ItemVentana::MNGuardarSesion}, "menu MNGuardarSesion"},
        Caso{"toolbar", EvBarra{16}, "toolbar 16"}, Caso{"type", EvTeclear{"10,20"}, "type 10,20"},
        Caso{"type_vacio", EvTeclear{""}, "type"},
        Caso{"type_blancos", EvTeclear{"  a  b  "}, "type   a  b  "},
        Caso{"type_solo_blanco", EvTeclear{" "}, "type  "},
        Caso{"type_almohadilla", EvTeclear{"# no es comentario"}, "type # no es comentario"},
        Caso{"type_utf8", EvTeclear{"45\xC2\xBA \xE2\x82\xAC"}, "type 45\xC2\xBA \xE2\x82\xAC"},
        Caso{"type_latin1", EvTeclear{"caf\xE9 \xBA"}, "type caf\xE9 \xBA"},
        Caso{"type_tab_cr_interior", EvTeclear{"a\tb\rc"}, "type a\tb\rc"},
        Caso{"type_barra", EvTeclear{"a\\n"}, "type a\\n"},
        Caso{"type_nul", EvTeclear{std::string("a\0b", 3)}, std::string("type a\0b", 8)},
        Caso{"type_salto", EvTeclear{"1,2\n3,4"}, "type-escaped 1,2\\n3,4"},
        Caso{"type_cr_final", EvTeclear{"1,2\r"}, "type-escaped 1,2\\r"},
        Caso{"type_salto_y_barra", EvTeclear{"\\\n\\"}, "type-escaped \\\\\\n\\\\"},
        Caso{"press", EvRaton{AccionRaton::Pulsar, 412, 305}, "press 412 305"},
        Caso{"release_fraccion", EvRaton{AccionRaton::Soltar, 410.7, -0.25}, "release 410.7 -0.25"},
        Caso{"move_tercio", EvRaton{AccionRaton::Mover, 1.0 / 3, 2e-300},
             "move 0.3333333333333333 2e-300"},
        Caso{"move_lejos", EvRaton{AccionRaton::Mover, 1e20, -32768}, "move 1e+20 -32768"},
        Caso{"esc", EvEsc{}, "esc"}, Caso{"resize", EvRedimensionar{0, 16384}, "resize 0 16384"},
        Caso{"key_undo", EvTecla{TeclaHistorial::Deshacer}, "key undo"},
        Caso{"key_redo", EvTecla{TeclaHistorial::Rehacer}, "key redo"},
        Caso{"dialog", EvDialogo{"save/casa.tzl"}, "dialog save/casa.tzl"},
        Caso{"dialog_blancos", EvDialogo{" mis dibujos/la casa .tzl"},
             "dialog  mis dibujos/la casa .tzl"},
        Caso{"dialog_latin1", EvDialogo{"/tmp/dise\xF1o.tzl"}, "dialog /tmp/dise\xF1o.tzl"},
        Caso{"dialog_cancelado", EvDialogo{std::nullopt}, "dialog cancel"},
        Caso{"dialog_archivo_cancel", EvDialogo{"cancel"}, "dialog-escaped cancel"},
        Caso{"dialog_vacio", EvDialogo{""}, "dialog-escaped "},
        Caso{"dialog_salto", EvDialogo{"a\nb.tzl"}, "dialog-escaped a\\nb.tzl"},
        Caso{"answer_yes", EvRespuesta{Respuesta::Si}, "answer yes"},
        Caso{"answer_no", EvRespuesta{Respuesta::No}, "answer no"},
        Caso{"practice", EvPractica{EvPractica::Accion::Empezar, 3}, "practice 3"},
        Caso{"practice_valores", EvPractica{EvPractica::Accion::Empezar, 12, true},
             "practice 12 valores"},
        Caso{"practice_end", EvPractica{EvPractica::Accion::Terminar}, "practice end"},
        Caso{"practice_mostrar", EvPractica{EvPractica::Accion::Mostrar}, "practice mostrar"},
        Caso{"practice_examen", EvPractica{EvPractica::Accion::Empezar, 2, false, true},
             "practice 2 examen"},
        Caso{"practice_valores_examen", EvPractica{EvPractica::Accion::Empezar, 5, true, true},
             "practice 5 valores examen"},
        Caso{"practice_csv", EvResultados{"la clase/notas"}, "practice csv la clase/notas"},
        Caso{"answer_cancel", EvRespuesta{Respuesta::Cancelar}, "answer cancel"},
        Caso{"close", EvCerrar{}, "close"}, Caso{"dump", EvVolcar{}, "dump"},
        Caso{"trace", EvTrazar{3}, "trace 3"},
        Caso{"trace_algoritmo", EvTrazar{2, "wu"}, "trace 2 wu"},
        Caso{"compare", EvComparar{1, "puntomedio"}, "compare 1 puntomedio"},
        Caso{"open", EvAbrir{"../dibujos/la casa.tzl"}, "open ../dibujos/la casa.tzl"},
        Caso{"open_cancel", EvAbrir{"cancel"}, "open-escaped cancel"},
        Caso{"open_vacio", EvAbrir{""}, "open-escaped "},
        Caso{"open_cr_final", EvAbrir{"x.tzl\r"}, "open-escaped x.tzl\\r"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Lines of the escaped forms that name nothing; the plain forms keep every meaning they had.
TEST(Lenguaje, FormasEscapadasMalEscritas) {
    // Each line is malformed in a different way: a lone trailing backslash, the unknown escape \q,
    // \x with one digit, a non-hex digit, and \x followed by a sign.
    for (const char* linea : {"type-escaped a\\", "type-escaped \\q", "dialog-escaped \\x4",
                              "open-escaped \\xg0", "open-escaped \\x-1", "type-escaped \\x+1"}) {
        const LineaAnalizada r = AnalizarLinea(linea);
        EXPECT_FALSE(r.Valida()) << linea;
        EXPECT_NE(r.error.find("wants a text with the escapes"), std::string::npos) << r.error;
    }
    // In the plain form, open needs a path, so an empty path can only be written as open-escaped.
    EXPECT_FALSE(AnalizarLinea("open").Valida());
    EXPECT_FALSE(AnalizarLinea("open ").Valida());
    EXPECT_EQ(AnalizarLinea("type-escaped").evento, Evento(EvTeclear{""}));
    // The escape \x41 gives "A", and \xff gives the single byte 0xFF.
    EXPECT_EQ(AnalizarLinea("type-escaped \\t\\x41\\xff").evento, Evento(EvTeclear{"\tA\xFF"}));
    // In the plain form a backslash is a backslash.
    EXPECT_EQ(AnalizarLinea("type \\n").evento, Evento(EvTeclear{"\\n"}));
    EXPECT_EQ(AnalizarLinea("dialog \\x41").evento, Evento(EvDialogo{"\\x41"}));
}

// Any bytes typed or chosen as a path come back byte for byte.
TEST(Lenguaje, BytesCualesquieraVanYVuelven) {
    std::mt19937 azar(20261214);
    // The length is given as 17 because the literal holds a NUL: 11 special bytes plus "cancel".
    const std::string raros = std::string("\n\r\\ \t#\0\xC2\xBA\xE9\xFF"
                                          "cancel",
                                          17);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        std::string texto;
        // Each text has 0 to 8 bytes. Each byte comes half the time from the special list and
        // otherwise from any of the 256 values.
        for (int n = static_cast<int>(azar() % 9); n > 0; --n)
            texto.push_back(azar() % 2 ? raros[azar() % raros.size()]
                                       : static_cast<char>(azar() % 256));
        // In one round out of eight the text is exactly "cancel", the word that the dialog and
        // open forms must escape.
        if (azar() % 8 == 0) texto = "cancel";
        for (const Evento& e :
             {Evento(EvTeclear{texto}), Evento(EvDialogo{texto}), Evento(EvAbrir{texto})}) {
            const std::string linea = EscribirLinea(e);
            // A written line may never contain a newline, or it would split into two script lines.
            ASSERT_EQ(linea.find('\n'), std::string::npos);
            const LineaAnalizada r = AnalizarLinea(linea);
            ASSERT_TRUE(r.Valida()) << r.error;
            ASSERT_EQ(r.evento, e) << linea;
        }
    }
}

// Any line the parser takes names an event that the writer writes back as a line the parser
// reads as the same event: lines put together from the language's words and odd arguments.
TEST(Lenguaje, CadaLineaValidaVuelveAlMismoEvento) {
    static constexpr std::array<const char*, 21> palabras = {
        "menu",   "toolbar",      "type",           "press",        "release", "move",  "esc",
        "resize", "dialog",       "answer",         "close",        "dump",    "trace", "compare",
        "open",   "type-escaped", "dialog-escaped", "open-escaped", "cancel",  "#",     "key"};
    static constexpr std::array<const char*, 25> piezas = {
        "MNPunto", "MNTraza", "1",    "16",  "0",     "-3.5", "1e3", " ",  "yes",
        "no",      "cancel",  "\\n",  "\\r", "\\x41", "\\q",  "dda", "wu", "\\xC3",
        "\\xa9",   "#",       "\xE9", "a b", "\\",    "\\t",  "undo"};
    std::mt19937 azar(11);
    int validas = 0;
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        // Each line is a random word followed by up to three pieces. Two times in three a piece is
        // preceded by a space, otherwise it is glued to what came before.
        std::string linea = palabras[azar() % palabras.size()];
        for (int n = static_cast<int>(azar() % 4); n > 0; --n)
            linea.append(azar() % 3 ? " " : "").append(piezas[azar() % piezas.size()]);
        const LineaAnalizada r = AnalizarLinea(linea);
        // Lines the parser refuses, and valid lines with no event such as comments, have nothing
        // to write back.
        if (!r.Valida() || !r.evento) continue;
        ++validas;
        const std::string escrita = EscribirLinea(*r.evento);
        const LineaAnalizada otra = AnalizarLinea(escrita);
        ASSERT_TRUE(otra.Valida()) << linea << " -> " << escrita << ": " << otra.error;
        ASSERT_EQ(otra.evento, r.evento) << linea << " -> " << escrita;
    }
    // More than 2000 of the 20000 lines must be valid, so the round trip is checked often enough
    // to mean something.
    EXPECT_GT(validas, 2000);
}

TEST(Lenguaje, PosicionesVanYVuelvenExactas) {
    std::mt19937_64 azar(7);
    std::uniform_real_distribution<double> cerca(-2000, 2000);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        // y is a value in ±2000 scaled by 2 to a power from -40 to 39, which spreads its exponents
        // widely.
        double x = cerca(azar), y = std::ldexp(cerca(azar), static_cast<int>(azar() % 80) - 40);
        // Every seventh round, x is the next double above a whole number, a value that needs all
        // its digits to read back.
        if (vuelta % 7 == 0) x = std::nextafter(std::round(x), 1e9);
        // -0.0 compares equal to 0.0, which is why the signbit check below is needed to catch a
        // lost sign.
        if (vuelta == 1) x = -0.0;
        if (vuelta == 2) y = std::numeric_limits<double>::max();
        if (vuelta == 3) y = std::numeric_limits<double>::denorm_min();
        const Evento e = EvRaton{AccionRaton::Mover, x, y};
        const LineaAnalizada r = AnalizarLinea(EscribirLinea(e));
        ASSERT_TRUE(r.Valida()) << EscribirLinea(e);
        const auto& leido = std::get<EvRaton>(*r.evento);
        ASSERT_EQ(std::signbit(leido.x), std::signbit(x));
        ASSERT_EQ(leido.x, x);
        ASSERT_EQ(leido.y, y);
    }
}

} // namespace
} // namespace trazalia::guion
