// The undo and redo keys, apart from their menu items: outside a practice they are the items;
// during one they take nothing back and end nothing, and the log says that undo waits for the
// practice's end, with the step's question after it.

#include "motor_banco.h"

#include "apoyo/vigia.h"
#include "commands/textos.h"

namespace trazalia {
namespace {

class Tecla : public MotorTest {
protected:
    //! The line (0,0)-(8,3), then a point command waiting, as a learner leaves it.
    void Dibujar() {
        m.Menu(ItemMenu::MNLinia);
        m.Teclear("0,0");
        m.Teclear("8,3");
        m.Menu(ItemMenu::MNPunto);
    }
    const Practica& P() const { return *m.UltimaPractica(); }
};

TEST_F(Tecla, FueraDeUnaPracticaEsElItem) {
    Dibujar();
    m.Tecla(TeclaHistorial::Deshacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_EQ(Ultima(), "Deshacer: Linia");
    m.Tecla(TeclaHistorial::Rehacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(Ultima(), "Rehacer: Linia");
    m.Tecla(TeclaHistorial::Rehacer);
    EXPECT_EQ(Ultima(), "Nada que rehacer");
}

TEST_F(Tecla, DuranteUnaPracticaNoDeshaceNiLaTermina) {
    Dibujar();
    // Something to redo too, so that the redo key would have a step to take.
    m.Menu(ItemMenu::MNPunto);
    m.Teclear("5,5");
    m.Menu(ItemMenu::MNDeshacer);
    m.Menu(ItemMenu::MNPunto);
    ASSERT_TRUE(m.PuedeRehacer());
    ASSERT_TRUE(m.Practicar(1, true));
    m.Teclear("-2"); // step 1's e, right
    const HuellaDibujo antes = Huella(m);
    const std::string csv = P().Csv("2026-12-14");
    const int enfoques = puerto.enfoques;

    struct Caso {
        TeclaHistorial tecla;
        std::string_view linea;
    };
    for (const Caso& c : {Caso{TeclaHistorial::Deshacer, texto::DeshacerEnPractica},
                          Caso{TeclaHistorial::Rehacer, texto::RehacerEnPractica}}) {
        m.Tecla(c.tecla);
        EXPECT_TRUE(m.Practicando());
        EXPECT_EQ(DiferenciaHuella(antes, Huella(m)), "");
        EXPECT_EQ(P().Paso(), 1u);
        EXPECT_EQ(P().Espera(), EsperaPractica::Pixel);
        EXPECT_EQ(P().Fallos(), 0u) << "a key is no answer";
        EXPECT_EQ(P().Csv("2026-12-14"), csv);
        EXPECT_EQ(UltimasDos(),
                  (std::vector<std::string>{
                      std::string(c.linea),
                      "Paso 1 de 8: selecciona el píxel o introduce sus coordenadas:"}));
    }
    EXPECT_EQ(Ultima().find("Deshacer:"), std::string::npos);
    EXPECT_EQ(puerto.enfoques, enfoques) << "a pixel is awaited: the console need not take it";

    // The practice goes on, and the echo of the answer follows its question.
    m.Teclear("1,0");
    EXPECT_EQ(Penultima(),
              "Paso 1 de 8: selecciona el píxel o introduce sus coordenadas: -> (1,0) ¡Bien!");
    EXPECT_EQ(P().Paso(), 2u);

    // A value awaited: the key's line, and the question for the value again.
    m.Tecla(TeclaHistorial::Deshacer);
    EXPECT_EQ(Ultima(), "Paso 2 de 8: introduce e:");

    // The menu item is picked on purpose: it ends the practice, then undoes.
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_FALSE(m.Practicando());
    const std::vector<std::string> lineas = Lineas();
    EXPECT_EQ(
        std::vector<std::string>(lineas.end() - 3, lineas.end()),
        (std::vector<std::string>{"Práctica anulada en el paso 2 de 8: 1 a la primera, 0 fallos",
                                  "Operacion cancelada", // the point command that waited
                                  "Deshacer: Linia"}));
}

TEST_F(Tecla, ConElProgramaTerminadoNoHaceNada) {
    Dibujar();
    puerto.respuestas.push_back(Respuesta::No);
    m.Menu(ItemMenu::MNcerrar);
    ASSERT_TRUE(m.Vista().terminado);
    const std::string log = m.Vista().consola.Texto();
    m.Tecla(TeclaHistorial::Deshacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(m.Vista().consola.Texto(), log);
}

} // namespace
} // namespace trazalia
