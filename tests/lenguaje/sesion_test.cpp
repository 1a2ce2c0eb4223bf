// A session read for a front end's player, and what the player does with each line: the limits
// and the first bad line with its reason, the events a replay plays, names or asks to confirm,
// and the comment lines that go by with the event they explain. No display: the window's session
// dock only shows these answers.

#include "lenguaje/sesion.h"

#include "files/motivos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

namespace trazalia::guion {
namespace {

// Returns the lines of a successful read. On a failed read it records a non-fatal failure that
// prints the reason, then returns a static empty vector so the caller's size assertion fails
// instead of touching a missing value. The reference points into r or into that static, so callers
// keep the variant in a named local such as leida rather than passing LeerSesion's temporary
// straight in.
const std::vector<LineaSesion>&
Lineas(const std::variant<std::vector<LineaSesion>, MotivoSesion>& r) {
    static const std::vector<LineaSesion> ninguna;
    const auto* lineas = std::get_if<std::vector<LineaSesion>>(&r);
    EXPECT_NE(lineas, nullptr) << std::get<MotivoSesion>(r).texto;
    return lineas ? *lineas : ninguna;
}

// Gives the reason's text, or the marker "(read)" when the read succeeded, so a failure that was
// expected but did not happen shows up plainly in the EXPECT_EQ diff.
std::string Motivo(const std::variant<std::vector<LineaSesion>, MotivoSesion>& r) {
    const auto* motivo = std::get_if<MotivoSesion>(&r);
    return motivo ? motivo->texto : "(read)";
}

// Four entries for four lines: the comment and the blank line are kept as lines with no event, and
// the CR before the final LF is not part of the typed text "1,1".
TEST(LeerSesion, CadaLineaConSuEventoYLosComentariosSinEl) {
    std::istringstream guion("# a lesson\nmenu MNPunto\n\ntype 1,1\r\n");
    const auto leida = LeerSesion(guion);
    const auto& lineas = Lineas(leida);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].texto, "# a lesson");
    EXPECT_FALSE(lineas[0].evento);
    EXPECT_EQ(lineas[1].evento, Evento(EvMenu{ItemMenu::MNPunto}));
    EXPECT_FALSE(lineas[2].evento);
    EXPECT_EQ(lineas[3].evento, Evento(EvTeclear{"1,1"}));
}

TEST(LeerSesion, LaPrimeraLineaMalaConSuNumeroYSuMotivoEnEspanol) {
    std::istringstream guion("menu MNPunto\n# fine\nvolar 1 2\nesc ahora\n");
    EXPECT_EQ(Motivo(LeerSesion(guion)),
              "la línea 3 no es de trazalia-script (ningún evento se llama «volar»)");
}

// Exactly LineasMaximasSesion lines are accepted; one more line is rejected, even a comment, and
// the reason the test expects names the figure 100000.
TEST(LeerSesion, HastaElLimiteDeLineasYNiUnaMas) {
    std::string justas;
    for (std::size_t i = 0; i < LineasMaximasSesion; ++i)
        justas += "esc\n";
    std::istringstream limite(justas);
    const auto leida = LeerSesion(limite);
    EXPECT_EQ(Lineas(leida).size(), LineasMaximasSesion);
    // A comment counts as a line too: the limit is on what the dock lists.
    std::istringstream una(justas + "# one more\n");
    EXPECT_EQ(Motivo(LeerSesion(una)), "tiene más de 100000 líneas");
}

//! A stream that gives one line and then fails to read.
class Rota : public std::streambuf {
protected:
    // The first call hands out the four characters "esc\n" (sizeof linea_ - 1 leaves out the
    // terminating NUL). Once they are consumed, the next call throws. std::istream catches that
    // and sets badbit, so the reader sees one good line followed by a failed read.
    int_type underflow() override {
        if (dada_) throw std::runtime_error("the disk went away");
        dada_ = true;
        setg(linea_, linea_, linea_ + sizeof linea_ - 1);
        return traits_type::to_int_type(*gptr());
    }

private:
    // Five bytes: the four characters handed out plus the NUL that the string literal brings.
    char linea_[5] = "esc\n";
    bool dada_ = false;
};

// A read that fails partway must give a reason, not a one-line session.
TEST(LeerSesion, UnaLecturaQueFallaNoDaUnaSesionCortada) {
    Rota rota;
    std::istream guion(&rota);
    EXPECT_EQ(Motivo(LeerSesion(guion)), "no se pudo leer");
}

// A directory and a path that does not exist each give MensajeSistema's text for EISDIR and for
// ENOENT.
TEST(LeerSesion, LaRutaDeUnaCarpetaODeNadaDiceElMotivoDelSistema) {
    const auto carpeta = std::filesystem::temp_directory_path();
    EXPECT_EQ(Motivo(LeerSesion(carpeta.string())), MensajeSistema(EISDIR));
    EXPECT_EQ(Motivo(LeerSesion((carpeta / "no-such-session-here.tzs").string())),
              MensajeSistema(ENOENT));
}

