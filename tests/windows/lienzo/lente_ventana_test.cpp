// The pixel lens in the window: the Ver menu and its keys, the mouse through the lens, the
// picture it paints, scrolling and resizing.

#include "windows/ventana_banco.h"

#include "canvas/lienzo.h"
#include "canvas/redibujo.h"
#include "windows/lienzo/panellienzo.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>

#include <vector>

namespace trazalia {
namespace {

// Colours compared against pixels of the grabbed panel; Fondo is the canvas's own background
// value, so an unpainted square matches it exactly.
constexpr QRgb Fondo = Lienzo::PixelFondo;
constexpr QRgb Rojo = 0xFFFF0000u;
constexpr QRgb Blanco = 0xFFFFFFFFu;

// Fixture that reaches the canvas panel's lens and converts between world points, canvas pixels
// and panel positions; tests drive the window through menu actions, QTest input on the native
// window, synthetic events sent straight to the panel, and the panel's grabbed image.
class Lupa : public VentanaMain {
protected:
    //! Shown, with a canvas of even sides, so that the readout and a press agree exactly.
    void MostrarPar() {
        Mostrar({936, 640});
        // An odd canvas height is met by growing the window by one pixel, on the expectation that
        // the extra row reaches the canvas; the two asserts below confirm it before any test
        // relies on it.
        if (Lienzo()->height() % 2 != 0) {
            ventana->resize(936, 641);
            Procesar();
        }
        ASSERT_EQ(Lienzo()->width() % 2, 0);
        ASSERT_EQ(Lienzo()->height() % 2, 0);
    }

    // The panel is found by object name, so each helper below looks it up afresh rather than
    // holding a pointer.
    PanelLienzo* Vista() { return Hijo<PanelLienzo>("Lienzo"); }
    const Lente& L() { return Vista()->lente(); }
    QWindow* W() { return ventana->windowHandle(); }
    // QTest mouse functions on W() take window coordinates, while the lens works in panel
    // coordinates; this maps one to the other.
    QPoint EnVentana(QPoint enPanel) { return Lienzo()->mapTo(ventana.get(), enPanel); }
    //! The canvas pixel of a world point.
    QPoint Pixel(int x, int y) {
        // World y grows upwards and canvas rows grow downwards, hence the subtraction; with an
        // origin at (400, 300), world (37, -21) is canvas pixel (437, 321).
        return {motor().OrigenMundo().X() + x, motor().OrigenMundo().Y() - y};
    }
    //! Where the square of a canvas pixel starts in the panel.
    QPoint Cuadro(QPoint pixel) {
        // VistaX and VistaY give where a pixel's magnified square begins in the panel; at 16x
        // scrolled to x = 6000, pixel 376 begins at 376 * 16 - 6000 = 16.
        return {static_cast<int>(L().VistaX(pixel.x())), static_cast<int>(L().VistaY(pixel.y()))};
    }
    //! Magnified, with the square of canvas pixel `pixel` starting at `enPanel`.
    void Enfocar(int aumento, QPoint pixel, QPoint enPanel = {200, 120}) {
        Vista()->Ampliar(aumento);
        // Scrolling to pixel * aumento - enPanel puts the pixel's square at enPanel; at 16x, pixel
        // (437, 321) at (200, 120) needs a scroll of (6792, 5016).
        Vista()->Desplazar(pixel.x() * aumento - enPanel.x(), pixel.y() * aumento - enPanel.y());
        // Fails when the scroll was clamped, for instance when the pixel is too near the canvas
        // edge to land at enPanel.
        ASSERT_EQ(Cuadro(pixel), enPanel);
        Procesar();
    }

    void Rueda(QPointF donde, QPoint angulo, Qt::KeyboardModifiers teclas) {
        // Only the angle delta is set, in eighths of a degree, so 120 is one standard notch; the
        // event goes to the panel directly and needs no real pointer position.
        QWheelEvent rueda(donde, Lienzo()->mapToGlobal(donde), QPoint(), angulo, Qt::NoButton,
                          teclas, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Lienzo(), &rueda);
    }

    void Raton(QEvent::Type tipo, QPointF donde, Qt::MouseButton boton, Qt::MouseButtons botones) {
        // Unlike QTest, whose positions are whole QPoints, a hand-built event keeps fractional
        // positions such as 12.25.
        QMouseEvent evento(tipo, donde, Lienzo()->mapToGlobal(donde), boton, botones, {});
        QApplication::sendEvent(Lienzo(), &evento);
    }

