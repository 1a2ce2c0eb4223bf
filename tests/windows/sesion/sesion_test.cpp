// A session recorded through the real window (menus, the toolbar, typing, clicks and a drag at
// 4x, a save dialog answered, an undo by its key), saved with Archivo > Guardar sesión...,
// replayed by trazalia-script: the driver ends with the window's drawing, log and status texts,
// and its PNG is the window's canvas pixel for pixel.

#include "windows/ventana_banco.h"

#include "canvas/lienzo.h"
#include "script/instantanea.h"
#include "windows/lienzo/panellienzo.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

namespace trazalia {
namespace {

class Sesion : public VentanaMain {
protected:
    PanelLienzo* Vista() { return Hijo<PanelLienzo>("Lienzo"); }
    QWindow* W() { return ventana->windowHandle(); }
    //! Where the square of the canvas pixel of world point (x, y) starts, in the window.
    QPoint Cuadro(int x, int y) {
        const Lente& l = Vista()->lente();
        const QPoint enPanel(static_cast<int>(l.VistaX(motor().OrigenMundo().X() + x)),
                             static_cast<int>(l.VistaY(motor().OrigenMundo().Y() - y)));
        return Lienzo()->mapTo(ventana.get(), enPanel);
    }
    //! A click in the middle of the square of world point (x, y).
    void Clic(int x, int y) {
        const QPoint p = Cuadro(x, y) + QPoint(2, 1);
        QTest::mouseMove(W(), p);
        QTest::mouseClick(W(), Qt::LeftButton, {}, p);
        Procesar();
    }
    //! A selection window dragged from world point `desde` to `hasta`.
    void Arrastrar(QPoint desde, QPoint hasta) {
        const QPoint a = Cuadro(desde.x(), desde.y()), b = Cuadro(hasta.x(), hasta.y());
        QTest::mouseMove(W(), a);
        QTest::mousePress(W(), Qt::LeftButton, {}, a);
        QTest::mouseMove(W(), (a + b) / 2);
        QTest::mouseMove(W(), b);
        QTest::mouseRelease(W(), Qt::LeftButton, {}, b);
        Procesar();
    }
};

TEST_F(Sesion, ElGuionGrabadoDaLaMismaVentanaEnElConductor) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    Mostrar({936, 640});

    Accion("MNLinia")->trigger();
    Teclear(QStringLiteral("-30,-20"));
    Teclear(QStringLiteral("$60,$0"));
    Teclear(QStringLiteral("$0,$40"));
    QTest::keyClick(Consola(), Qt::Key_Escape);
    Barra()->actions()[2]->trigger(); // the circle's button
    Teclear(QStringLiteral("0,0"));
    Teclear(QStringLiteral("12"));

    // At 4x, two points by clicks, and a translation of one of them by a dragged window.
    Vista()->Ampliar(4);
    Vista()->Desplazar((motor().OrigenMundo().X() - 20) * 4, (motor().OrigenMundo().Y() - 20) * 4);
    Procesar();
    Accion("MNPunto")->trigger();
    Clic(5, 5);
    Clic(12, -3);
    Accion("MNTraslacion")->trigger();
    Arrastrar({2, 8}, {8, 2});
    Teclear(QStringLiteral("$4,$-6"));
    ASSERT_EQ(motor().ListaFiguras.Count(), 5);
    ASSERT_EQ(motor().ListaFiguras.Item(4)->FiguraPosXi, 9) << "the point clicked at (5,5) moved";

    respuestas->guardar = QDir(carpeta.path()).filePath(QStringLiteral("mi dibujo")).toStdString();
    Accion("MNguardar")->trigger();
    Procesar();
    Accion("MNRotar")->trigger();
    QTest::keyClick(Consola(), Qt::Key_Z, Qt::ControlModifier); // cancels, undoes the move
    ASSERT_EQ(motor().ListaFiguras.Item(4)->FiguraPosXi, 5);

    respuestas->sesion = QDir(carpeta.path()).filePath(QStringLiteral("la sesión")).toStdString();
    Accion("MNGuardarSesion")->trigger();
    Procesar();
    EXPECT_TRUE(respuestas->avisos.empty());
    const QString guion = QDir(carpeta.path()).filePath(QStringLiteral("la sesión.tzs"));
    QFile archivo(guion);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(archivo.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("# Trazalia " TRAZALIA_VERSION_PRUEBA "\n# ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\n# canvas %1x%2\n")
                                   .arg(ventana->grabadora().AnchoInicial())
                                   .arg(ventana->grabadora().AltoInicial())));
    EXPECT_TRUE(texto.contains(QStringLiteral("\ntype $4,$-6\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\ndialog ") + respuestas->guardar.c_str() +
                               QStringLiteral("\nmenu MNguardar\n")));

    // Replayed read only, in another folder, on a canvas of another size.
    const QString png = QDir(carpeta.path()).filePath(QStringLiteral("final.png"));
    QProcess conductor;
    conductor.setWorkingDirectory(QDir::tempPath());
    conductor.start(QStringLiteral(TRAZALIA_DIR_BIN "/trazalia-script"),
                    {QStringLiteral("--solo-lectura"), QStringLiteral("--canvas"),
                     QStringLiteral("40x30"), QStringLiteral("--png"), png, guion});
    ASSERT_TRUE(conductor.waitForFinished(30000));
    EXPECT_EQ(conductor.exitCode(), 0) << conductor.readAllStandardError().toStdString();
    const QByteArray salida = conductor.readAllStandardOutput();
    EXPECT_EQ(salida.toStdString(), guion::Instantanea(motor(), false) + "\n");

    QImage imagen(png);
    ASSERT_FALSE(imagen.isNull());
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
    const trazalia::Lienzo& lienzo = motor().Vista().lienzo;
    ASSERT_EQ(imagen.width(), lienzo.Ancho());
    ASSERT_EQ(imagen.height(), lienzo.Alto());
    int distintos = 0;
    for (int y = 0; y < lienzo.Alto(); ++y)
        for (int x = 0; x < lienzo.Ancho(); ++x)
            distintos += imagen.pixel(x, y) != lienzo.Pixel(x, y);
    EXPECT_EQ(distintos, 0);
}

} // namespace
} // namespace trazalia
