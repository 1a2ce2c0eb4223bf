// A drawing at the edges of the 16-bit field range: it draws, selects, refuses the
// transformations that would overflow, and saves and loads back unchanged.
#include "apoyo/formas.h"
#include "files/archivo_tzl.h"
#include "motor_banco.h"

#include <cstdio>
#include <filesystem>

namespace trazalia {
namespace {

// The fixture's four shapes sit at the 16-bit limits: a point, a line across the whole range, a
// circle with the largest radius, and a circle with the most negative radius. They are copied by
// value after Redibujar so that later checks can compare against them.
class Bordes : public MotorTest {
protected:
    Bordes() {
        m.AnadirFigura(NuevaFigura("p", -32768, 32767, 0, 0, 0));
        m.AnadirFigura(NuevaFigura("l", -32768, -32768, 32767, 32767, 0));
        m.AnadirFigura(NuevaFigura("c", 32767, -32768, 0, 0, 32767));
        m.AnadirFigura(NuevaFigura("c", 0, 0, 0, 0, -32768));
        m.Redibujar();
        for (const FiguraPtr& f : m.ListaFiguras)
            original.push_back(*f);
    }

    //! A window far beyond the canvas on every side, which holds every shape.
    void SeleccionarTodo(ItemMenu comando) {
        // The window corners lie beyond the 16-bit range on purpose, so the selection must accept
        // them and still catch every shape.
        m.Menu(comando);
        m.Pulsar(-40000, -80000);
        m.Soltar(80000, 80000);
    }

    // ListaFiguras is 1-based. Each shape's colour is overwritten with white before the
    // comparison, so only the rest of the shape is checked against the snapshot.
    void SinCambios() {
        for (int i = 1; i <= m.ListaFiguras.Count(); ++i) {
            Figura f = *m.ListaFiguras.Item(i);
            f.FiguraColor = ColorBlanco;
            EXPECT_EQ(f, original[static_cast<std::size_t>(i - 1)]) << "shape " << i;
        }
    }

    std::vector<Figura> original;
};

// The origin maps to (400, 300), and the diagonal line passes through it.
TEST_F(Bordes, Draws) {
    // The diagonal line crosses the origin; far parts are clipped away.
    EXPECT_EQ(m.Vista().lienzo.Pixel(400, 300), Lienzo::PixelDeColor(ColorBlanco));
    EXPECT_EQ(m.Vista().lienzo.Pixel(401, 299), Lienzo::PixelDeColor(ColorBlanco));
}

// For each case, all four shapes are selected and every line but the last is typed. The last line
// must then be refused with the range message, the prompt repeated, and the state and selection
// left as they were.
TEST_F(Bordes, SelectsAndRefusesEveryOverflow) {
    struct Caso {
        ItemMenu comando;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {ItemMenu::MNTraslacion, {"$1,$1"}}, {ItemMenu::MNTraslacion, {"$-1,$-1"}},
        {ItemMenu::MNEscalar, {"100,100"}},  {ItemMenu::MNSimetria, {"X"}},
        {ItemMenu::MNSimetria, {"XY"}},      {ItemMenu::MNSimetria, {"1,1"}},
        {ItemMenu::MNRotar, {"0,0", "90"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas.back());
        SeleccionarTodo(c.comando);
        ASSERT_EQ(Ultima().rfind("Introduzca", 0), 0u) << Ultima();
        ASSERT_EQ(m.Seleccion.Count(), 4);
        // Captures the state after the leading lines, because the refused final line must leave
        // the command there.
        const EstadoComando esperando = [&] {
            for (std::size_t i = 0; i + 1 < c.lineas.size(); ++i)
                m.Teclear(c.lineas[i]);
            return m.Estado;
        }();
        const std::string prompt = Ultima();
        m.Teclear(c.lineas.back());
        EXPECT_EQ(UltimasDos(), (std::vector<std::string>{"Valores fuera de rango", prompt}));
        EXPECT_EQ(m.Estado, esperando);
        EXPECT_EQ(m.Seleccion.Count(), 4);
        SinCambios();
        Invariantes();
        m.Esc();
    }
}

// The press pair below moves the selected shape by -1 in x, which takes a point already at -32768
// out of range.
TEST_F(Bordes, ModifyByMouseRefusesTheOverflow) {
    m.Menu(ItemMenu::MNModificar);
    m.Pulsar(-40000, -80000);
    m.Soltar(80000, 80000);
    ASSERT_EQ(m.Seleccion.Count(), 1);
    m.Pulsar(400, 300);
    m.Pulsar(399, 300); // moves the point at x -32768 one to the left
    EXPECT_EQ(Ultima(), "Valores fuera de rango");
    SinCambios();
    Invariantes();
}

TEST_F(Bordes, SavesAndLoadsBackUnchanged) {
    const std::string ruta =
        (std::filesystem::temp_directory_path() / "trazalia-bordes-test.tzl").string();
    // The file is removed before the load is asserted, so it is deleted even if loading fails. The
    // loaded shapes are compared with colour included.
    ASSERT_TRUE(Guardar(m.ListaFiguras, ruta));
    const LecturaDibujo leido = Cargar(ruta);
    std::remove(ruta.c_str());
    ASSERT_TRUE(leido);
    const figuras dibujo = leido.dibujo.Figuras();
    ASSERT_EQ(dibujo.Count(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(*dibujo.Item(i), original[i - 1]);
}

} // namespace
} // namespace trazalia
