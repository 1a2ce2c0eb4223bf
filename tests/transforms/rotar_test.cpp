// Rotation: by the exact angle, quarter turns exact, only the results rounded half to even.

#include "banco.h"

#include "commands/textos.h"

namespace trazalia::prueba {
namespace {

using E = NumeroEstado;
// The angle prompt, used for the echo and for the refusals.
const std::string PromptGrados(texto::PromptGradosRotacion);

// One turn of a single point about a typed centre, with the echo expected for the angle.
struct CasoGiro {
    const char* nombre;
    const char* centro;
    const char* grados;
    int x, y;        // the point before
    int nx, ny;      // and after
    const char* eco; // of the angle
    int alcance = 0; // half the side of the selecting window, when the canvas is too small
};

class Giro : public Banco, public ::testing::WithParamInterface<CasoGiro> {};

// Turns one point: the typed centre is echoed, then the angle is asked for, and after it the point
// has its new fields and the command has ended.
TEST_P(Giro, UnPunto) {
    const auto& c = GetParam();
    auto p = Punto(c.x, c.y);
    // Only cases far from the origin need a window bigger than the default.
    if (c.alcance)
        Seleccionar(ItemMenu::MNRotar, -c.alcance, -c.alcance, c.alcance, c.alcance);
    else
        Seleccionar(ItemMenu::MNRotar);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoRotacion);
    Teclear(c.centro);
    EXPECT_EQ(Lineas().end()[-2],
              std::string(texto::PromptRotacion) + " -> Rotacion en(" + c.centro + ")");
    EXPECT_EQ(Ultima(), PromptGrados);
    EXPECT_EQ(Estado(), Numero(E::RotGrados));
    Marcar();
    Teclear(c.grados);
    EXPECT_EQ(CamposDe(*p), (Campos{c.nx, c.ny, 0, 0, 0}));
    // The echo shows the angle brought into range and rounded: 450 as 90, 360 as 0, 2.5 as 2.
    EXPECT_EQ(Ultima(), PromptGrados + " -> " + c.eco + " grados");
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(m.Vista().panel1, "");
    EXPECT_EQ(p->FiguraColor, ColorBlanco);
    EXPECT_TRUE(Seleccionadas().empty());
    EXPECT_TRUE(Redibujado());
}

// Worked numbers: about (3, 4), the point (100, 130) sits at the offset (97, 126), which a half
// turn makes (-97, -126), giving (-94, -122); 30 degrees take (10000, 0) to (8660.25, 5000); an
// angle of 2.5 rounds to 2, and the turn of (10, 0) rounds back to (10, 0).
INSTANTIATE_TEST_SUITE_P(
    Tabla, Giro,
    ::testing::Values(
        CasoGiro{"noventa", "0,0", "90", 100, 0, 0, 100, "90"},
        CasoGiro{"cuatrocientos_cincuenta", "0,0", "450", 100, 0, 0, 100, "90"},
        CasoGiro{"menos_noventa", "0,0", "-90", 10, 0, 0, -10, "-90"},
        // A point off the whole degrees keeps its place through a turn of 0 or 360.
        CasoGiro{"cero_no_mueve", "0,0", "0", 100, 1, 100, 1, "0"},
        CasoGiro{"trescientos_sesenta_no_mueve", "0,0", "360", 100, 1, 100, 1, "0"},
        CasoGiro{"cuarto_de_vuelta_exacto", "0,0", "-90", 100, 130, 130, -100, "-90"},
        CasoGiro{"media_vuelta_exacta", "3,4", "180", 100, 130, -94, -122, "180"},
        CasoGiro{"tres_cuartos_exactos", "0,0", "270", 123, -457, -457, -123, "270", 1000},
        CasoGiro{"lejos_del_centro", "0,0", "-90", 10000, 7, 7, -10000, "-90", 20000},
        CasoGiro{"lejos_sin_girar", "0,0", "0", 10000, 7, 10000, 7, "0", 20000},
        CasoGiro{"lejos_treinta", "0,0", "30", 10000, 0, 8660, 5000, "30", 20000}, // 8660.25
        CasoGiro{"cuarenta_y_cinco", "0,0", "45", 100, 0, 71, 71, "45"},           // 70.71
        CasoGiro{"lejos_diez", "0,0", "10", 9000, 4000, 8169, 5502, "10", 20000},
        CasoGiro{"centro_10_10", "10,10", "180", 50, 0, -30, 20, "180"},
        CasoGiro{"menos_cuatrocientos_cincuenta", "0,0", "-450", 0, 10, 10, 0, "-90"},
        CasoGiro{"tercer_cuadrante", "0,0", "90", -10, -10, 10, -10, "90"},
        CasoGiro{"eje_y_negativo", "0,0", "90", 0, -10, 10, 0, "90"},
        CasoGiro{"eje_x_negativo", "0,0", "90", -10, 0, 0, -10, "90"},
        CasoGiro{"angulo_medio_redondea", "0,0", "2.5", 10, 0, 10, 0, "2"},
        CasoGiro{"sobre_el_centro", "7,-3", "123", 7, -3, 7, -3, "123"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Rotar : public Banco {};

// A line whose start is the centre keeps it: the end (0, 50) turns to (-50, 0), and the circle's
// centre turns from (20, 0) to (0, 20) with its radius kept.
TEST_F(Rotar, LiniaConInicioEnElCentro) {
    auto l = Linia(0, 0, 0, 50);
    auto c = Circulo(20, 0, 6);
    Seleccionar(ItemMenu::MNRotar);
    Teclear("0,0");
    Teclear("90");
    EXPECT_EQ(CamposDe(*l), (Campos{0, 0, -50, 0, 0}));
    EXPECT_EQ(CamposDe(*c), (Campos{0, 20, 0, 0, 6}));
}

// A relative centre is taken as the absolute point (5, 5): the offset (10, 0) turns to (0, 10),
// giving (5, 15).
TEST_F(Rotar, CentroRelativoEsAbsoluto) {
    auto p = Punto(15, 5);
    Seleccionar(ItemMenu::MNRotar);
    Teclear("$5,$5");
    EXPECT_EQ(Lineas().end()[-2], std::string(texto::PromptRotacion) + " -> Rotacion en(5,5)");
    Teclear("90");
    EXPECT_EQ(CamposDe(*p), (Campos{5, 15, 0, 0, 0}));
}

// A pressed centre works like a typed one: -90 turns the offset (10, 0) to (0, -10), giving (5,
// -5).
TEST_F(Rotar, CentroPulsado) {
    auto p = Punto(15, 5);
    Seleccionar(ItemMenu::MNRotar);
    Pulsar(5, 5);
    EXPECT_EQ(Lineas().end()[-2], std::string(texto::PromptRotacion) + " -> Rotacion en(5,5)");
    EXPECT_EQ(Ultima(), PromptGrados);
    Teclear("-90");
    EXPECT_EQ(CamposDe(*p), (Campos{5, -5, 0, 0, 0}));
}

TEST_F(Rotar, CentroPulsadoFraccionario) {
    auto p = Punto(10, 0);
    Seleccionar(ItemMenu::MNRotar);
    // Canvas pixel (400.5, 299.5) is world (0.5, 0.5), as the echo below shows.
    m.Pulsar(400.5, 299.5);
    Comprobar();
    EXPECT_EQ(Lineas().end()[-2], std::string(texto::PromptRotacion) + " -> Rotacion en(0.5,0.5)");
    Teclear("180");
    // dx = 9.5 -> 10 (even), dy = -0.5 -> 0: the offset (10, 0) turns to (-10, 0), and
    // 0.5 - 10 = -9.5 rounds to -10, 0.5 + 0 to 0.
    EXPECT_EQ(CamposDe(*p), (Campos{-10, 0, 0, 0, 0}));
}

// The centre step refuses degrees, axes and a single number, and the angle step refuses degrees
// with the sign, coordinates, relative values and axes; each refusal keeps the state.
TEST_F(Rotar, TiposQueNoTomaSonIncorrectos) {
    auto p = Punto(15, 5);
    Seleccionar(ItemMenu::MNRotar);
    for (const char* linea : {"45º", "x", "90"}) {
        Teclear(linea);
        EXPECT_EQ(Ultimas(2), Rechazo(texto::ValorIncorrecto, std::string(texto::PromptRotacion)))
            << linea;
        EXPECT_EQ(Estado(), Numero(E::RotCentro)) << linea;
    }
    Teclear("0,0");
    Pulsar(50, 50); // a press waiting for the angle does nothing
    for (const char* linea : {"45º", "1,1", "$1,$1", "y"}) {
        Teclear(linea);
        EXPECT_EQ(Ultimas(2),
                  Rechazo(texto::ValorIncorrecto, std::string(texto::PromptGradosRotacion)))
            << linea;
        EXPECT_EQ(Estado(), Numero(E::RotGrados)) << linea;
    }
    EXPECT_EQ(CamposDe(*p), (Campos{15, 5, 0, 0, 0}));
    EXPECT_EQ(Seleccionadas(), std::vector<Figura*>{p.get()});
    // The centre is still the one typed first.
    Teclear("180");
    // A half turn about (0, 0) takes (15, 5) to (-15, -5).
    EXPECT_EQ(CamposDe(*p), (Campos{-15, -5, 0, 0, 0}));
}

// A point held twice turns twice: 45 degrees takes (100, 0) to (70.71, 70.71), rounded to (71,
// 71), and the second turn gives (0, 100.4), rounded to (0, 100).
TEST_F(Rotar, LaMismaFiguraDosVecesGiraDosVeces) {
    auto p = Punto(100, 0);
    Seleccionar(ItemMenu::MNRotar);
    Seleccionar(ItemMenu::MNRotar);
    Teclear("0,0");
    Teclear("45");
    EXPECT_EQ(CamposDe(*p), (Campos{0, 100, 0, 0, 0}));
}

} // namespace
} // namespace trazalia::prueba
