// The JSON snapshot: exact layout, string escapes, bytes that are not UTF-8, selection positions.

#include "script/instantanea.h"

#include "commands/motor.h"
#include "lenguaje/json.h"

#include <gtest/gtest.h>

#include <random>

namespace trazalia::guion {
namespace {

// Appends the escaped text to an empty string, so the result is only the quoted literal. The cases
// below expect the surrounding quotes to be part of it.
std::string Json(std::string_view texto) {
    std::string s;
    AnadirCadenaJson(s, texto);
    return s;
}

//! Strict UTF-8 check, written apart from the code under test.
bool EsUtf8(std::string_view s) {
    // Walks one sequence at a time. Any failed check returns false at once, and the whole string
    // passes only if every sequence checks out.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4. A lone continuation byte or 0xF8 and above gives
        // 0 and is rejected. For example, 0xC3 >> 5 is 6, so the length is 2.
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return false;
        // The mask 0x7F >> n keeps only the lead byte's payload bits: 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        std::uint32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        const std::uint32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
        // Per-length minimums reject overlong forms. For example, C0 AF decodes to 0x2F, which is
        // below 0x80. Surrogates and code points past 0x10FFFF also fail.
        if (cp < minimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// One escaping case: a readable name, the raw input bytes, and the exact expected output.
struct CasoCadena {
    const char* nombre;
    std::string entrada;
    std::string esperado; // the literal, quotes included
};

// Makes gtest print only the case name, not the raw bytes, when a case fails.
void PrintTo(const CasoCadena& c, std::ostream* os) {
    *os << c.nombre;
}

class CadenaJson : public ::testing::TestWithParam<CasoCadena> {};

TEST_P(CadenaJson, Escapa) {
    const std::string salida = Json(GetParam().entrada);
    EXPECT_EQ(salida, GetParam().esperado);
    EXPECT_TRUE(EsUtf8(salida));
}

using namespace std::string_literals;

// In these cases, valid UTF-8 and DEL pass through unchanged, and '/' is not escaped. A byte that
// does not start a valid sequence becomes its Latin-1 character encoded as UTF-8, and reading
// restarts at the next byte. So "\xE2\x82x" gives â, then U+0082, then x. Overlong, surrogate and
// past-0x10FFFF sequences are treated the same way.
INSTANTIATE_TEST_SUITE_P(
    Instantanea, CadenaJson,
    ::testing::Values(
        CasoCadena{"vacia", "", "\"\""},
        CasoCadena{"llana", "Operacion cancelada", "\"Operacion cancelada\""},
        CasoCadena{"comillas_y_barra", "a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        CasoCadena{"salto_de_linea_crlf", "\r\nX", "\"\\r\\nX\""},
        CasoCadena{"tab_retroceso_avance", "\t\b\f", "\"\\t\\b\\f\""},
        CasoCadena{"otros_de_control", "\x01\x1f\x1b"s + '\0', "\"\\u0001\\u001f\\u001b\\u0000\""},
        CasoCadena{"del_se_queda", "\x7f", "\"\x7f\""},
        CasoCadena{"ordinal_utf8", "45º", "\"45º\""},
        CasoCadena{"cuatro_bytes", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        CasoCadena{"tres_bytes_limite", "\xEF\xBF\xBF", "\"\xEF\xBF\xBF\""},
        CasoCadena{"byte_ff", "\xFF", "\"ÿ\""}, CasoCadena{"latin1_ordinal", "45\xBA", "\"45º\""},
        CasoCadena{"continuacion_suelta", "\x80", "\"\xC2\x80\""},
        CasoCadena{"secuencia_cortada_al_final", "a\xC3", "\"aÃ\""},
        CasoCadena{"secuencia_cortada_en_medio", "\xE2\x82x", "\"â\xC2\x82x\""},
        CasoCadena{"sobrelarga", "\xC0\xAF", "\"À¯\""},
        CasoCadena{"sobrelarga_tres", "\xE0\x80\xAF", "\"à\xC2\x80¯\""},
        CasoCadena{"sustituto", "\xED\xA0\x80", "\"í\xC2\xA0\xC2\x80\""},
        CasoCadena{"mas_alla_de_10ffff", "\xF4\x90\x80\x80", "\"ô\xC2\x90\xC2\x80\xC2\x80\""},
        CasoCadena{"invalido_y_valido",
                   "\xFF"
                   "º\xFE",
                   "\"ÿºþ\""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Runs 2000 random strings of 0 to 11 bytes from a fixed seed, so any failure can be reproduced.
TEST(CadenaJson, CualquierByteDaUtf8Valido) {
    std::mt19937 azar(12345);
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        std::string entrada(azar() % 12, '\0');
        for (char& c : entrada)
            c = static_cast<char>(azar() & 0xFF);
        const std::string salida = Json(entrada);
        ASSERT_TRUE(EsUtf8(salida)) << "input bytes " << ::testing::PrintToString(entrada);
    }
}

// Uses an 800 x 600 view, whose origin is reported as oX 400, oY 300. The port is declared before
// the engine because members are built in declaration order and the engine is given the port.
class InstantaneaMotor : public ::testing::Test {
protected:
    InstantaneaMotor() { m.Redimensionar(800, 600); }

    // Sets only type, start point and white. All other fields keep their defaults, which appear as
    // 0 in the snapshot.
    FiguraPtr Anadir(std::string tipo, std::int16_t xi, std::int16_t yi) {
        auto f = std::make_shared<Figura>();
        f->FiguraTipo = std::move(tipo);
        f->FiguraPosXi = xi;
        f->FiguraPosYi = yi;
        f->FiguraColor = ColorBlanco;
        m.AnadirFigura(f);
        return f;
    }

    PuertoNulo puerto;
    Motor m{puerto};
};

// The comparison is on the whole string, so spacing after every colon and comma is part of the
// format.
TEST_F(InstantaneaMotor, AlEmpezar) {
    EXPECT_EQ(Instantanea(m, false),
              R"({"estado": 0, "encadenado": 0, "oX": 400, "oY": 300, "width": 800, )"
              R"("height": 600, "log": "", "status1": "", "status2": "", "shapes": [], )"
              R"("seleccion": [], "practica": null, "ultima_practica": null, "ended": false})");
}

// Values at the int16 limits and a color of -1 come out unchanged. White prints as 16777215. The
// log starts with "\r\n" and the echo is appended to the written line. Passing true sets "ended".
TEST_F(InstantaneaMotor, CadaCampoTalComoEsta) {
    auto c = Anadir("c", -7, 8);
    c->FiguraPosXf = 32767;
    c->FiguraPosYf = -32768;
    c->FiguraRadio = -5;
    c->FiguraColor = -1;
    Anadir("p", 12, -5);
    m.EscribirConsola("Introduce grados");
    m.EcoConsola(" -> 45º");
    m.TextoEstado("Creando linia...");
    m.Mover(401, 302); // the readout of world point (1, -2)
    EXPECT_EQ(
        Instantanea(m, true),
        R"({"estado": 0, "encadenado": 0, "oX": 400, "oY": 300, "width": 800, )"
        R"("height": 600, "log": "\r\nIntroduce grados -> 45º", )"
        R"j("status1": "Creando linia...", "status2": "( 1 , -2 )", "shapes": [)j"
        R"({"tipo": "c", "xi": -7, "yi": 8, "xf": 32767, "yf": -32768, "radio": -5, )"
        R"("color": -1}, )"
        R"({"tipo": "p", "xi": 12, "yi": -5, "xf": 0, "yf": 0, "radio": 0, )"
        R"("color": 16777215}], "seleccion": [], "practica": null, "ultima_practica": null, "ended": true})");
}

// After the first point of a line, encadenado is 0. After the second point it becomes -1, while
// estado stays 21.
TEST_F(InstantaneaMotor, EstadoYCadenaDeLaLinia) {
    m.Menu(ItemMenu::MNLinia);
    m.Teclear("0,0");
    EXPECT_NE(Instantanea(m, false).find(R"({"estado": 21, "encadenado": 0, )"), std::string::npos);
    m.Teclear("10,0");
    EXPECT_NE(Instantanea(m, false).find(R"({"estado": 21, "encadenado": -1, )"),
              std::string::npos);
}

// A shape type goes through the same escaping as any string, so a 0xFF byte becomes ÿ and a quote
// and newline are escaped.
TEST_F(InstantaneaMotor, TipoConBytesArbitrarios) {
    Anadir("\xFFq\"\n", 0, 0);
    const std::string s = Instantanea(m, false);
    EXPECT_NE(s.find(R"("tipo": "ÿq\"\n")"), std::string::npos) << s;
    EXPECT_TRUE(EsUtf8(s));
}

// Selection keeps its selection order and reports 1-based drawing positions, with 0 for a shape
// not in the drawing. Here c is at position 2, the loose shape gives 0, the removed a gives 0, and
// b is at position 1.
TEST_F(InstantaneaMotor, SeleccionPorPosicionYCeroSiYaNoEsta) {
    auto a = Anadir("p", 1, 1);
    auto b = Anadir("p", 2, 2);
    auto c = Anadir("l", 3, 3);
    auto suelta = std::make_shared<Figura>();
    m.Seleccionar(c);
    m.Seleccionar(suelta); // never in the drawing
    m.Seleccionar(a);
    m.Seleccionar(b);
    m.QuitarFiguras({1}); // a leaves the drawing; b and c move down one place
    const std::string s = Instantanea(m, false);
    EXPECT_NE(
        s.find(R"("seleccion": [2, 0, 0, 1], "practica": null, "ultima_practica": null, "ended")"),
        std::string::npos)
        << s;
}

} // namespace
} // namespace trazalia::guion
