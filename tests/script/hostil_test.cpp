// Hostile scripts and command lines: long lines, control characters and broken UTF-8 in what
// a message quotes, and comment or blank lines too long to hold.

#include "lenguaje/cita.h"
#include "lenguaje/lineas.h"
#include "script/ejecucion.h"
#include "script/opciones.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace trazalia::guion {
namespace {

// The expected quotes show the rules. The text goes in single quotes and is cut to 80 characters,
// with "..." added when it is longer. A UTF-8 character counts as one, and a valid four-byte
// sequence passes through as it is. The quote, the backslash, tab, CR and LF get backslash
// escapes. Control bytes and bytes outside valid UTF-8, overlong and surrogate forms included,
// become \xHH, and each such byte counts as one of the 80.
TEST(Citar, CutsAtEightyCharactersAndEscapes) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string cita;
    };
    const std::string a80(80, 'a');
    // Eighty two-byte "ñ" characters, 160 bytes in all, so the cut has to count characters, not
    // bytes.
    const std::string ene80 = [] {
        std::string s;
        for (int i = 0; i < 80; ++i)
            s += "ñ";
        return s;
    }();
    const Caso casos[] = {
        {"vacio", "", "''"},
        {"corto", "MNpunto", "'MNpunto'"},
        {"ochenta", a80, "'" + a80 + "'"},
        {"ochenta_y_uno", a80 + "b", "'" + a80 + "'..."},
        {"millon", std::string(1'000'000, 'a'), "'" + a80 + "'..."},
        {"utf8_cuenta_caracteres", ene80 + "x", "'" + ene80 + "'..."},
        {"escapes", "a'b\\c\td\re\nf", "'a\\'b\\\\c\\td\\re\\nf'"},
        {"control", std::string("\x00\x1b[2J\x7f", 6), "'\\x00\\x1b[2J\\x7f'"},
        {"utf8_roto", "\xff\x80\xc3", "'\\xff\\x80\\xc3'"},
        {"sobrelargo_y_sustituto", "\xc0\x80\xed\xa0\x80", "'\\xc0\\x80\\xed\\xa0\\x80'"},
        {"cuatro_bytes", "\xf0\x9f\x99\x82", "'\xf0\x9f\x99\x82'"},
        // Each escaped byte is one character of the eighty.
        {"bytes_rotos_cuentan", std::string(81, '\xff'),
         [] {
             std::string s = "'";
             for (int i = 0; i < 80; ++i)
                 s += "\\xff";
             return s + "'...";
         }()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Citar(c.texto), c.cita) << c.nombre;
}

// Reads every line with LeerLinea. When mayor is given, it also keeps the largest buffer capacity
// seen. The read must end at end of file, not on an error.
std::vector<std::string> Lineas(const std::string& texto, std::size_t* mayor = nullptr) {
    std::istringstream entrada(texto);
    std::vector<std::string> lineas;
    std::string linea;
    while (LeerLinea(entrada, linea)) {
        if (mayor) *mayor = std::max(*mayor, linea.capacity());
        lineas.push_back(linea);
    }
    EXPECT_TRUE(entrada.eof());
    return lineas;
}

