// The preview over the canvas: drawn while a line, a circle or a selecting window waits for
// the pointer, never into the canvas's pixels, and gone when the step ends.

#include "windows/ventana_banco.h"

#include <QImage>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trazalia {
namespace {

class Previa : public VentanaMain {
protected:
    QPoint EnVentana(QPoint enLienzo) { return Lienzo()->mapTo(ventana.get(), enLienzo); }
    QPoint Pixel(int x, int y) {
        return {motor().OrigenMundo().X() + x, motor().OrigenMundo().Y() - y};
    }
    QWindow* W() { return ventana->windowHandle(); }
    void Mover(QPoint p) {
        QTest::mouseMove(W(), EnVentana(p));
        Procesar();
    }
    //! Pixels of the preview's grey along the row y of the panel, between x0 and x1.
    int GrisEnFila(int y, int x0, int x1) {
        const QImage pantalla = Lienzo()->grab().toImage();
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += pantalla.pixel(x, y) == qRgb(150, 150, 150);
        return n;
    }
};

TEST_F(Previa, LineaHastaElPunteroMientrasDuraElPaso) {
    Mostrar();
    Accion("MNLinia")->trigger();
    QTest::mouseClick(W(), Qt::LeftButton, {}, EnVentana(Pixel(-100, 20)));
    const auto pixeles = motor().Vista().lienzo.Pixeles();
    const std::vector<std::uint32_t> antes(pixeles.begin(), pixeles.end());
    Mover(Pixel(100, 20));
    const int y = Pixel(0, 20).y();
    EXPECT_GT(GrisEnFila(y, Pixel(-90, 0).x(), Pixel(90, 0).x()), 40);
    // Only the view shows it: the canvas and the drawing are as they were.
    const auto despues = motor().Vista().lienzo.Pixeles();
    EXPECT_TRUE(std::equal(despues.begin(), despues.end(), antes.begin(), antes.end()));
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    QTest::keyClick(Consola(), Qt::Key_Escape);
    EXPECT_EQ(GrisEnFila(y, Pixel(-90, 0).x(), Pixel(90, 0).x()), 0);
}

TEST_F(Previa, CircunferenciaConElRadioHastaElPuntero) {
    Mostrar();
    Accion("MNCircumferencia")->trigger();
    Teclear("0,0");
    Mover(Pixel(40, 0));
    // The top of the circle, forty pixels above its centre.
    const int arriba = Pixel(0, 40).y();
    EXPECT_GT(GrisEnFila(arriba, Pixel(-10, 0).x(), Pixel(10, 0).x()), 3);
    EXPECT_EQ(GrisEnFila(Pixel(0, 60).y(), Pixel(-10, 0).x(), Pixel(10, 0).x()), 0);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1) << "the circle waits for its radius";
    Teclear("40");
    EXPECT_EQ(GrisEnFila(arriba, Pixel(-10, 0).x(), Pixel(10, 0).x()), 0);
}

TEST_F(Previa, ApagadaEnElMenuVer) {
    Mostrar();
    QAction* vista = Accion("MNVistaPrevia");
    ASSERT_TRUE(vista->isCheckable());
    EXPECT_TRUE(vista->isChecked());
    vista->trigger();
    Accion("MNLinia")->trigger();
    QTest::mouseClick(W(), Qt::LeftButton, {}, EnVentana(Pixel(-100, 20)));
    Mover(Pixel(100, 20));
    EXPECT_EQ(GrisEnFila(Pixel(0, 20).y(), Pixel(-90, 0).x(), Pixel(90, 0).x()), 0);
    vista->trigger();
    Mover(Pixel(100, 21));
    Mover(Pixel(100, 20));
    EXPECT_GT(GrisEnFila(Pixel(0, 20).y(), Pixel(-90, 0).x(), Pixel(90, 0).x()), 40);
    // Enter ends the step: the preview waits for the pointer to move.
    Teclear("100,20");
    EXPECT_EQ(GrisEnFila(Pixel(0, 20).y(), Pixel(110, 0).x(), Pixel(300, 0).x()), 0);
}

TEST_F(Previa, VentanaDeSeleccionMientrasSeSostieneElBoton) {
    Mostrar();
    Accion("MNEliminar")->trigger();
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(Pixel(-50, 50)));
    // A move with the button down.
    QMouseEvent arrastre(QEvent::MouseMove, QPointF(Pixel(50, -50)),
                         Lienzo()->mapToGlobal(QPointF(Pixel(50, -50))), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(Lienzo(), &arrastre);
    Procesar();
    EXPECT_GT(GrisEnFila(Pixel(0, -50).y(), Pixel(-40, 0).x(), Pixel(40, 0).x()), 20);
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(Pixel(50, -50)));
    Procesar();
    EXPECT_EQ(GrisEnFila(Pixel(0, -50).y(), Pixel(-40, 0).x(), Pixel(40, 0).x()), 0);
}

} // namespace
} // namespace trazalia
