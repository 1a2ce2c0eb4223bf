// Layout at several window sizes, and the mouse on the canvas through the window's own routing.

#include "ventana_banco.h"

#include "canvas/lienzo.h"
#include "shapes/numeros.h"

#include <QStatusBar>
#include <QWindow>

namespace trazalia {
namespace {

// QImage::pixel gives 0xAARRGGBB, so this is opaque red, expected at the column and the row
// through the origin.
constexpr std::uint32_t Rojo = 0xFFFF0000u;

// Runs the same layout checks for each window size listed below.
class Disposicion : public VentanaMain, public ::testing::WithParamInterface<QSize> {};

TEST_P(Disposicion, ElLienzoSigueALaVentanaYElLogYLaEntradaVanDebajo) {
    Mostrar(GetParam());
    ASSERT_EQ(ventana->size(), GetParam());
    const QRect lienzo = Lienzo()->geometry();
    const QRect log = Log()->geometry();
    const QRect consola = Consola()->geometry();

    // The log has a fixed height of 100. Canvas, log and console stack with no gap: QRect's bottom
    // is inclusive, so each top is the previous bottom + 1.
    EXPECT_EQ(log.height(), 100);
    EXPECT_EQ(log.top(), lienzo.bottom() + 1);
    EXPECT_EQ(consola.top(), log.bottom() + 1);
    EXPECT_GE(consola.height(), Consola()->sizeHint().height());
    EXPECT_EQ(consola.bottom(), ventana->centralWidget()->height() - 1);
    EXPECT_EQ(lienzo.width(), ventana->centralWidget()->width());
    EXPECT_EQ(lienzo.width(), ventana->width());
    // The canvas takes whatever the bars and the console leave of the window's height.
    EXPECT_EQ(ventana->centralWidget()->geometry().bottom() + 1,
              ventana->statusBar()->geometry().top());

    // The engine draws on a canvas of the widget's size, with the origin at its centre.
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), lienzo.width());
    EXPECT_EQ(motor().Vista().lienzo.Alto(), lienzo.height());
    // The origin is RedondearPar of half the canvas size; a 935 wide window passes 467.5.
    EXPECT_EQ(motor().OrigenMundo().X(), RedondearPar(lienzo.width() / 2.0));
    EXPECT_EQ(motor().OrigenMundo().Y(), RedondearPar(lienzo.height() / 2.0));
    const QImage pantalla = Lienzo()->grab().toImage();
    EXPECT_EQ(pantalla.pixel(motor().OrigenMundo().X(), 1), Rojo);
    EXPECT_EQ(pantalla.pixel(1, motor().OrigenMundo().Y()), Rojo);
}

INSTANTIATE_TEST_SUITE_P(Tamanyos, Disposicion,
                         ::testing::Values(QSize(935, 640), QSize(640, 480), QSize(1201, 873)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Before the window is shown, the engine already has a canvas of nonzero size and its origin; the
// window starts maximized with a title and an icon.
TEST_F(VentanaMain, ElMotorConoceElLienzoAntesDeMostrarseLaVentana) {
    ASSERT_FALSE(ventana->isVisible());
    EXPECT_GT(motor().Vista().lienzo.Ancho(), 0);
    EXPECT_GT(motor().Vista().lienzo.Alto(), 0);
    EXPECT_EQ(motor().OrigenMundo().X(), RedondearPar(motor().Vista().lienzo.Ancho() / 2.0));
    EXPECT_EQ(motor().OrigenMundo().Y(), RedondearPar(motor().Vista().lienzo.Alto() / 2.0));
    EXPECT_TRUE(ventana->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(ventana->windowTitle(), "Trazalia");
    EXPECT_FALSE(ventana->windowIcon().isNull());
}

TEST_F(VentanaMain, UnLienzoVacioYDeVuelta) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("10,20");
    // Smaller than the bars and the console: nothing is left for the canvas.
    ventana->resize(300, 120);
    Procesar();
    EXPECT_EQ(Lienzo()->height(), 0);
    EXPECT_EQ(motor().Vista().lienzo.Alto(), 0);
    (void)ventana->grab();
    ventana->showMinimized();
    Procesar();
    ventana->showNormal();
    ventana->resize(800, 600);
    Procesar();
    EXPECT_EQ(motor().Vista().lienzo.Alto(), Lienzo()->height());
    EXPECT_EQ(motor().OrigenMundo().Y(), RedondearPar(Lienzo()->height() / 2.0));
    // The point at 10,20 lands at origin x + 10 and origin y − 20, because screen y grows
    // downward.
    EXPECT_EQ(Lienzo()->grab().toImage().pixel(motor().OrigenMundo().X() + 10,
                                               motor().OrigenMundo().Y() - 20),
              0xFFFFFFFFu);
}

//! Mouse events as the platform delivers them to the window, so Qt picks the receiver itself.
class RatonEnVentana : public VentanaMain {
protected:
    // EnVentana maps a canvas pixel into window coordinates. Pixel turns world coordinates into a
    // canvas pixel by flipping y: with the origin at 400,300, the point -12,40 gives 388,260.
    QPoint EnVentana(QPoint enLienzo) { return Lienzo()->mapTo(ventana.get(), enLienzo); }
    QPoint Pixel(int x, int y) {
        return {motor().OrigenMundo().X() + x, motor().OrigenMundo().Y() - y};
    }
    // Events go to the QWindow rather than to a widget, so Qt chooses the receiver from the
    // position.
    QWindow* W() { return ventana->windowHandle(); }
};

TEST_F(RatonEnVentana, PulsarMoverYSoltarLleganAlMotor) {
    Mostrar();
    Accion("MNPunto")->trigger();
    QTest::mouseMove(W(), EnVentana(Pixel(-12, 40)));
    Procesar();
    // Panel 2 shows the world coordinates under the mouse.
    EXPECT_EQ(Panel(2), "( -12 , 40 )");
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(Pixel(-12, 40)));
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(Pixel(-12, 40)));
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosXi, -12);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosYi, 40);
    EXPECT_EQ(Lienzo()->grab().toImage().pixel(Pixel(-12, 40)), 0xFFFFFFFFu);
    EXPECT_EQ(Panel(1), "");
}