// Empty input gives no lines, a final LF adds no empty line, and the CR of a CRLF stays in the
// line. A line of 100005 characters comes back whole.
TEST(LeerLinea, SplitsLikeGetline) {
    EXPECT_EQ(Lineas(""), std::vector<std::string>{});
    EXPECT_EQ(Lineas("\n"), std::vector<std::string>{""});
    EXPECT_EQ(Lineas("a\r\nb"), (std::vector<std::string>{"a\r", "b"}));
    EXPECT_EQ(Lineas("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    // A line to be run is held whole, however long.
    const std::string largo = "type " + std::string(100'000, '7');
    EXPECT_EQ(Lineas(largo + "\n"), std::vector<std::string>{largo});
}

// Three lines of 8 MiB each (8 << 20 bytes): a comment, spaces ending in CR, and tabs. The buffer
// capacity stays under 4096, yet each shortened line still parses as valid with no event, and the
// line after them is read normally.
TEST(LeerLinea, LongCommentsAndBlankLinesAreNotHeld) {
    const std::size_t Mega = 8 << 20;
    std::size_t mayor = 0;
    const auto lineas = Lineas("#" + std::string(Mega, 'x') + "\n" + std::string(Mega, ' ') +
                                   "\r\n" + std::string(Mega, '\t') + "\nesc\n",
                               &mayor);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_LT(mayor, 4096u) << "the buffer never grew to the long lines";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(AnalizarLinea(lineas[i]).Valida()) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(AnalizarLinea(lineas[i]).evento) << i;
    EXPECT_EQ(lineas[3], "esc");
}

// The exit code and the text of the two streams.
struct Corrida {
    int salida;
    std::string out, err;
};

// Runs a script on a fresh 80 x 60 session.
Corrida Correr(const std::string& guion) {
    Sesion sesion(80, 60);
    std::istringstream entrada(guion);
    std::ostringstream out, err;
    const int salida = EjecutarGuion(entrada, sesion, out, err);
    return {salida, out.str(), err.str()};
}

// Each message quotes the offending word through Citar, so long words are cut at 80 characters and
// control bytes are escaped. A run of blanks before "esc" is reported as an empty event name. A
// run of tabs is quoted as escaped tabs, cut at 80.
TEST(GuionHostil, BadLinesAreQuotedShortAndEscaped) {
    struct Caso {
        const char* nombre;
        std::string guion;
        std::string error;
    };
    const std::string x80(80, 'x');
    std::string tabuladores80;
    for (int i = 0; i < 80; ++i)
        tabuladores80 += "\\t";
    const Caso casos[] = {
        {"evento_largo", std::string(5'000'000, 'x') + "\n",
         "line 1: unknown event '" + x80 + "'...\n"},
        {"menu_largo", "# c\nmenu " + std::string(5'000'000, 'x'),
         "line 2: unknown menu item '" + x80 + "'...\n"},
        {"terminal", "\x1b]0;hola\x07 x\n", "line 1: unknown event '\\x1b]0;hola\\x07'\n"},
        // Past a long run of blanks the line is still the bad line it was.
        {"blancos_y_algo", std::string(1'000'000, ' ') + "esc\n", "line 1: unknown event ''\n"},
        {"tabuladores_y_algo", std::string(1'000'000, '\t') + "esc\n",
         "line 1: unknown event '" + tabuladores80 + "'...\n"},
        {"blancos_y_cr_en_medio", std::string(1'000'000, ' ') + "\r \n",
         "line 1: unknown event ''\n"},
    };
    for (const Caso& c : casos) {
        const Corrida r = Correr(c.guion);
        EXPECT_EQ(r.salida, SalidaUso) << c.nombre;
        EXPECT_EQ(r.err, c.error) << c.nombre;
        EXPECT_EQ(r.out, "") << c.nombre;
    }
}

TEST(GuionHostil, LongSkippedLinesKeepTheCountAndTheRun) {
    const std::string guion = "#" + std::string(3'000'000, '#') + "\r\n" +
                              std::string(3'000'000, ' ') + "\r\n" + "\t \t\n" +
                              "menu MNPunto\ntype 1,2\nbad\n";
    const Corrida r = Correr(guion);
    EXPECT_EQ(r.salida, SalidaUso);
    EXPECT_EQ(r.err, "line 6: unknown event 'bad'\n");
}

// The quote of an unknown option covers the whole argument, dashes included: "--" plus 78 z's make
// the 80 characters kept. A bad canvas value is quoted with its LF escaped.
TEST(OpcionesHostiles, QuotedShortAndEscaped) {
    const std::string largo(10'000, 'z');
    const std::string argumento = "--" + largo;
    auto r = LeerOpciones(std::vector<std::string_view>{argumento});
    EXPECT_EQ(r.error, "unknown option '--" + std::string(78, 'z') + "'...");
    r = LeerOpciones(std::vector<std::string_view>{"--canvas", "3x\n2"});
    EXPECT_NE(r.error.find(", not '3x\\n2'"), std::string::npos) << r.error;
}

// --version sets the version flag with no error. The version text is the program name, the
// TRAZALIA_VERSION_PRUEBA macro and an LF. --help sets ayuda, and the usage text mentions
// --version.
TEST(OpcionesHostiles, HelpAndVersion) {
    auto r = LeerOpciones(std::vector<std::string_view>{"--version"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.opciones.version);
    EXPECT_EQ(TextoVersion(), "trazalia-script " TRAZALIA_VERSION_PRUEBA "\n");
    r = LeerOpciones(std::vector<std::string_view>{"--help"});
    EXPECT_TRUE(r.opciones.ayuda);
    EXPECT_NE(TextoUso().find("--version"), std::string::npos);
}

} // namespace
} // namespace trazalia::guion
