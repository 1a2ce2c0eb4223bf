// A practice as the learner reads it: the hint of a step's first wrong answer and the
// explanation of the next ones, the words the window's dock shows (the question, the verdict,
// the hint or explanation), and the results that Nuevo drops with the drawing.

#include "motor_banco.h"

#include <string>
#include <vector>

namespace trazalia {
namespace {

class PistaTest : public MotorTest {
protected:
    void Linea(const char* a, const char* b) {
        m.Menu(ItemMenu::MNLinia);
        m.Teclear(a);
        m.Teclear(b);
        m.Esc();
    }
    void Circulo10() {
        m.Menu(ItemMenu::MNCircumferencia);
        m.Teclear("0,0");
        m.Teclear("10");
        m.Esc();
    }
    //! A click on the canvas at world pixel (x, y).
    void Clic(int x, int y) { m.Pulsar(m.OrigenMundo().X() + x, m.OrigenMundo().Y() - y); }
    const Practica& P() const { return *m.UltimaPractica(); }
};

constexpr const char* PistaLinea1 =
    "Desde (20, 10) los candidatos son (21, 10), un paso solo en x, y (21, 11), un paso en x y "
    "en y. El primer término es e = 2·dy − dx = 2·8 − 10 = ? Si e ≥ 0, se avanza en x y en y; "
    "si e < 0, solo en x.";
constexpr const char* ExplicacionLinea1 =
    "Desde (20, 10) los candidatos son (21, 10), un paso solo en x, y (21, 11), un paso en x y "
    "en y. El primer término es e = 2·dy − dx = 2·8 − 10 = 6. Como e ≥ 0, se avanza en x y en "
    "y: (21, 11).";

TEST_F(PistaTest, LaPrimeraRespuestaMalaDeUnPasoTienePistaLaSegundaLaExplicacion) {
    Linea("20,10", "30,18");
    ASSERT_TRUE(m.Practicar(1, true));
    m.Teclear("8");
    EXPECT_EQ(UltimasDos(), (std::vector<std::string>{std::string("No: e no es 8. ") + PistaLinea1,
                                                      "Paso 1 de 10: introduce e:"}));
    m.Teclear("7");
    EXPECT_EQ(Penultima(), std::string("No: e no es 7. ") + ExplicacionLinea1);
    // Both counted, as any wrong answer.
    EXPECT_EQ(P().Fallos(), 2u);
    // A wrong pixel of the same step is its third wrong answer: the explanation again.
    m.Teclear("6");
    Clic(21, 10);
    EXPECT_EQ(Penultima(),
              std::string("No: (21, 10) es el candidato que no se elige. ") + ExplicacionLinea1);
}

TEST_F(PistaTest, CadaPasoTieneSuPrimeraPistaConLaReglaDeSuTermino) {
    Linea("20,10", "30,18");
    ASSERT_TRUE(m.Practicar(1, false));
    struct Caso {
        int x, y;            // the wrong pixel
        const char* formula; // the hint's sum, left for the learner
        int bienX, bienY;    // the step's pixel
    };
    // e = 6, 2, −2, 14: after a term ≥ 0 the step adds 2·dy − 2·dx, after one < 0 only 2·dy.
    const std::vector<Caso> casos = {
        {21, 10, "El primer término es e = 2·dy − dx = 2·8 − 10 = ?", 21, 11},
        {22, 11,
         "El paso anterior tenía e = 6 ≥ 0, así que e pasa a e + 2·dy − 2·dx = 6 + 2·8 − 2·10 = ?",
         22, 12},
        {23, 13,
         "El paso anterior tenía e = 2 ≥ 0, así que e pasa a e + 2·dy − 2·dx = 2 + 2·8 − 2·10 = ?",
         23, 12},
        {24, 12, "El paso anterior tenía e = -2 < 0, así que e pasa a e + 2·dy = -2 + 2·8 = ?", 24,
         13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        Clic(c.x, c.y);
        const std::string linea = Penultima();
        EXPECT_NE(linea.find(c.formula), std::string::npos) << linea;
        EXPECT_NE(linea.find("Si e ≥ 0, se avanza en x y en y; si e < 0, solo en x."),
                  std::string::npos)
            << linea;
        EXPECT_EQ(linea.find("Como e"), std::string::npos) << "the hint leaves the choice open";
        Clic(c.bienX, c.bienY);
    }
    EXPECT_EQ(P().Fallos(), 4u);
    EXPECT_EQ(P().Aciertos(), 0u);
}

TEST_F(PistaTest, LaPistaDeUnaCircunferenciaDejaTerminarLaSumaDeSusNumeros) {
    Circulo10();
    ASSERT_TRUE(m.Practicar(1, true));
    // d = −17, −11: steps 1 and 2 right, to (2, 10).
    for (const char* r : {"-17", "1,10", "-11", "2,10"})
        m.Teclear(r);
    m.Teclear("5");
    EXPECT_EQ(Penultima(),
              "No: d no es 5. Los candidatos son (3, 10), con v = w = 10, y (3, 9), con v = w − 1 "
              "= 9, un píxel más cerca del centro. Con u = 3, w = 10 (la v del paso anterior) y R "
              "= 10: d = 2·u² + (w − 1)² + w² − 2·R² = 2·3² + (10 − 1)² + 10² − 2·10² = ? Si d > "
              "0, el primero se aleja más de la circunferencia y se elige el segundo; si d < 0, "
              "el primero.");
    // Mostrar after the hint gives the whole answer.
    m.MostrarPaso();
    EXPECT_EQ(Penultima(),
              "Solución del paso 3: Los candidatos son (3, 10), con v = w = 10, y (3, 9), con v = "
              "w − 1 = 9, un píxel más cerca del centro. Con u = 3, w = 10 (la v del paso "
              "anterior) y R = 10: d = 2·u² + (w − 1)² + w² − 2·R² = 2·3² + (10 − 1)² + 10² − "
              "2·10² = 18 + 81 + 100 − 200 = -1. Como d < 0, el primero se aleja menos de la "
              "circunferencia: se elige (3, 10) o cualquiera de sus píxeles simétricos.");
    EXPECT_EQ(P().Fallos(), 2u);
    // A wrong pixel's hint speaks of the copy the learner clicked near.
    m.Teclear("13");
    Clic(-9, -5);
    EXPECT_EQ(Penultima().rfind("No: (-9, -5) no es ninguno de los dos candidatos ni de sus "
                                "simétricos. Los candidatos son (-10, -4), con v = w = 10, y (-9, "
                                "-4)",
                                0),
              0u)
        << Penultima();
    EXPECT_NE(Penultima().find("= 2·4² + (10 − 1)² + 10² − 2·10² = ?"), std::string::npos);
}

// ---- What the dock shows: the engine's words, read-only.

TEST_F(PistaTest, LaPreguntaElVeredictoYLaPistaSonDelMotor) {
    Linea("20,10", "30,18");
    ASSERT_TRUE(m.Practicar(1, true));
    struct Caso {
        const char* respuesta; // "m" Mostrar, else typed
        const char* pregunta;
        const char* veredicto;
        std::string ayuda;
    };
    const std::string explicacion2 =
        "Desde (21, 11) los candidatos son (22, 11), un paso solo en x, y (22, 12), un paso en x y "
        "en y. El paso anterior tenía e = 6 ≥ 0, así que e pasa a e + 2·dy − 2·dx = 6 + 16 − 20 "
        "= 2. Como e ≥ 0, se avanza en x y en y: (22, 12).";
    EXPECT_EQ(P().Pregunta(), "Paso 1 de 10: introduce e:");
    EXPECT_EQ(P().Veredicto(), "");
    EXPECT_EQ(P().Ayuda(), "");
    const std::vector<Caso> casos = {
        {"8", "Paso 1 de 10: introduce e:", "No: e no es 8.", PistaLinea1},
        {"x", "Paso 1 de 10: introduce e:",
         "Introduce un número entero: el valor de e en este paso.", PistaLinea1},
        {"9", "Paso 1 de 10: introduce e:", "No: e no es 9.", ExplicacionLinea1},
        {"6", "Paso 1 de 10: selecciona el píxel o introduce sus coordenadas:", "e = 6: ¡Bien!",
         ""},
        {"21,11", "Paso 2 de 10: introduce e:", "(21, 11): ¡Bien!", ""},
        {"m", "Paso 3 de 10: introduce e:", "Solución del paso 2:", explicacion2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        if (std::string(c.respuesta) == "m")
            m.MostrarPaso();
        else
            m.Teclear(c.respuesta);
        EXPECT_EQ(P().Pregunta(), c.pregunta);
        EXPECT_EQ(P().Veredicto(), c.veredicto);
        EXPECT_EQ(P().Ayuda(), c.ayuda);
    }
    EXPECT_EQ(P().Final(), "");
    m.Esc();
    EXPECT_EQ(P().Pregunta(), "") << "no question once it has ended";
    EXPECT_EQ(P().Final(), "Práctica anulada en el paso 3 de 10: 0 a la primera, 3 fallos");
    EXPECT_EQ(P().Final(), Ultima());
}

TEST_F(PistaTest, UnExamenDiceLaRespuestaBuenaYSigueSinPistas) {
    Linea("20,10", "30,18");
    ASSERT_TRUE(m.Practicar(1, true, true));
    EXPECT_EQ(Penultima(),
              "Examen de la figura 1, la línea de (20, 10) a (30, 18): 10 pasos. El píxel inicial "
              "ya está puesto; cada paso pide el término de error e y su píxel. Cada respuesta "
              "cuenta una vez: una equivocada queda anotada y el paso sigue con la correcta.");
    m.Teclear("8");
    EXPECT_EQ(UltimasDos(), (std::vector<std::string>{
                                "Paso 1 de 10: introduce e: -> 8 Mal (era 6)",
                                "Paso 1 de 10: selecciona el píxel o introduce sus coordenadas:"}));
    EXPECT_EQ(P().Veredicto(), "8: mal (era 6).");
    EXPECT_EQ(P().Ayuda(), "");
    Clic(21, 10);
    EXPECT_EQ(UltimasDos(), (std::vector<std::string>{
                                "Paso 1 de 10: selecciona el píxel o introduce sus coordenadas: "
                                "-> (21,10) Mal (era (21, 11))",
                                "Paso 2 de 10: introduce e:"}));
    // The right pixel is placed: the next step's candidates start from it.
    EXPECT_EQ(P().PasosMostrados(), 2u);
    EXPECT_EQ(P().Respuestas(1), (std::vector<std::string>{"8", "(21, 10)"}));
    EXPECT_EQ(P().Resultado(1), "mal");
    EXPECT_EQ(P().Fallos(), 2u);
    EXPECT_EQ(P().Aciertos(), 0u);
    EXPECT_EQ(P().Modo(), (ModoPractica{true, true}));
}

// ---- The results stay until the next practice or Nuevo.

TEST_F(PistaTest, NuevoTiraLosResultadosCargarUOtraFiguraNo) {
    Linea("20,10", "30,18");
    ASSERT_TRUE(m.Practicar(1, false));
    m.Esc();
    ASSERT_NE(m.UltimaPractica(), nullptr);
    m.Menu(ItemMenu::MNnetejar);
    EXPECT_NE(m.UltimaPractica(), nullptr) << "clearing the canvas is not a new drawing";
    Linea("0,0", "8,3");
    EXPECT_NE(m.UltimaPractica(), nullptr);
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.UltimaPractica(), nullptr);
    Invariantes();
    // During a practice, Nuevo ends it first and drops it too.
    Linea("0,0", "8,3");
    ASSERT_TRUE(m.Practicar(1, false));
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_FALSE(m.Practicando());
    EXPECT_EQ(m.UltimaPractica(), nullptr);
}

} // namespace
} // namespace trazalia
