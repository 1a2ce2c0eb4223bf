// The script line parser: every event form, line ends, and the lines it must refuse.

#include "lenguaje/guion.h"

#include "aprendizaje/algoritmos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace trazalia::guion {
namespace {

// One line the parser must accept, with the event it must give; nombre also becomes the generated
// test's name, and an empty esperado means the line is accepted but yields no event, as blank,
// carriage-return-only and comment lines do.
struct CasoValido {
    const char* nombre;
    std::string linea;
    std::optional<Evento> esperado; // none for a skipped line
};

// Found by gtest through argument lookup and used when it prints a parameter, so a failing case
// shows its short name rather than gtest's own dump of the whole struct.
void PrintTo(const CasoValido& c, std::ostream* os) {
    *os << c.nombre;
}

// A fixture with no state of its own; each test reads its case through GetParam().
class LineaValida : public ::testing::TestWithParam<CasoValido> {};

// The assertion on Valida stops a refused line early and shows its error; only an accepted line
// reaches the comparison of the optional event, where an empty esperado must meet an empty evento.
TEST_P(LineaValida, DaSuEvento) {
    const CasoValido& c = GetParam();
    const LineaAnalizada r = AnalizarLinea(c.linea);
    ASSERT_TRUE(r.Valida()) << r.error;
    EXPECT_EQ(r.evento, c.esperado);
}

// The last argument names each instance after nombre, so every nombre must be unique and made only
// of letters, digits and underscores. Taken together, the cases fix these rules: one trailing
// carriage return is dropped; type keeps its text as given after the single space that follows the
// word, inner spaces and carriage returns included; "dialog cancel" means no path, while "practice
// csv cancel" keeps cancel as a file name; and toolbar takes every number from 1 to 16, 4
// included.
INSTANTIATE_TEST_SUITE_P(
    Guion, LineaValida,
    ::testing::Values(
        CasoValido{"vacia", "", std::nullopt}, CasoValido{"solo_blancos", "  \t ", std::nullopt},
        CasoValido{"solo_cr", "\r", std::nullopt},
        CasoValido{"comentario", "# menu nada", std::nullopt},
        CasoValido{"comentario_crlf", "#x\r", std::nullopt},
        CasoValido{"menu_punto", "menu MNPunto", EvMenu{ItemMenu::MNPunto}},
        CasoValido{"menu_nuevo", "menu MNnuevo", EvMenu{ItemMenu::MNnuevo}},
        CasoValido{"menu_acerca", "menu MNAcerca", EvMenu{ItemMenu::MNAcerca}},
        CasoValido{"menu_netejar_crlf", "menu MNnetejar\r", EvMenu{ItemMenu::MNnetejar}},
        CasoValido{"toolbar_1", "toolbar 1", EvBarra{1}},
        CasoValido{"toolbar_14", "toolbar 14", EvBarra{14}},
        CasoValido{"toolbar_16", "toolbar 16", EvBarra{16}},
        CasoValido{"menu_deshacer", "menu MNDeshacer", EvMenu{ItemMenu::MNDeshacer}},
        CasoValido{"menu_rehacer", "menu MNRehacer", EvMenu{ItemMenu::MNRehacer}},
        CasoValido{"toolbar_separador", "toolbar 4", EvBarra{4}},
        CasoValido{"type_coordenadas", "type 10,20", EvTeclear{"10,20"}},
        CasoValido{"type_espacios_conservados", "type  10 , -20 ", EvTeclear{" 10 , -20 "}},
        CasoValido{"type_solo", "type", EvTeclear{""}},
        CasoValido{"type_un_espacio", "type ", EvTeclear{""}},
        CasoValido{"type_crlf", "type 45º\r", EvTeclear{"45º"}},
        CasoValido{"type_cr_interior", "type a\rb", EvTeclear{"a\rb"}},
        CasoValido{"type_almohadilla", "type #1", EvTeclear{"#1"}},
        CasoValido{"press_enteros", "press 412 305", EvRaton{AccionRaton::Pulsar, 412, 305}},
        CasoValido{"press_fracciones", "press 0.5 -.25", EvRaton{AccionRaton::Pulsar, 0.5, -0.25}},
        CasoValido{"release_negativo", "release -3 7", EvRaton{AccionRaton::Soltar, -3, 7}},
        CasoValido{"move_exponente", "move 1e2 2.5E1", EvRaton{AccionRaton::Mover, 100, 25}},
        CasoValido{"move_crlf", "move 1 2\r", EvRaton{AccionRaton::Mover, 1, 2}},
        CasoValido{"esc", "esc", EvEsc{}}, CasoValido{"esc_crlf", "esc\r", EvEsc{}},
        CasoValido{"resize", "resize 640 480", EvRedimensionar{640, 480}},
        CasoValido{"resize_cero", "resize 0 0", EvRedimensionar{0, 0}},
        CasoValido{"resize_maximo", "resize 16384 1", EvRedimensionar{16384, 1}},
        CasoValido{"dialog_ruta", "dialog save/a b.tzl", EvDialogo{"save/a b.tzl"}},
        CasoValido{"dialog_cancel", "dialog cancel", EvDialogo{std::nullopt}},
        CasoValido{"dialog_ruta_crlf", "dialog x.tzl\r", EvDialogo{"x.tzl"}},
        CasoValido{"answer_yes", "answer yes", EvRespuesta{Respuesta::Si}},
        CasoValido{"answer_no", "answer no", EvRespuesta{Respuesta::No}},
        CasoValido{"answer_cancel", "answer cancel", EvRespuesta{Respuesta::Cancelar}},
        CasoValido{"close", "close", EvCerrar{}}, CasoValido{"dump", "dump", EvVolcar{}},
        CasoValido{"trace", "trace 3", EvTrazar{3}},
        CasoValido{"trace_cero", "trace 0", EvTrazar{0}},
        CasoValido{"trace_crlf", "trace 12\r", EvTrazar{12}},
        // The word names the algorithm; the program's own is named too, and traces the same.
        CasoValido{"trace_bresenham", "trace 3 bresenham", EvTrazar{3, "bresenham"}},
        CasoValido{"trace_dda", "trace 3 dda", EvTrazar{3, "dda"}},
        CasoValido{"trace_wu_crlf", "trace 2 wu\r", EvTrazar{2, "wu"}},
        CasoValido{"trace_supercubierta", "trace 1 supercubierta", EvTrazar{1, "supercubierta"}},
        CasoValido{"trace_puntomedio_cero", "trace 0 puntomedio", EvTrazar{0, "puntomedio"}},
        CasoValido{"compare", "compare 1 dda", EvComparar{1, "dda"}},
        CasoValido{"compare_crlf", "compare 4 puntomedio\r", EvComparar{4, "puntomedio"}},
        CasoValido{"compare_bresenham", "compare 7 bresenham", EvComparar{7, "bresenham"}},
        CasoValido{"practice", "practice 3", EvPractica{EvPractica::Accion::Empezar, 3, false}},
        CasoValido{"practice_valores", "practice 3 valores",
                   EvPractica{EvPractica::Accion::Empezar, 3, true}},
        CasoValido{"practice_cero_crlf", "practice 0\r",
                   EvPractica{EvPractica::Accion::Empezar, 0, false}},
        CasoValido{"practice_end", "practice end", EvPractica{EvPractica::Accion::Terminar}},
        CasoValido{"practice_mostrar", "practice mostrar", EvPractica{EvPractica::Accion::Mostrar}},
        CasoValido{"practice_examen", "practice 3 examen",
                   EvPractica{EvPractica::Accion::Empezar, 3, false, true}},
        CasoValido{"practice_valores_examen_crlf", "practice 12 valores examen\r",
                   EvPractica{EvPractica::Accion::Empezar, 12, true, true}},
        CasoValido{"practice_csv", "practice csv notas", EvResultados{"notas"}},
        CasoValido{"practice_csv_blancos", "practice csv  la clase/notas 1.csv",
                   EvResultados{" la clase/notas 1.csv"}},
        CasoValido{"practice_csv_crlf", "practice csv notas.csv\r", EvResultados{"notas.csv"}},
        CasoValido{"practice_csv_llamado_cancel", "practice csv cancel", EvResultados{"cancel"}},
        CasoValido{"key_undo", "key undo", EvTecla{TeclaHistorial::Deshacer}},
        CasoValido{"key_redo_crlf", "key redo\r", EvTecla{TeclaHistorial::Rehacer}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One line the parser must refuse, with a piece its error must contain.
struct CasoInvalido {
    const char* nombre;
    std::string linea;
    // Matched as a substring, so it may be a short fragment or the full message when the wording
    // itself is under test.
    const char* motivo; // a piece the reason must hold
};

// As for the valid cases, failures print only the case's name.
void PrintTo(const CasoInvalido& c, std::ostream* os) {
    *os << c.nombre;
}

// A fixture with no state of its own, run once for each refused case.
class LineaInvalida : public ::testing::TestWithParam<CasoInvalido> {};

// A refused line must give both a false Valida and no event, so a line cannot count as an error
// while still carrying an event.
TEST_P(LineaInvalida, DiceElMotivo) {
    const CasoInvalido& c = GetParam();
    const LineaAnalizada r = AnalizarLinea(c.linea);
    EXPECT_FALSE(r.Valida());
    EXPECT_FALSE(r.evento.has_value());
    // find gives npos when the piece is missing; the streamed error shows the message the parser
    // actually wrote.
    EXPECT_NE(r.error.find(c.motivo), std::string::npos) << r.error;
}

// Words are matched exactly and with their case, so MENU, DDA, YES, End and CSV all fail; a
// leading blank makes the event word empty, which is why its quote is ''. A trailing blank is
// refused after every word-only form. press, release and move want exactly two numbers split by
// one space, written with a decimal point and finite, so 1e999, nan, inf, 0x10 and a tab are all
// rejected. "notas\r\r" keeps a carriage return after the single line end is dropped, and that
// file name is refused.
INSTANTIATE_TEST_SUITE_P(
    Guion, LineaInvalida,
    ::testing::Values(
        CasoInvalido{"evento_desconocido", "click 1 2", "unknown event 'click'"},
        CasoInvalido{"mayusculas", "MENU MNPunto", "unknown event"},
        CasoInvalido{"blanco_delante", " menu MNPunto", "unknown event ''"},
        CasoInvalido{"menu_desconocido", "menu MNpunto", "unknown menu item 'MNpunto'"},
        CasoInvalido{"menu_sin_nombre", "menu", "unknown menu item"},
        CasoInvalido{"menu_blanco_detras", "menu MNPunto ", "unknown menu item"},
        CasoInvalido{"toolbar_0", "toolbar 0", "1 to 16"},
        CasoInvalido{"toolbar_17", "toolbar 17", "1 to 16"},
        CasoInvalido{"toolbar_negativo", "toolbar -1", "1 to 16"},
        CasoInvalido{"toolbar_fraccion", "toolbar 1.0", "1 to 16"},
        CasoInvalido{"toolbar_vacio", "toolbar", "1 to 16"},
        CasoInvalido{"press_uno", "press 1", "two finite numbers"},
        CasoInvalido{"press_tres", "press 1 2 3", "two finite numbers"},
        CasoInvalido{"press_dos_blancos", "press 1  2", "two finite numbers"},
        CasoInvalido{"press_basura", "press 1x 2", "two finite numbers"},
        CasoInvalido{"press_coma_decimal", "press 1,5 2", "two finite numbers"},
        CasoInvalido{"press_nan", "press nan 2", "two finite numbers"},
        CasoInvalido{"press_inf", "press 1 inf", "two finite numbers"},
        CasoInvalido{"press_desborde", "press 1e999 2", "two finite numbers"},
        CasoInvalido{"press_hexadecimal", "press 0x10 2", "two finite numbers"},
        CasoInvalido{"release_vacio", "release", "two finite numbers"},
        CasoInvalido{"move_tab", "move 1\t2", "two finite numbers"},
        CasoInvalido{"resize_negativo", "resize -1 5", "resize wants"},
        CasoInvalido{"resize_excesivo", "resize 16385 5", "resize wants"},
        CasoInvalido{"resize_fraccion", "resize 1.5 5", "resize wants"},
        CasoInvalido{"dialog_vacio", "dialog", "dialog wants"},
        CasoInvalido{"dialog_un_espacio", "dialog ", "dialog wants"},
        CasoInvalido{"answer_otro", "answer si", "yes, no or cancel"},
        CasoInvalido{"answer_mayusculas", "answer YES", "yes, no or cancel"},
        CasoInvalido{"esc_argumento", "esc now", "esc takes no argument"},
        CasoInvalido{"esc_blanco_detras", "esc ", "esc takes no argument"},
        CasoInvalido{"close_argumento", "close 1", "close takes no argument"},
        CasoInvalido{"dump_argumento", "dump all", "dump takes no argument"},
        CasoInvalido{"trace_sin_posicion", "trace", "trace wants a shape position"},
        CasoInvalido{"trace_negativo", "trace -1", "trace wants a shape position"},
        CasoInvalido{"trace_dos", "trace 1 2", "trace wants a shape position"},
        CasoInvalido{"trace_enorme", "trace 99999999999", "trace wants a shape position"},
        CasoInvalido{"trace_solo_algoritmo", "trace dda",
                     "trace wants a shape position and maybe an algorithm: trace N or trace N "
                     "ALG, ALG one of bresenham, dda, wu, supercubierta, puntomedio"},
        CasoInvalido{"trace_algoritmo_desconocido", "trace 1 bresenhan",
                     "trace wants a shape position and maybe an algorithm: 'bresenhan' is none "
                     "of bresenham, dda, wu, supercubierta, puntomedio"},
        CasoInvalido{"trace_algoritmo_mayusculas", "trace 1 DDA", "'DDA' is none of"},
        CasoInvalido{"trace_blanco_detras", "trace 1 dda ", "'dda ' is none of"},
        CasoInvalido{"trace_un_blanco", "trace 1 ", "'' is none of"},
        CasoInvalido{"trace_dos_blancos", "trace 1  dda", "' dda' is none of"},
        CasoInvalido{"trace_dos_algoritmos", "trace 1 dda wu", "'dda wu' is none of"},
        CasoInvalido{"trace_algoritmo_citado", "trace 1 a'b\tc", "'a\\'b\\tc' is none of"},
        // A long word is quoted cut short, as every bad part of a line is.
        CasoInvalido{"trace_algoritmo_largo", "trace 1 " + std::string(100'000, 'w'),
                     "www'... is none of"},
        CasoInvalido{"compare_solo", "compare",
                     "compare wants a shape position and an algorithm: compare N ALG, ALG one of "
                     "bresenham, dda, wu, supercubierta, puntomedio"},
        CasoInvalido{"compare_sin_algoritmo", "compare 1", "compare N ALG"},
        CasoInvalido{"compare_negativo", "compare -1 dda", "compare N ALG"},
        CasoInvalido{"compare_algoritmo_desconocido", "compare 1 circulo",
                     "compare wants a shape position and an algorithm: 'circulo' is none of "
                     "bresenham, dda, wu, supercubierta, puntomedio"},
        CasoInvalido{"compare_blanco_detras", "compare 1 wu ", "'wu ' is none of"},
        CasoInvalido{"practice_solo", "practice",
                     "practice wants a shape position and maybe the words valores and examen, "
                     "or end, or mostrar, or csv and a file: practice N, practice N valores, "
                     "practice N examen, practice N valores examen, practice end, practice "
                     "mostrar, practice csv FILE"},
        CasoInvalido{"practice_negativo", "practice -1", "practice wants a shape position"},
        CasoInvalido{"practice_values", "practice 1 values", "practice wants a shape position"},
        CasoInvalido{"practice_valores_blanco", "practice 1 valores ",
                     "practice wants a shape position"},
        CasoInvalido{"practice_end_mayusculas", "practice End", "practice wants a shape position"},
        CasoInvalido{"practice_end_blanco", "practice end ", "practice wants a shape position"},
        CasoInvalido{"practice_end_posicion", "practice end 1", "practice wants a shape position"},
        CasoInvalido{"practice_examen_valores", "practice 1 examen valores",
                     "practice wants a shape position"},
        CasoInvalido{"practice_examen_blanco", "practice 1 examen ",
                     "practice wants a shape position"},
        CasoInvalido{"practice_exam", "practice 1 exam", "practice wants a shape position"},
        CasoInvalido{"practice_csv_solo", "practice csv", "practice wants a shape position"},
        CasoInvalido{"practice_csv_vacio", "practice csv ",
                     "practice csv wants a file name: practice csv FILE"},
        CasoInvalido{"practice_csv_cr", "practice csv notas\r\r", "practice csv wants a file name"},
        CasoInvalido{"practice_csv_mayusculas", "practice CSV notas",
                     "practice wants a shape position"},
        CasoInvalido{"key_solo", "key", "key wants undo or redo: key undo, key redo"},
        CasoInvalido{"key_ctrl_z", "key ctrl+z", "key wants undo or redo"},
        CasoInvalido{"key_mayusculas", "key Undo", "key wants undo or redo"},
        CasoInvalido{"key_blanco", "key undo ", "key wants undo or redo"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The parsed algorithm is a string_view, so it must point into the algorithm table rather than
// into the line, which here is a local string gone once the loop turns.
TEST(ClaveAlgoritmo, LaPalabraViveEnLaTablaNoEnLaLinea) {
    // The event outlives the line it was read from: its word must be the table's own text.
    const auto deLaTabla = [](std::string_view palabra) {
        return std::any_of(Algoritmos().begin(), Algoritmos().end(), [&](const FichaAlgoritmo* f) {
            // Compares addresses, not text: an equal word held in another buffer would fail this
            // check.
            return f->clave.data() == palabra.data();
        });
    };
    // Runs over every entry of the table, so a new algorithm is covered without changing this
    // test.
    for (const FichaAlgoritmo* ficha : Algoritmos()) {
        const std::string linea = "compare 1 " + std::string(ficha->clave);
        const LineaAnalizada r = AnalizarLinea(linea);
        ASSERT_TRUE(r.Valida()) << r.error;
        // std::get throws if the event is not an EvComparar, which fails the test instead of
        // reading the wrong alternative.
        const std::string_view palabra = std::get<EvComparar>(*r.evento).algoritmo;
        EXPECT_EQ(palabra, ficha->clave);
        EXPECT_TRUE(deLaTabla(palabra)) << linea;
    }
    // The lookup is exact: "Wu" is not "wu", and the empty word names no algorithm.
    EXPECT_EQ(ClaveAlgoritmo("Wu"), std::nullopt);
    EXPECT_EQ(ClaveAlgoritmo(""), std::nullopt);
}

// The comma case is what shows the reading ignores the locale, since some locales write 2,5 for
// two and a half.
TEST(LeerNumero, SoloElPuntoDecimal) {
    // Read with from_chars: a decimal comma is no number, whatever the locale says.
    EXPECT_EQ(LeerNumero("2.5"), 2.5);
    EXPECT_EQ(LeerNumero("2,5"), std::nullopt);
    EXPECT_EQ(LeerNumero(""), std::nullopt);
    // Negative zero compares equal to 0.0 under IEEE rules, so this checks only that "-0" is read,
    // not that its sign is kept.
    EXPECT_EQ(LeerNumero("-0"), 0.0);
}

// Digits only: leading zeros are accepted ("007" gives 7), a plus sign is refused, and a value
// past the int range is refused rather than wrapped.
TEST(LeerEntero, SoloCifras) {
    EXPECT_EQ(LeerEntero("007"), 7);
    EXPECT_EQ(LeerEntero("+7"), std::nullopt);
    // 99999999999 is far above 2147483647, the largest 32-bit int, so it must come back empty.
    EXPECT_EQ(LeerEntero("99999999999"), std::nullopt);
    // The upper bound itself must still be read, so the range check is inclusive at the maximum.
    EXPECT_EQ(LeerEntero(std::to_string(std::numeric_limits<int>::max())),
              std::numeric_limits<int>::max());
}

// Pairs each accepted menu name with its item; Item takes values of both ItemMenu and ItemVentana,
// so one name table covers both menus.
TEST(ItemDeNombre, CadaNombreDelMenu) {
    const std::pair<const char*, Item> nombres[] = {
        {"MNnuevo", ItemMenu::MNnuevo},
        {"MNcargar", ItemMenu::MNcargar},
        {"MNguardar", ItemMenu::MNguardar},
        {"MNcerrar", ItemMenu::MNcerrar},
        {"MNPunto", ItemMenu::MNPunto},
        {"MNLinia", ItemMenu::MNLinia},
        {"MNCircumferencia", ItemMenu::MNCircumferencia},
        {"MNModificar", ItemMenu::MNModificar},
        {"MNEliminar", ItemMenu::MNEliminar},
        {"MNTraslacion", ItemMenu::MNTraslacion},
        {"MNEscalar", ItemMenu::MNEscalar},
        {"MNSimetria", ItemMenu::MNSimetria},
        {"MNRotar", ItemMenu::MNRotar},
        {"MNAnular", ItemMenu::MNAnular},
        {"MNnetejar", ItemMenu::MNnetejar},
        {"MNayuda2", ItemMenu::MNayuda2},
        {"MNAcerca", ItemMenu::MNAcerca},
        {"MNAcercar", ItemVentana::MNAcercar},
        {"MNAlejar", ItemVentana::MNAlejar},
        {"MNTamanoReal", ItemVentana::MNTamanoReal},
        {"MNCuadricula", ItemVentana::MNCuadricula},
        {"MNguardarActual", ItemMenu::MNguardarActual},
        {"MNExportar", ItemMenu::MNExportar},
        {"MNVistaPrevia", ItemVentana::MNVistaPrevia},
        {"MNTraza", ItemVentana::MNTraza},
    };
    // The name is streamed with each failure so the entry that broke is visible; a failing EXPECT
    // lets the loop go on and report every bad name.
    for (const auto& [nombre, item] : nombres)
        EXPECT_EQ(ItemDeNombre(nombre), item) << nombre;
    // A name outside the table, however plausible it looks, must give no item.
    EXPECT_EQ(ItemDeNombre("MNSalir"), std::nullopt);
}

} // namespace
} // namespace trazalia::guion