    // Indices into this image are panel coordinates, the same ones the lens maps.
    QImage Pantalla() { return Lienzo()->grab().toImage(); }
};

// ---- The menu and its keys

TEST_F(Lupa, LasTeclasCambianElAumentoDesdeCualquierSitioYLaBarraLoDice) {
    Mostrar();
    EXPECT_EQ(Panel(3), "100 %");
    for (QWidget* donde :
         {static_cast<QWidget*>(Consola()), Lienzo(), static_cast<QWidget*>(Log())}) {
        SCOPED_TRACE(donde->objectName().toStdString());
        donde->setFocus();
        // Ctrl+= and Ctrl++ both step up one magnification, Ctrl+- steps down and Ctrl+0 returns
        // to 1x; Panel(3) shows the magnification as a percentage.
        QTest::keyClick(donde, Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(Panel(3), "200 %");
        QTest::keyClick(donde, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(Panel(3), "400 %");
        QTest::keyClick(donde, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(Panel(3), "200 %");
        QTest::keyClick(donde, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(Panel(3), "100 %");
        EXPECT_EQ(L().Aumento(), 1);
    }
    // Nothing is typed into the console by them.
    EXPECT_EQ(Consola()->text(), "");
}

// Eight steps each way: six reach 6400 % from 100 %, and the two extra steps leave it there, as at
// the bottom.
TEST_F(Lupa, LosMenusRecorrenLosAumentosYParanEnLosExtremos) {
    Mostrar();
    QStringList vistos;
    for (int i = 0; i < 8; ++i) {
        Accion("MNAcercar")->trigger();
        vistos << Panel(3);
    }
    for (int i = 0; i < 8; ++i) {
        Accion("MNAlejar")->trigger();
        vistos << Panel(3);
    }
    EXPECT_EQ(vistos.join(QLatin1Char('|')), "200 %|400 %|800 %|1600 %|3200 %|6400 %|6400 %|6400 %|"
                                             "3200 %|1600 %|800 %|400 %|200 %|100 %|100 %|100 %");
    Accion("MNAcercar")->trigger();
    Accion("MNAcercar")->trigger();
    // After two steps up, MNTamanoReal returns to 1x in one go.
    Accion("MNTamanoReal")->trigger();
    EXPECT_EQ(Panel(3), "100 %");
}

TEST_F(Lupa, UnAumentoConTeclaActualizaLaLecturaBajoElPunteroQuieto) {
    MostrarPar();
    // The pointer rests over the panel; nothing moves it while the view zooms about the centre.
    const QPoint enPanel(100, 80);
    QCursor::setPos(Lienzo()->mapToGlobal(enPanel));
    // The attribute is set by hand because no real pointer enters the panel; the panel is expected
    // to consult it together with QCursor::pos to refresh the readout after a zoom.
    Lienzo()->setAttribute(Qt::WA_UnderMouse, true);
    ASSERT_EQ(Lienzo()->mapFromGlobal(QCursor::pos()), enPanel);
    for (const char* item : {"MNAcercar", "MNAcercar", "MNAlejar", "MNTamanoReal"}) {
        SCOPED_TRACE(item);
        Accion(item)->trigger();
        // After each zoom the readout must name the canvas pixel now under the unmoved pointer,
        // which changes with the magnification even though the pointer has not moved.
        EXPECT_EQ(Panel(2).toStdString(),
                  TextoPosicion(L().LienzoX(enPanel.x()), L().LienzoY(enPanel.y()),
                                motor().OrigenMundo()));
    }
    // A pointer outside the panel leaves the readout as it was.
    Lienzo()->setAttribute(Qt::WA_UnderMouse, false);
    const QString antes = Panel(2);
    Accion("MNAcercar")->trigger();
    EXPECT_EQ(Panel(2), antes);
}

TEST_F(Lupa, LaLupaNoTocaElMotor) {
    Mostrar();
    Accion("MNCircumferencia")->trigger();
    Teclear("10,20");
    // State 31 is the one the circle command reaches once its centre is typed; it must survive
    // every zoom and grid action below.
    ASSERT_EQ(Estado(), 31);
    const std::string log = motor().Vista().consola.Texto();
    const QString estado = Panel(1);
    const int ancho = motor().Vista().lienzo.Ancho(), alto = motor().Vista().lienzo.Alto();
    const auto origenAntes = motor().OrigenMundo();
    const std::vector<std::uint32_t> antes(motor().Vista().lienzo.Pixeles().begin(),
                                           motor().Vista().lienzo.Pixeles().end());
    // MNCuadricula is triggered twice so that the grid ends as it began.
    for (const char* item : {"MNAcercar", "MNAcercar", "MNAcercar", "MNAcercar", "MNCuadricula",
                             "MNCuadricula", "MNAlejar", "MNTamanoReal", "MNAcercar"}) {
        Accion(item)->trigger();
        Procesar();
        SCOPED_TRACE(item);
        // The canvas keeps its size, its origin and its pixels; the command goes on.
        EXPECT_EQ(motor().Vista().lienzo.Ancho(), ancho);
        EXPECT_EQ(motor().Vista().lienzo.Alto(), alto);
        EXPECT_EQ(motor().OrigenMundo().X(), origenAntes.X());
        EXPECT_EQ(motor().OrigenMundo().Y(), origenAntes.Y());
        EXPECT_EQ(Estado(), 31);
        EXPECT_EQ(motor().Vista().consola.Texto(), log);
        EXPECT_EQ(Panel(1), estado);
    }
    // Sizes were already checked equal, so comparing from the saved copy's range covers every
    // pixel.
    EXPECT_TRUE(std::equal(antes.begin(), antes.end(), motor().Vista().lienzo.Pixeles().begin()));
    EXPECT_EQ(Lienzo()->width(), ancho);
}

// ---- The mouse through the lens

struct Toque {
    int aumento;
    int desplX, desplY;
    QPoint enPanel;
    // The canvas point the engine must receive for a press at enPanel.
    QPointF lienzo;
};

class TablaRaton : public Lupa, public ::testing::WithParamInterface<Toque> {};

TEST_P(TablaRaton, LasPulsacionesLleganAlMotorComoElPixelBajoElPuntero) {
    const Toque& t = GetParam();
    Mostrar({936, 640});
    Vista()->Ampliar(t.aumento);
    Vista()->Desplazar(t.desplX, t.desplY);
    ASSERT_EQ(L().DesplX(), t.desplX);
    ASSERT_EQ(L().DesplY(), t.desplY);
    QSignalSpy pulsados(Vista(), &PanelLienzo::pulsado);
    QSignalSpy soltados(Vista(), &PanelLienzo::soltado);
    QSignalSpy movidos(Vista(), &PanelLienzo::movido);
    // From elsewhere: a move to where the pointer already is never arrives.
    QTest::mouseMove(W(), EnVentana(t.enPanel + QPoint(1, 1)));
    QTest::mouseMove(W(), EnVentana(t.enPanel));
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(t.enPanel));
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(t.enPanel));
    ASSERT_EQ(pulsados.size(), 1);
    ASSERT_EQ(soltados.size(), 1);
    // Both moves may emit movido, so only the last signal must carry the pixel under the press.
    ASSERT_GE(movidos.size(), 1);
    EXPECT_EQ(pulsados[0][0].toPointF(), t.lienzo);
    EXPECT_EQ(soltados[0][0].toPointF(), t.lienzo);
    EXPECT_EQ(movidos.back()[0].toPointF(), t.lienzo);
}

// Each expected pixel is (scroll + panel position) / magnification rounded down; at 4x scrolled to
// (1000, 600), (3, 3) gives 250.75, hence 250, and (4, 4) gives 251; at 64x, (29064, 12127) / 64
// gives (454, 189).
INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaRaton,
    ::testing::Values(
        Toque{1, 0, 0, {0, 0}, {0, 0}}, Toque{1, 0, 0, {317, 201}, {317, 201}},
        Toque{2, 0, 0, {317, 201}, {158, 100}}, Toque{2, 35, 17, {317, 201}, {176, 109}},
        Toque{4, 1000, 600, {0, 0}, {250, 150}}, Toque{4, 1000, 600, {3, 3}, {250, 150}},
        Toque{4, 1000, 600, {4, 4}, {251, 151}}, Toque{8, 3001, 1203, {7, 5}, {376, 151}},
        Toque{16, 7000, 3000, {100, 50}, {443, 190}}, Toque{16, 7000, 3000, {8, 7}, {438, 187}},
        Toque{16, 7000, 3000, {7, 8}, {437, 188}}, Toque{32, 14000, 6000, {500, 300}, {453, 196}},
        Toque{64, 29000, 12000, {63, 0}, {454, 187}},
        Toque{64, 29000, 12000, {64, 127}, {454, 189}}),
    [](const auto& info) { return "Caso" + std::to_string(info.index); });

TEST_F(Lupa, A1xLasPosicionesFraccionariasPasanSinCambio) {
    Mostrar();
    QSignalSpy pulsados(Vista(), &PanelLienzo::pulsado);
    // At 1x the position reaches the engine untouched, fraction and all.
    Raton(QEvent::MouseButtonPress, {12.25, 40.75}, Qt::LeftButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, {12.25, 40.75}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(pulsados.size(), 1);
    EXPECT_EQ(pulsados[0][0].toPointF(), QPointF(12.25, 40.75));
    // Magnified, the same fractional position is the whole pixel under it.
    Vista()->Ampliar(4);
    Vista()->Desplazar(0, 0);
    Raton(QEvent::MouseButtonPress, {12.25, 40.75}, Qt::LeftButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, {12.25, 40.75}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(pulsados.size(), 2);
    // At 4x unscrolled, 12.25 / 4 = 3.06 and 40.75 / 4 = 10.19, both rounded down to the pixel.
    EXPECT_EQ(pulsados[1][0].toPointF(), QPointF(3, 10));
}

TEST_F(Lupa, UnClicA16xEnElCuadroDeUnPuntoCreaEseMismoPunto) {
    MostrarPar();
    Accion("MNPunto")->trigger();
    Enfocar(16, Pixel(37, -21));
    // Any screen pixel of the square is the same canvas pixel: first, middle, last.
    const QPoint cuadro = Cuadro(Pixel(37, -21));
    // Offsets 0, 8 and 15 are the first, a middle and the last screen pixel of a 16-pixel square.
    for (QPoint dentro : {QPoint(0, 0), QPoint(8, 7), QPoint(15, 15)}) {
        const QPoint p = EnVentana(cuadro + dentro);
        QTest::mouseMove(W(), p);
        Procesar();
        EXPECT_EQ(Panel(2), "( 37 , -21 )");
        QTest::mouseClick(W(), Qt::LeftButton, {}, p);
    }
    // Three clicks make three points, and the figure list is indexed from 1.
    ASSERT_EQ(motor().ListaFiguras.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(motor().ListaFiguras.Item(i)->FiguraPosXi, 37);
        EXPECT_EQ(motor().ListaFiguras.Item(i)->FiguraPosYi, -21);
    }
    // One screen pixel further is the neighbouring canvas pixel.
    QTest::mouseMove(W(), EnVentana(cuadro + QPoint(16, -1)));
    Procesar();
    EXPECT_EQ(Panel(2), "( 38 , -20 )");
    // The point's centre pixel is white on the screen, in the middle of its square.
    EXPECT_EQ(Pantalla().pixel(cuadro + QPoint(8, 8)), Blanco);
}

TEST_F(Lupa, UnArrastreQueSaleDelPanelAcabaDondeLaLupaLoLleva) {
    MostrarPar();
    Enfocar(16, Pixel(0, 0), {300, 100});
    // The release over the log lies below the view: at 16x it is several canvas rows down.
    QWidget* log = Log();
    // The middle of the log widget, in window coordinates, is where the drag is released.
    const QPoint fuera = log->mapTo(ventana.get(), QPoint(log->width() / 2, log->height() / 2));
    const QPoint enPanel = Lienzo()->mapFrom(ventana.get(), fuera);
    ASSERT_GT(enPanel.y(), L().AltoVista());
    const int xFin = static_cast<int>(L().LienzoX(enPanel.x())) - motor().OrigenMundo().X();
    const int yFin = motor().OrigenMundo().Y() - static_cast<int>(L().LienzoY(enPanel.y()));
    ASSERT_GT(xFin, 5);
    ASSERT_LT(yFin, -5);
    // Just inside the far corner, out of sight below the view; and on its edge, outside.
    ASSERT_GE(L().VistaY(motor().OrigenMundo().Y() - (yFin + 1)), L().AltoVista());
    Accion("MNPunto")->trigger();
    // The rectangle from world (0, 0) to (xFin, yFin) holds (xFin - 1, yFin + 1) and (1, -1),
    // while the point at x = xFin lies on its edge and is the one left.
    Teclear(QStringLiteral("%1,%2").arg(xFin - 1).arg(yFin + 1));
    Teclear(QStringLiteral("%1,%2").arg(xFin).arg(yFin + 1));
    Teclear("1,-1");
    Accion("MNEliminar")->trigger();
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(Cuadro(Pixel(0, 0)) + QPoint(3, 3)));
    // State 51 shows the delete command took the press as the first corner of its rectangle.
    ASSERT_EQ(Estado(), 51);
    QTest::mouseRelease(W(), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(Veces("(2) figura(s) eliminadas"), 1);
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraPosXi, xFin);
}

TEST_F(Lupa, ElArrastreConElBotonCentralMueveLaVistaYNoLlegaAlMotor) {
    Mostrar();
    Enfocar(8, Pixel(0, 0));
    QSignalSpy pulsados(Vista(), &PanelLienzo::pulsado);
    QSignalSpy soltados(Vista(), &PanelLienzo::soltado);
    const int x = L().DesplX(), y = L().DesplY();
    // The view follows the hand: from (300, 200) to (250, 240) the pointer moves (-50, +40), so
    // the scroll changes by (+50, -40).
    Raton(QEvent::MouseButtonPress, {300, 200}, Qt::MiddleButton, Qt::MiddleButton);
    Raton(QEvent::MouseMove, {260, 230}, Qt::NoButton, Qt::MiddleButton);
    // A left press during the drag belongs to the drag, and so does its release.
    Raton(QEvent::MouseButtonPress, {260, 230}, Qt::LeftButton, Qt::MiddleButton | Qt::LeftButton);
    Raton(QEvent::MouseMove, {250, 240}, Qt::NoButton, Qt::MiddleButton | Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, {250, 240}, Qt::MiddleButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, {250, 240}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(L().DesplX(), x + 50);
    EXPECT_EQ(L().DesplY(), y - 40);
    // The scroll bars take the new offsets too, so the lens and the bars stay in step.
    EXPECT_EQ(Hijo<QScrollBar>("BarraLienzoH")->value(), x + 50);
    EXPECT_EQ(Hijo<QScrollBar>("BarraLienzoV")->value(), y - 40);
    EXPECT_EQ(pulsados.size(), 0);
    EXPECT_EQ(soltados.size(), 0);
    // At 1x there is nothing to move: the middle button is a press as ever.
    Vista()->TamanoReal();
    Raton(QEvent::MouseButtonPress, {300, 200}, Qt::MiddleButton, Qt::MiddleButton);
    Raton(QEvent::MouseButtonRelease, {300, 200}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(pulsados.size(), 1);
    EXPECT_EQ(soltados.size(), 1);
}

// ---- The wheel and the scroll bars

TEST_F(Lupa, CtrlRuedaAmpliaConservandoElPixelBajoElPuntero) {
    MostrarPar();
    const QPointF puntero(301, 187);
    const QPointF antes(L().LienzoX(puntero.x()), L().LienzoY(puntero.y()));
    QStringList vistos;
    for (int i = 0; i < 6; ++i) {
        // With Ctrl, a positive notch steps up one magnification; on an even-sided canvas the
        // pixel under the pointer stays exactly the same.
        Rueda(puntero, {0, 120}, Qt::ControlModifier);
        vistos << Panel(3);
        EXPECT_EQ(QPointF(L().LienzoX(puntero.x()), L().LienzoY(puntero.y())), antes);
    }
    EXPECT_EQ(vistos.join(QLatin1Char('|')), "200 %|400 %|800 %|1600 %|3200 %|6400 %");
    // The readout names the world point of that pixel.
    EXPECT_EQ(Panel(2), QStringLiteral("( %1 , %2 )")
                            .arg(antes.x() - motor().OrigenMundo().X())
                            .arg(motor().OrigenMundo().Y() - antes.y()));
    // Half notches add up to one step.
    Rueda(puntero, {0, -60}, Qt::ControlModifier);
    EXPECT_EQ(Panel(3), "6400 %");
    Rueda(puntero, {0, -60}, Qt::ControlModifier);
    EXPECT_EQ(Panel(3), "3200 %");
    EXPECT_EQ(QPointF(L().LienzoX(puntero.x()), L().LienzoY(puntero.y())), antes);
}

TEST_F(Lupa, LaRuedaDesplazaAbajoYConMayusculasALoAncho) {
    Mostrar();
    QSignalSpy movidos(Vista(), &PanelLienzo::movido);
    // At 1x there is nothing to scroll.
    Rueda({100, 100}, {0, -120}, {});
    EXPECT_EQ(L().DesplY(), 0);
    EXPECT_EQ(movidos.size(), 0);
    Enfocar(8, Pixel(0, 0));
    const int x = L().DesplX(), y = L().DesplY();
    // A negative vertical notch scrolls down, raising DesplY; with Shift the same notch scrolls
    // sideways instead.
    Rueda({100, 100}, {0, -120}, {});
    EXPECT_EQ(L().DesplX(), x);
    EXPECT_GT(L().DesplY(), y);
    const int y2 = L().DesplY();
    Rueda({100, 100}, {0, -120}, Qt::ShiftModifier);
    EXPECT_GT(L().DesplX(), x);
    EXPECT_EQ(L().DesplY(), y2);
    EXPECT_EQ(Hijo<QScrollBar>("BarraLienzoV")->value(), y2);
    // The readout follows the pixel that came under the pointer.
    ASSERT_EQ(movidos.size(), 2);
    EXPECT_EQ(movidos.back()[0].toPointF(), QPointF(L().LienzoX(100), L().LienzoY(100)));
    // The scroll bar moves the view too.
    Hijo<QScrollBar>("BarraLienzoH")->setValue(123);
    EXPECT_EQ(L().DesplX(), 123);
}

TEST_F(Lupa, LasBarrasSoloConAumentoYElLienzoConservaElTamanoDelPanel) {
    Mostrar();
    QScrollBar* h = Hijo<QScrollBar>("BarraLienzoH");
    QScrollBar* v = Hijo<QScrollBar>("BarraLienzoV");
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(v->isVisible());
    Vista()->Ampliar(2);
    Procesar();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    // Both bars sit inside the panel on its bottom and right edges, so the canvas keeps the
    // panel's full size and the magnified view is the part not covered by them.
    EXPECT_EQ(h->geometry().bottom(), Lienzo()->height() - 1);
    EXPECT_EQ(v->geometry().right(), Lienzo()->width() - 1);
    EXPECT_EQ(h->maximum(), L().MaxDesplX());
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), Lienzo()->width());
    EXPECT_EQ(motor().Vista().lienzo.Alto(), Lienzo()->height());
    Vista()->TamanoReal();
    Procesar();
    EXPECT_FALSE(h->isVisible());
}

TEST_F(Lupa, RedimensionarConservaElPuntoDelMundoEnElCentro) {
    MostrarPar();
    Accion("MNPunto")->trigger();
    Teclear("37,-21");
    Vista()->Ampliar(16);
    const QPoint pixel = Pixel(37, -21);
    // The extra 8 is half a 16-pixel square, so the middle of the point's square lands at the
    // centre of the view.
    Vista()->Desplazar(pixel.x() * 16 + 8 - L().AnchoVista() / 2,
                       pixel.y() * 16 + 8 - L().AltoVista() / 2);
    const auto mundoEnCentro = [&] {
        // CentroX and CentroY are fractional canvas positions; rounding down gives the canvas
        // pixel, then the world point.
        return QPointF(std::floor(L().CentroX()) - motor().OrigenMundo().X(),
                       motor().OrigenMundo().Y() - std::floor(L().CentroY()));
    };
    ASSERT_EQ(mundoEnCentro(), QPointF(37, -21));
    // An odd size is tried, and the last size restores the starting one.
    for (QSize tamanyo : {QSize(700, 500), QSize(1201, 873), QSize(936, 640)}) {
        ventana->resize(tamanyo);
        Procesar();
        SCOPED_TRACE(tamanyo.width());
        ASSERT_EQ(motor().Vista().lienzo.Ancho(), Lienzo()->width());
        EXPECT_EQ(mundoEnCentro(), QPointF(37, -21));
        EXPECT_EQ(L().Aumento(), 16);
        const QPoint centro(L().AnchoVista() / 2, L().AltoVista() / 2);
        // The point's centre pixel is white, so the screen centre must show it after every resize.
        EXPECT_EQ(Pantalla().pixel(centro), Blanco);
    }
}

// ---- The picture

TEST_F(Lupa, CadaCuadroMuestraSuPixelYLaRejillaApareceDesde8x) {
    MostrarPar();
    Accion("MNCircumferencia")->trigger();
    Teclear("0,0");
    Teclear("10");
    for (int m : {1, 2, 4, 8, 16, 32, 64}) {
        SCOPED_TRACE(m);
        if (m == 1)
            Vista()->TamanoReal();
        else
            Enfocar(m, Pixel(-12, 12), {40, 24});
        const QImage pantalla = Pantalla();
        const Lente& lente = L();
        const trazalia::Lienzo& lienzo = motor().Vista().lienzo;
        const bool rejilla = m >= 8;
        int bordes = 0, rayas = 0, distintos = 0;
        for (int y = 0; y < lente.AltoVista(); ++y) {
            for (int x = 0; x < lente.AnchoVista(); ++x) {
                const int px = static_cast<int>(lente.LienzoX(x));
                const int py = static_cast<int>(lente.LienzoY(y));
                const QRgb pixel = lienzo.Pixel(px, py);
                // A screen pixel is on the grid when its magnified coordinate (panel position plus
                // scroll) is a multiple of m, which is the first column and first row of each
                // square; at 8x scrolled by 3, panel x = 5 gives 8 and lies on the grid.
                const bool borde = (x + lente.DesplX()) % m == 0 || (y + lente.DesplY()) % m == 0;
                if (rejilla && borde) {
                    ++bordes;
                    rayas += pantalla.pixel(x, y) != pixel;
                } else {
                    distintos += pantalla.pixel(x, y) != pixel;
                }
            }
        }
        // Nearest neighbour, never smoothed: away from the grid every screen pixel is its
        // canvas pixel; on the grid lines none is.
        EXPECT_EQ(distintos, 0);
        // Every grid pixel must differ from its canvas pixel, and below 8x no grid pixel may
        // appear at all.
        EXPECT_EQ(rayas, bordes);
        EXPECT_EQ(bordes > 0, rejilla);
    }
}

TEST_F(Lupa, TheGridCanBeTurnedOffAndTheAxesStayRed) {
    MostrarPar();
    // The extra step up only changes the magnification before Enfocar sets 16x anyway.
    Accion("MNAcercar")->trigger();
    Enfocar(16, Pixel(0, 0), {160, 160});
    const QPoint origen = Cuadro(Pixel(0, 0));
    const QPoint vacio = Cuadro(Pixel(3, 3));
    QImage pantalla = Pantalla();
    // The axes: red squares with a grey line at their top and left edges.
    EXPECT_EQ(pantalla.pixel(origen + QPoint(8, 8)), Rojo);
    EXPECT_EQ(pantalla.pixel(Cuadro(Pixel(0, 5)) + QPoint(1, 1)), Rojo);
    EXPECT_EQ(pantalla.pixel(Cuadro(Pixel(5, 0)) + QPoint(15, 15)), Rojo);
    // The top-left screen pixel of an empty square is grid, and differs from the background that
    // fills the rest of the square.
    const QRgb raya = pantalla.pixel(vacio);
    EXPECT_NE(raya, Fondo);
    EXPECT_EQ(pantalla.pixel(vacio + QPoint(1, 1)), Fondo);
    // The grid over the axes leaves them plainly red.
    const QRgb rayaSobreEje = pantalla.pixel(origen + QPoint(8, 0));
    EXPECT_NE(rayaSobreEje, Rojo);
    // The grid line over an axis square is tinted, yet its red stays more than twice its green.
    EXPECT_GT(qRed(rayaSobreEje), 2 * qGreen(rayaSobreEje));
    Accion("MNCuadricula")->trigger();
    EXPECT_FALSE(Accion("MNCuadricula")->isChecked());
    Procesar();
    pantalla = Pantalla();
    // With the grid off, the empty square and the axis edge show their canvas pixels unchanged.
    EXPECT_EQ(pantalla.pixel(vacio), Fondo);
    EXPECT_EQ(pantalla.pixel(origen + QPoint(8, 0)), Rojo);
    Accion("MNCuadricula")->trigger();
    Procesar();
    // Turning the grid back on brings back the same line colour as before.
    EXPECT_EQ(Pantalla().pixel(vacio), raya);
}

} // namespace
} // namespace trazalia
