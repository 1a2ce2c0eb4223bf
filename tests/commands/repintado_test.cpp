// After a selection or a transformation the engine repaints only the rows the change touched,
// and only while the canvas is known to show the drawing; anything else repaints it all.

#include "motor_banco.h"

#include "apoyo/acceso.h"
#include "apoyo/formas.h"

#include <functional>
#include <ostream>
#include <string>

namespace trazalia {
namespace {

class Repintado : public MotorTest {
protected:
    void SetUp() override {
        // A circle near the top, a line across the middle.
        m.AnadirFigura(NuevaFigura("c", -300, 250, 0, 0, 20));
        m.AnadirFigura(NuevaFigura("l", -100, 0, 100, 10));
        m.Redibujar();
    }
    //! A pixel that no redraw would leave: it stays only where nothing was repainted.
    void Marcar() { AccesoPruebas::PintarEncima(m, 5, 595, Marca); }
    bool Marcado() const { return m.Vista().lienzo.Pixel(5, 595) == Lienzo::PixelDeColor(Marca); }
    //! Puts back the background the mark covered (nothing is drawn there).
    void Desmarcar() {
        if (Marcado()) AccesoPruebas::PintarEncima(m, 5, 595, Fondo);
        ASSERT_EQ(m.Vista().lienzo.Pixel(5, 595), Lienzo::PixelFondo);
    }
    //! Selects the circle with a window around it (canvas pixels; the origin is (400, 300)).
    void SeleccionarCirculo(ItemMenu comando) {
        m.Menu(comando);
        m.Pulsar(60, 10);
        m.Soltar(150, 90);
    }
    static constexpr std::int32_t Marca = 0x123456;
    //! The colour whose pixel is the background.
    static constexpr std::int32_t Fondo = 0x181410;
};

TEST_F(Repintado, LaSeleccionRepintaSoloLasFilasDeLoSeleccionado) {
    Marcar();
    SeleccionarCirculo(ItemMenu::MNTraslacion);
    ASSERT_EQ(m.Seleccion.Count(), 1);
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(m.Vista().lienzo.Pixel(100 + 20, 50), Lienzo::PixelDeColor(ColorSeleccion));
    // The translation repaints the rows the circle left and the ones it reached.
    m.Teclear("$0,$-40");
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(m.Vista().lienzo.Pixel(100 + 20, 90), 0xFFFFFFFFu);
    EXPECT_EQ(m.Vista().lienzo.Pixel(100 + 20, 50), Lienzo::PixelFondo);
    // Cancelling repaints everything.
    m.Menu(ItemMenu::MNTraslacion);
    m.Esc();
    EXPECT_FALSE(Marcado());
    Invariantes();
}

struct Antes {
    const char* nombre;
    std::function<void(Motor&)> hacer;
    friend std::ostream& operator<<(std::ostream& os, const Antes& a) { return os << a.nombre; }
};

class RepintadoEntero : public Repintado, public ::testing::WithParamInterface<Antes> {};

TEST_P(RepintadoEntero, CuandoElLienzoNoMuestraElDibujo) {
    // Each leaves a shape of the drawing that the canvas does not show yet; a menu pick then
    // starts the next command without cancelling.
    GetParam().hacer(m);
    Marcar();
    SeleccionarCirculo(ItemMenu::MNTraslacion);
    ASSERT_GE(m.Seleccion.Count(), 1);
    EXPECT_FALSE(Marcado());
    Invariantes();
}

INSTANTIATE_TEST_SUITE_P(Tabla, RepintadoEntero,
                         ::testing::Values(Antes{"line_waiting_for_its_end",
                                                 [](Motor& m) {
                                                     m.Menu(ItemMenu::MNLinia);
                                                     m.Teclear("200,-200");
                                                 }},
                                           Antes{"circle_waiting_for_its_radius",
                                                 [](Motor& m) {
                                                     m.Menu(ItemMenu::MNCircumferencia);
                                                     m.Teclear("200,-200");
                                                 }},
                                           Antes{"line_ended_after_a_redraw",
                                                 [](Motor& m) {
                                                     m.Menu(ItemMenu::MNLinia);
                                                     m.Teclear("200,-200");
                                                     m.Redimensionar(800, 600);
                                                     m.Teclear("250,-250");
                                                 }},
                                           Antes{"circle_given_its_radius_after_a_redraw",
                                                 [](Motor& m) {
                                                     m.Menu(ItemMenu::MNCircumferencia);
                                                     m.Teclear("200,-200");
                                                     m.Redimensionar(800, 600);
                                                     m.Teclear("30");
                                                 }},
                                           Antes{"modified_line_waiting_for_its_end",
                                                 [](Motor& m) {
                                                     m.Menu(ItemMenu::MNModificar);
                                                     m.Pulsar(280, 280); // around the line
                                                     m.Soltar(520, 330);
                                                     m.Teclear("150,-250");
                                                 }}),
                         [](const auto& info) { return std::string(info.param.nombre); });

//! A step taken back or made again repaints the rows of the shapes it touched; a step that
//! replaced the whole drawing repaints everything.
struct Paso {
    const char* nombre;
    std::function<void(Motor&)> hacer;
    bool soloFilas;
    friend std::ostream& operator<<(std::ostream& os, const Paso& p) { return os << p.nombre; }
};

class RepintadoHistorial : public Repintado, public ::testing::WithParamInterface<Paso> {};

TEST_P(RepintadoHistorial, DeshacerYRehacerRepintanLoQueElPasoToco) {
    GetParam().hacer(m);
    for (const ItemMenu item : {ItemMenu::MNDeshacer, ItemMenu::MNRehacer, ItemMenu::MNDeshacer}) {
        Marcar();
        m.Menu(item);
        EXPECT_EQ(Marcado(), GetParam().soloFilas) << static_cast<int>(item);
        // The mark is no shape: gone, the canvas must show exactly the drawing.
        Desmarcar();
        Invariantes();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, RepintadoHistorial,
    ::testing::Values(Paso{"point",
                           [](Motor& m) {
                               m.Menu(ItemMenu::MNPunto);
                               m.Teclear("0,200");
                               m.Esc();
                           },
                           true},
                      Paso{"translation",
                           [](Motor& m) {
                               m.Menu(ItemMenu::MNTraslacion);
                               m.Pulsar(60, 10);
                               m.Soltar(150, 90);
                               m.Teclear("$0,$-40");
                           },
                           true},
                      Paso{"deletion",
                           [](Motor& m) {
                               m.Menu(ItemMenu::MNEliminar);
                               m.Pulsar(60, 10);
                               m.Soltar(150, 90);
                           },
                           true},
                      Paso{"clear_all", [](Motor& m) { m.Menu(ItemMenu::MNnetejar); }, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia
