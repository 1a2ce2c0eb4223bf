// The questions a view asks while a command runs: what to preview for the pointer, and which
// typed forms the step takes. Asking changes nothing in the engine.

#include "motor_banco.h"

#include "commands/formas.h"
#include "commands/previa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace trazalia {
namespace {

using F = FormaPrevia;

//! The engine as it was, field by field that a question could disturb.
struct Foto {
    explicit Foto(const Motor& m)
        : estado(m.Estado), figuras(m.ListaFiguras.Count()), log(m.Vista().consola.Texto()),
          panel1(m.Vista().panel1), revision(m.HistorialDibujo().Revision()) {}
    bool operator==(const Foto&) const = default;
    EstadoComando estado;
    std::int32_t figuras;
    std::string log, panel1;
    std::uint64_t revision;
};

class Previa : public MotorTest {
protected:
    //! Asks, and checks that asking changed nothing.
    VistaPrevia Preguntar(double px, double py) {
        const Foto antes(m);
        const VistaPrevia v = m.Previsualizar(px, py);
        EXPECT_TRUE(Foto(m) == antes);
        return v;
    }
};

TEST_F(Previa, NothingAtRestOrWhileWaitingForAFirstPoint) {
    EXPECT_EQ(Preguntar(10, 10).forma, F::Ninguna);
    for (ItemMenu item : {ItemMenu::MNPunto, ItemMenu::MNLinia, ItemMenu::MNCircumferencia,
                          ItemMenu::MNModificar, ItemMenu::MNEliminar}) {
        m.Menu(item);
        EXPECT_EQ(Preguntar(10, 10).forma, F::Ninguna) << static_cast<int>(item);
    }
}

TEST_F(Previa, LineFromItsStartAndThenFromTheEndOfTheLastOne) {
    m.Menu(ItemMenu::MNLinia);
    m.Pulsar(410, 290); // world (10, 10)
    VistaPrevia v = Preguntar(500, 100);
    EXPECT_EQ(v.forma, F::Linia);
    EXPECT_EQ(v.x1, 410);
    EXPECT_EQ(v.y1, 290);
    EXPECT_EQ(v.x2, 500);
    EXPECT_EQ(v.y2, 100);
    m.Teclear("50,-20");
    v = Preguntar(0, 0);
    EXPECT_EQ(v.forma, F::Linia);
    EXPECT_EQ(v.x1, 450);
    EXPECT_EQ(v.y1, 320);
    // A length typed: the angle is asked, nothing more is drawn.
    m.Teclear("30");
    EXPECT_EQ(Preguntar(0, 0).forma, F::Ninguna);
    m.Esc();
    EXPECT_EQ(Preguntar(0, 0).forma, F::Ninguna);
    Invariantes();
}

TEST_F(Previa, ClearAllTakesAFirstStartAwayButNotTheEndOfAChain) {
    m.Menu(ItemMenu::MNLinia);
    m.Pulsar(410, 290);
    m.Menu(ItemMenu::MNnetejar);
    EXPECT_EQ(Preguntar(0, 0).forma, F::Ninguna);
    m.Teclear("5,5"); // taken as the sign to start over, as a press would be
    EXPECT_EQ(m.Estado, NumeroEstado::LiniaInicio);
    // The chain goes on from where its last line ended, drawing or not.
    m.Teclear("0,0");
    m.Teclear("20,10");
    m.Menu(ItemMenu::MNnetejar);
    const VistaPrevia v = Preguntar(0, 0);
    EXPECT_EQ(v.forma, F::Linia);
    EXPECT_EQ(v.x1, 420);
    EXPECT_EQ(v.y1, 290);
    m.Teclear("30,10");
    EXPECT_EQ(Forma(1).FiguraPosXi, 20);
    EXPECT_EQ(Forma(1).FiguraPosYi, 10);
}

TEST_F(Previa, CircleWithTheRadiusAPressWouldGive) {
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0"); // pixel (400, 300)
    const VistaPrevia v = Preguntar(403, 304);
    EXPECT_EQ(v.forma, F::Circulo);
    EXPECT_EQ(v.x1, 400);
    EXPECT_EQ(v.y1, 300);
    EXPECT_EQ(v.radio, 5);
    m.Pulsar(403, 304);
    EXPECT_EQ(Forma(1).FiguraRadio, 5);
    EXPECT_EQ(Preguntar(0, 0).forma, F::Ninguna);
}

TEST_F(Previa, SelectingWindowOnlyWhileTheButtonIsHeld) {
    // Every command that picks its shapes with a window, the empty drawing selecting nothing.
    for (ItemMenu item : {ItemMenu::MNModificar, ItemMenu::MNEliminar, ItemMenu::MNTraslacion,
                          ItemMenu::MNEscalar, ItemMenu::MNSimetria, ItemMenu::MNRotar}) {
        SCOPED_TRACE(static_cast<int>(item));
        m.Menu(item);
        m.Pulsar(100, 120);
        const VistaPrevia v = Preguntar(300, 50);
        EXPECT_EQ(v.forma, F::Rectangulo);
        EXPECT_EQ(v.x1, 100);
        EXPECT_EQ(v.y1, 120);
        EXPECT_EQ(v.x2, 300);
        EXPECT_EQ(v.y2, 50);
        m.Soltar(300, 50);
        EXPECT_EQ(Preguntar(0, 0).forma, F::Ninguna);
        m.Esc();
    }
}

TEST_F(Previa, FormsFollowTheStep) {
    EXPECT_EQ(FormasAceptadas(m), "");
    m.Menu(ItemMenu::MNLinia);
    EXPECT_EQ(FormasAceptadas(m), "x,y");
    m.Teclear("0,0");
    EXPECT_EQ(FormasAceptadas(m), "x,y   $dx,$dy   longitud");
    m.Teclear("20");
    EXPECT_EQ(FormasAceptadas(m), "grados\xC2\xBA");
    m.Teclear("90\xC2\xB0"); // the degree sign closes the line like "º"
    EXPECT_EQ(Forma(1).FiguraPosXf, 0);
    EXPECT_EQ(Forma(1).FiguraPosYf, 20);
    EXPECT_EQ(FormasAceptadas(m), "x,y   $dx,$dy   longitud");
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("5,5");
    EXPECT_EQ(FormasAceptadas(m), "x,y   radio");
    m.Esc();
    EXPECT_EQ(FormasAceptadas(m), "");
    // Picking shapes takes nothing typed.
    m.Menu(ItemMenu::MNSimetria);
    EXPECT_EQ(FormasAceptadas(m), "");
    m.Pulsar(0, 0);
    m.Soltar(800, 600);
    EXPECT_EQ(FormasAceptadas(m), "x,y   X   Y   XY");
}

TEST_F(Previa, ModifyAsksTheRadiusOfACircleAndTheEndOfALine) {
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0");
    m.Teclear("10");
    m.Menu(ItemMenu::MNModificar);
    m.Pulsar(0, 0);
    m.Soltar(800, 600);
    EXPECT_EQ(FormasAceptadas(m), "x,y");
    m.Teclear("1,1");
    EXPECT_EQ(FormasAceptadas(m), "radio");
}

} // namespace
} // namespace trazalia