TEST_F(RatonEnVentana, LineaEncadenadaYCircunferenciaConElRaton) {
    Mostrar();
    Accion("MNLinia")->trigger();
    // Three clicks make two chained lines, 0,0–50,0 and 50,0–50,50.
    for (QPoint p : {Pixel(0, 0), Pixel(50, 0), Pixel(50, 50)})
        QTest::mouseClick(W(), Qt::LeftButton, {}, EnVentana(p));
    ASSERT_EQ(motor().ListaFiguras.Count(), 2);
    EXPECT_EQ(motor().ListaFiguras.Item(2)->FiguraPosXi, 50);
    EXPECT_EQ(motor().ListaFiguras.Item(2)->FiguraPosYf, 50);
    Accion("MNCircumferencia")->trigger();
    QTest::mouseClick(W(), Qt::LeftButton, {}, EnVentana(Pixel(-100, -50)));
    // The second click is 30 to the right of the centre, hence radius 30.
    QTest::mouseClick(W(), Qt::LeftButton, {}, EnVentana(Pixel(-70, -50)));
    ASSERT_EQ(motor().ListaFiguras.Count(), 3);
    EXPECT_EQ(motor().ListaFiguras.Item(3)->FiguraRadio, 30);
    EXPECT_EQ(Lienzo()->grab().toImage().pixel(Pixel(-70, -50)), 0xFFFFFFFFu);
}

struct Fuera {
    const char* nombre;
    // A plain function pointer, so each row's captureless lambda fits.
    QPoint (*lugar)(Main&); // in window coordinates
};

class SueltaFuera : public RatonEnVentana, public ::testing::WithParamInterface<Fuera> {};

// Two points are drawn, then Eliminar. The press on the canvas gives state 51, and the release
// outside the canvas must still finish the step, deleting both points.
TEST_P(SueltaFuera, SoltarFueraDelLienzoTambienCierraLaVentana) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("10,-10");
    Teclear("20,-20");
    Accion("MNEliminar")->trigger();
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(Pixel(0, 0)));
    ASSERT_EQ(Estado(), 51);
    const QPoint fuera = GetParam().lugar(*ventana);
    // Ensures that the release point really lies outside the canvas, checked in the canvas
    // parent's coordinates.
    ASSERT_FALSE(
        Lienzo()->geometry().contains(Lienzo()->parentWidget()->mapFrom(ventana.get(), fuera)));
    QTest::mouseRelease(W(), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Veces("(2) figura(s) eliminadas"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lugares, SueltaFuera,
    ::testing::Values(Fuera{"SobreElLog",
                            [](Main& v) {
                                // The log is found by its object name; the point is 10 px in from
                                // its right edge, at half its height.
                                QWidget* log = v.findChild<QWidget*>("TxtConOut");
                                return log->mapTo(&v, QPoint(log->width() - 10, log->height() / 2));
                            }},
                      Fuera{"MasAllaDeLaVentana",
                            [](Main& v) { return QPoint(v.width() + 40, v.height() + 40); }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VentanaMain, PanelesDeLaBarraDeEstado) {
    Mostrar();
    QLabel* panel1 = Hijo<QLabel>("Panel1");
    QLabel* panel2 = Hijo<QLabel>("Panel2");
    EXPECT_EQ(ventana->statusBar()->objectName(), "StatBar");
    // Panel 2 has a fixed width of 96 and panel 1 takes the rest.
    EXPECT_EQ(panel2->width(), 96);
    EXPECT_GT(panel1->width(), panel2->width());
    EXPECT_EQ(panel1->text(), "");
    EXPECT_EQ(panel2->text(), "");
    // Panel 1 takes what panel 2 leaves, and keeps its least width in a narrow window.
    ventana->resize(150, 400);
    Procesar();
    EXPECT_GE(panel1->width(), 96);
    EXPECT_EQ(panel2->width(), 96);
}

} // namespace
} // namespace trazalia