// The sentence names the session, adds the reason as given and closes with a full stop.
TEST(LeerSesion, LaFraseDeLaCajaNombraLaSesionYElMotivo) {
    EXPECT_EQ(NoSeReproduce("mala.tzs", MotivoSesion{"la línea 2 no es de trazalia-script (x)"}),
              "No se puede reproducir la sesión mala.tzs: la línea 2 no es de trazalia-script "
              "(x).");
}

// One parameter case: a session line, the Jugada the policy must choose, and the player's notice
// for it.
struct CasoJugada {
    const char* linea;
    Jugada jugada;
    const char* dicho; // what the player says instead of playing it; empty when it plays
};

// Lets gtest label a failing case by its line text instead of a raw byte dump of the struct.
void PrintTo(const CasoJugada& c, std::ostream* os) {
    *os << c.linea;
}

class PoliticaDeReproduccion : public ::testing::TestWithParam<CasoJugada> {};

// Every line must parse. Jugar and Confirmar give no notice, and value_or("") lets those cases be
// compared with "". The other kinds give the sentence the player shows in place of playing the
// line.
TEST_P(PoliticaDeReproduccion, LoQueElReproductorHaceConLaLinea) {
    const CasoJugada& c = GetParam();
    const LineaAnalizada analizada = AnalizarLinea(c.linea);
    ASSERT_TRUE(analizada.evento) << analizada.error;
    EXPECT_EQ(Politica(*analizada.evento), c.jugada);
    const auto dicho = Omitida(Politica(*analizada.evento), c.linea);
    EXPECT_EQ(dicho.value_or(""), c.dicho);
}

// The policy depends on arguments as well as on the event: "practice 1 valores" plays but
// "practice csv r.csv" belongs to the driver. Likewise "menu MNPunto" plays while "menu MNcerrar"
// is treated as closing.
INSTANTIATE_TEST_SUITE_P(
    Lineas, PoliticaDeReproduccion,
    ::testing::Values(
        CasoJugada{"menu MNPunto", Jugada::Jugar, ""},
        CasoJugada{"menu MNTraza", Jugada::Jugar, ""}, CasoJugada{"toolbar 2", Jugada::Jugar, ""},
        CasoJugada{"type 1,1", Jugada::Jugar, ""}, CasoJugada{"press 1 2", Jugada::Jugar, ""},
        CasoJugada{"resize 10 10", Jugada::Jugar, ""},
        CasoJugada{"practice 1 valores", Jugada::Jugar, ""},
        CasoJugada{"dialog /tmp/a.tzl", Jugada::Jugar, ""},
        CasoJugada{"open /tmp/a.tzl", Jugada::Confirmar, ""},
        CasoJugada{"dump", Jugada::DelConductor,
                   "«dump» es solo de trazalia-script; la ventana no la juega."},
        CasoJugada{"trace 1", Jugada::DelConductor,
                   "«trace 1» es solo de trazalia-script; la ventana no la juega."},
        CasoJugada{"compare 1 dda", Jugada::DelConductor,
                   "«compare 1 dda» es solo de trazalia-script; la ventana no la juega."},
        CasoJugada{"practice csv r.csv", Jugada::DelConductor,
                   "«practice csv r.csv» es solo de trazalia-script; la ventana no la juega."},
        CasoJugada{"close", Jugada::DelCierre,
                   "«close» cerraría el programa; la ventana no la juega."},
        CasoJugada{"answer yes", Jugada::DelCierre,
                   "«answer yes» cerraría el programa; la ventana no la juega."},
        CasoJugada{"menu MNcerrar", Jugada::DelCierre,
                   "«menu MNcerrar» cerraría el programa; la ventana no la juega."},
        CasoJugada{"menu MNReproducirSesion", Jugada::OtraSesion,
                   "«menu MNReproducirSesion»: una sesión no juega otra."}));

// The indexes are 0 "# first", 1 blank, 2 menu, 3 type, 4 "# the end". A step that starts at 0
// runs through the leading comment and the blank line up to and including the menu event, so it
// ends at 3. A step at 4 holds only trailing comments, so it ends at the size, 5. Starting at the
// end gives the end.
TEST(FinDelPaso, LosComentariosVanConLaLineaQueExplicanYElFinalCierra) {
    std::istringstream guion("# first\n\nmenu MNPunto\ntype 1,1\n# the end\n");
    const auto leida = LeerSesion(guion);
    const auto& lineas = Lineas(leida);
    ASSERT_EQ(lineas.size(), 5u);
    EXPECT_EQ(FinDelPaso(lineas, 0), 3u);
    EXPECT_EQ(FinDelPaso(lineas, 3), 4u);
    EXPECT_EQ(FinDelPaso(lineas, 4), 5u) << "trailing comments end the session";
    EXPECT_EQ(FinDelPaso(lineas, 5), 5u);
}

} // namespace
} // namespace trazalia::guion
