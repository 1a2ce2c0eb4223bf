// The dock "Traza": opening it, following the drawing, stepping, playing, picking a shape on
// the canvas without disturbing the command in progress, the highlight over the canvas and the
// CSV table.

#include "windows/aprendizaje/traza_banco.h"

#include "aprendizaje/traza_texto.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/lienzo/panellienzo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <utility>
#include <vector>

namespace trazalia {
namespace {

class Traza : public VentanaTraza {
protected:
    void Pulsar(const char* boton) { Hijo<QAbstractButton>(boton)->click(); }
    QTableView* Tabla() { return Hijo<QTableView>("TrazaTabla"); }
    QString Explicacion() { return Hijo<QLabel>("TrazaExplicacion")->text(); }
    void Punto(const char* donde) {
        Accion("MNPunto")->trigger();
        Teclear(QString::fromUtf8(donde));
        motor().Esc();
    }
    //! Where the square of canvas pixel (x, y) starts in the panel.
    QPoint Cuadro(std::int64_t x, std::int64_t y) {
        return {static_cast<int>(Vista()->lente().VistaX(static_cast<int>(x))),
                static_cast<int>(Vista()->lente().VistaY(static_cast<int>(y)))};
    }
};

TEST_F(Traza, SeAbreDesdeElMenuVerYDesdeLaBarra) {
    Mostrar();
    QAction* accion = Accion("MNTraza");
    ASSERT_NE(accion, nullptr);
    EXPECT_EQ(accion->text(), "Traza de &rasterizado");
    EXPECT_TRUE(Hijo<QMenu>("MNver")->actions().contains(accion));
    // The last button of the toolbar, after the fourteen of the commands.
    EXPECT_EQ(Barra()->actions().last(), accion);
    EXPECT_FALSE(Dock()->isVisible());
    accion->trigger();
    Procesar();
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_TRUE(accion->isChecked());
    EXPECT_EQ(Explicacion(), "El dibujo no tiene figuras.");
    accion->trigger();
    Procesar();
    EXPECT_FALSE(Dock()->isVisible());
}

TEST_F(Traza, SigueALaUltimaFiguraYPasaDePasoEnPaso) {
    Abrir();
    Circulo("0,0", "10");
    Procesar();
    ASSERT_EQ(Dock()->Posicion(), 1);
    ASSERT_EQ(Tabla()->model()->rowCount(), 9);
    EXPECT_EQ(Tabla()->model()->headerData(3, Qt::Horizontal).toString(), "d");
    EXPECT_EQ(Tabla()->model()->index(4, 3).data().toString(), "13");
    EXPECT_EQ(Dock()->PasoActual(), 0u);

    for (int i = 0; i < 4; ++i)
        Pulsar("TrazaSiguiente");
    EXPECT_EQ(Dock()->PasoActual(), 4u);
    EXPECT_EQ(Tabla()->currentIndex().row(), 4);
    EXPECT_EQ(Hijo<QSlider>("TrazaDeslizador")->value(), 4);
    EXPECT_EQ(Explicacion().toStdString(),
              ExplicarPaso(*Dock()->traza(), 4, Dock()->OrigenTraza()));
    Pulsar("TrazaAnterior");
    EXPECT_EQ(Dock()->PasoActual(), 3u);
    Pulsar("TrazaUltimo");
    EXPECT_EQ(Dock()->PasoActual(), 8u);
    EXPECT_FALSE(Hijo<QToolButton>("TrazaSiguiente")->isEnabled());
    Pulsar("TrazaPrimero");
    EXPECT_EQ(Dock()->PasoActual(), 0u);
    EXPECT_FALSE(Hijo<QToolButton>("TrazaAnterior")->isEnabled());
    Hijo<QSlider>("TrazaDeslizador")->setValue(6);
    EXPECT_EQ(Dock()->PasoActual(), 6u);
    Tabla()->setCurrentIndex(Tabla()->model()->index(2, 0));
    EXPECT_EQ(Dock()->PasoActual(), 2u);

    // A new shape is the last one: the dock follows it from its first step.
    Punto("5,5");
    Procesar();
    EXPECT_EQ(Dock()->Posicion(), 2);
    EXPECT_EQ(Dock()->PasoActual(), 0u);
    EXPECT_EQ(Tabla()->model()->rowCount(), 5);
    // Once another shape is chosen, the dock stays with it.
    Hijo<QSpinBox>("TrazaFigura")->setValue(1);
    EXPECT_EQ(Dock()->Posicion(), 1);
    Punto("7,7");
    Procesar();
    EXPECT_EQ(Dock()->Posicion(), 1);
    EXPECT_EQ(Hijo<QSpinBox>("TrazaFigura")->maximum(), 3);
}

TEST_F(Traza, ReproduceHastaElUltimoPaso) {
    Abrir();
    Circulo("0,0", "10");
    Procesar();
    Hijo<QSpinBox>("TrazaVelocidad")->setValue(500);
    Pulsar("TrazaReproducir");
    for (int i = 0; i < 200 && Dock()->PasoActual() < 8; ++i)
        QTest::qWait(10);
    EXPECT_EQ(Dock()->PasoActual(), 8u);
    Procesar();
    EXPECT_FALSE(Hijo<QToolButton>("TrazaReproducir")->isChecked());
}

TEST(ReproductorPasos, SeQuedaEnSusPasosYDiceDeDondeViene) {
    ReproductorPasos reproductor;
    std::vector<std::pair<std::size_t, std::size_t>> cambios;
    QObject::connect(
        &reproductor, &ReproductorPasos::pasoCambiado,
        [&](std::size_t paso, std::size_t antes) { cambios.emplace_back(paso, antes); });
    const auto boton = [&](const char* nombre) {
        return reproductor.findChild<QToolButton*>(QString::fromUtf8(nombre));
    };
    // A new trace is taken in silence, its step kept within it.
    reproductor.Cargar(5, 9);
    EXPECT_EQ(reproductor.Paso(), 4u);
    EXPECT_TRUE(cambios.empty());
    EXPECT_FALSE(boton("TrazaSiguiente")->isEnabled());
    reproductor.IrA(100);
    EXPECT_TRUE(cambios.empty()) << "already at the last step";
    reproductor.IrA(1);
    EXPECT_EQ(cambios, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}}));
    // Played from the last step, it starts again from the first.
    reproductor.IrA(4);
    boton("TrazaReproducir")->click();
    EXPECT_EQ(reproductor.Paso(), 0u);
    EXPECT_TRUE(boton("TrazaReproducir")->isChecked());
    // A trace without steps greys the player and stops it.
    reproductor.Cargar(0, 3);
    EXPECT_EQ(reproductor.Paso(), 0u);
    EXPECT_FALSE(boton("TrazaReproducir")->isChecked());
    EXPECT_FALSE(boton("TrazaReproducir")->isEnabled());
    EXPECT_FALSE(reproductor.findChild<QSlider*>(QStringLiteral("TrazaDeslizador"))->isEnabled());
}

TEST_F(Traza, ElegirEnElLienzoNoTocaLaOrdenEnCurso) {
    Abrir();
    Punto("-100,0");
    Circulo("100,0", "30");
    Procesar();
    ASSERT_EQ(Dock()->Posicion(), 2);
    // A line waits for its end point.
    Accion("MNLinia")->trigger();
    Teclear("0,50");
    const int estado = Estado();
    const std::string log = motor().Vista().consola.Texto();
    const auto dibujo = [&] {
        std::vector<Figura> figuras;
        for (const FiguraPtr& f : motor().ListaFiguras)
            figuras.push_back(*f);
        return figuras;
    };
    const std::vector<Figura> antes = dibujo();

    // Through the lens: the click lands on the square of the point's right pixel.
    Vista()->Ampliar(4);
    const QPoint punto(motor().OrigenMundo().X() - 100 + 1, motor().OrigenMundo().Y());
    Vista()->Desplazar(punto.x() * 4 - 200, punto.y() * 4 - 100);
    Procesar();
    Pulsar("TrazaElegir");
    EXPECT_TRUE(Dock()->Eligiendo());
    QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, Cuadro(punto.x(), punto.y()) + QPoint(2, 2));
    Procesar();
    EXPECT_FALSE(Dock()->Eligiendo());
    EXPECT_EQ(Dock()->Posicion(), 1);
    EXPECT_EQ(Estado(), estado);
    EXPECT_EQ(motor().Vista().consola.Texto(), log);
    EXPECT_EQ(dibujo(), antes);

    // Esc leaves picking and nothing else: the line still waits.
    Pulsar("TrazaElegir");
    QTest::keyClick(Lienzo(), Qt::Key_Escape);
    EXPECT_FALSE(Dock()->Eligiendo());
    EXPECT_FALSE(Hijo<QPushButton>("TrazaElegir")->isChecked());
    EXPECT_EQ(Estado(), estado);
    EXPECT_EQ(motor().Vista().consola.Texto(), log);
    EXPECT_EQ(dibujo(), antes);
    // With picking over, a click is the command's again: it ends the line.
    QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, QPoint(10, 10));
    Procesar();
    EXPECT_NE(motor().Vista().consola.Texto(), log);
    EXPECT_NE(dibujo(), antes);
}

TEST_F(Traza, ElegirSoloTomaLosClicsYElEscDeCualquierLugar) {
    Abrir();
    Punto("-100,0");
    Punto("100,0");
    Procesar();
    Accion("MNLinia")->trigger();
    Teclear("0,50");
    const int estado = Estado();
    const std::string log = motor().Vista().consola.Texto();

    // A middle-button drag of the magnified view is the view's: it scrolls and picks nothing.
    Vista()->Ampliar(4);
    Procesar();
    Pulsar("TrazaElegir");
    const int despl = Vista()->lente().DesplX(), posicion = Dock()->Posicion();
    QTest::mousePress(Lienzo(), Qt::MiddleButton, {}, QPoint(200, 200));
    QMouseEvent arrastre(QEvent::MouseMove, QPointF(150, 200),
                         Lienzo()->mapToGlobal(QPointF(150, 200)), Qt::NoButton, Qt::MiddleButton,
                         {});
    QApplication::sendEvent(Lienzo(), &arrastre);
    QTest::mouseRelease(Lienzo(), Qt::MiddleButton, {}, QPoint(150, 200));
    EXPECT_NE(Vista()->lente().DesplX(), despl);
    EXPECT_TRUE(Dock()->Eligiendo());
    EXPECT_EQ(Dock()->Posicion(), posicion);

    // Esc in the console input ends the picking, and only that.
    QTest::keyClick(Consola(), Qt::Key_Escape);
    EXPECT_FALSE(Dock()->Eligiendo());
    EXPECT_FALSE(Hijo<QPushButton>("TrazaElegir")->isChecked());
    EXPECT_EQ(Estado(), estado);
    EXPECT_EQ(motor().Vista().consola.Texto(), log);
    // A second one is the command's again.
    QTest::keyClick(Consola(), Qt::Key_Escape);
    EXPECT_EQ(Estado(), 0);
}

TEST_F(Traza, ResaltaElPasoYSombreaLosAnteriores) {
    Abrir();
    Circulo("0,0", "10");
    Procesar();
    Hijo<QCheckBox>("TrazaCurva")->setChecked(false);
    Dock()->IrA(4);
    Pulsar("TrazaCentrar");
    Procesar();
    const int m = Vista()->lente().Aumento();
    ASSERT_GE(m, 8);
    const std::int64_t cx = motor().OrigenMundo().X(), cy = motor().OrigenMundo().Y();
    const QImage imagen = Lienzo()->grab().toImage();
    const auto centro = [&](std::int64_t x, std::int64_t y) {
        return QColor(imagen.pixel(Cuadro(x, y) + QPoint(m / 2, m / 2)));
    };
    // Copy 0 of step 4 is (cx + 4, cy + 9); copy 5 of step 1 is (cx + 10, cy - 1); step 6's
    // pixel (cx + 6, cy + 8) is still plain white.
    const QColor actual = centro(cx + 4, cy + 9), anterior = centro(cx + 10, cy - 1);
    const QColor despues = centro(cx + 6, cy + 8);
    EXPECT_EQ(despues, QColor(Qt::white));
    EXPECT_NE(actual, QColor(Qt::white));
    EXPECT_NE(anterior, QColor(Qt::white));
    EXPECT_NE(actual, anterior) << "each copy of a step has a colour of its own";
    // The current step is coloured more strongly than an earlier one.
    EXPECT_GT(anterior.lightness(), actual.lightness());
}

TEST_F(Traza, LaTablaDaCoordenadasDelMundoQueNoCambianConLaVentana) {
    Abrir();
    Accion("MNLinia")->trigger();
    Teclear("-34,30");
    Teclear("10,-5");
    motor().Esc();
    Procesar();
    const auto celda = [&](int fila, int columna) {
        return Tabla()->model()->index(fila, columna).data().toString();
    };
    const auto leer = [&] {
        QStringList filas;
        for (int fila = 0; fila < Tabla()->model()->rowCount(); ++fila) {
            QStringList celdas;
            for (int columna = 0; columna < Tabla()->model()->columnCount(); ++columna)
                celdas << celda(fila, columna);
            filas << celdas.join(QLatin1Char(','));
        }
        Dock()->IrA(0);
        return filas.join(QLatin1Char('\n')) + QLatin1Char('\n') + Explicacion();
    };
    ASSERT_EQ(Tabla()->model()->rowCount(), 45);
    // The first pixel is the one typed, the last one the end, y upwards as typed.
    EXPECT_EQ(celda(0, 1), "-34");
    EXPECT_EQ(celda(0, 2), "30");
    EXPECT_EQ(celda(44, 1), "10");
    EXPECT_EQ(celda(44, 2), "-5");
    Dock()->IrA(44);
    EXPECT_TRUE(Explicacion().contains("(10, -5). Es el píxel final."))
        << Explicacion().toStdString();
    const QString antes = leer();
    EXPECT_TRUE(Explicacion().startsWith("Paso 0 de 44: el píxel inicial (-34, 30)."))
        << Explicacion().toStdString();

    // Another size of the window moves the origin on the canvas, and nothing in the table.
    const auto origenAntes = motor().OrigenMundo();
    ventana->resize(ventana->size() - QSize(180, 120));
    Procesar();
    ASSERT_NE(motor().OrigenMundo().X(), origenAntes.X());
    ASSERT_NE(motor().OrigenMundo().Y(), origenAntes.Y());
    EXPECT_EQ(leer(), antes);
    // Nor does closing the dock and opening it again, which widens the canvas and narrows it.
    Accion("MNTraza")->trigger();
    Procesar();
    Accion("MNTraza")->trigger();
    Procesar();
    EXPECT_EQ(leer(), antes);
}

TEST_F(Traza, GuardaLaTablaEnCsv) {
    Abrir();
    Circulo("0,0", "10");
    Procesar();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("traza.csv");
    respuestas->tabla = ruta.toStdString();
    Pulsar("TrazaGuardar");
    EXPECT_EQ(respuestas->dialogos, 1) << "the window's one answerer names the file";
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray contenido = archivo.readAll();
    EXPECT_EQ(contenido.toStdString(), TablaCsv(*Dock()->traza(), Dock()->OrigenTraza()));
    EXPECT_TRUE(contenido.startsWith("Paso,u,v,d,Elección,Fuera,Píxeles\r\n0,0,10,,ejes,,\""));
    EXPECT_TRUE(contenido.contains("\r\n4,4,9,13,fila hacia el centro,,\""));
    EXPECT_EQ(Hijo<QLabel>("TrazaAviso")->text(), "Tabla guardada en traza.csv.");

    // A cancelled dialog writes nothing; a folder that is not there is said so.
    respuestas->tabla.reset();
    Pulsar("TrazaGuardar");
    EXPECT_EQ(Hijo<QLabel>("TrazaAviso")->text(), "Tabla guardada en traza.csv.");
    respuestas->tabla = carpeta.filePath("no/hay/tal.csv").toStdString();
    Pulsar("TrazaGuardar");
    EXPECT_EQ(Hijo<QLabel>("TrazaAviso")->text(),
              "No se pudo guardar la tabla: no existe el archivo o la carpeta.");
    EXPECT_FALSE(QFile::exists(carpeta.filePath("no/hay/tal.csv")));
}

TEST_F(Traza, UnaTablaSinExtensionSeGuardaComoCsv) {
    Abrir();
    Punto("3,4");
    Procesar();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    struct Caso {
        const char* escrito;
        const char* guardado;
    };
    const Caso casos[] = {{"tabla", "tabla.csv"},
                          {"datos.CSV", "datos.CSV"},
                          {"v1.2", "v1.2.csv"},
                          {"otra.csv", "otra.csv"}};
    for (const Caso& c : casos) {
        respuestas->tabla = carpeta.filePath(c.escrito).toStdString();
        Pulsar("TrazaGuardar");
        EXPECT_TRUE(QFile::exists(carpeta.filePath(c.guardado))) << c.escrito;
        EXPECT_EQ(Hijo<QLabel>("TrazaAviso")->text(),
                  QStringLiteral("Tabla guardada en %1.").arg(c.guardado));
    }
    EXPECT_FALSE(QFile::exists(carpeta.filePath("tabla")));
}

TEST_F(Traza, SoloSuFiguraRehaceLaTabla) {
    // The dock stays on the circle while other shapes come and go: its table is not built
    // again, so the step and the row chosen stay. Once the circle itself moves, it is.
    Abrir();
    Circulo("0,0", "10");
    Punto("40,40");
    Procesar();
    Hijo<QSpinBox>("TrazaFigura")->setValue(1);
    for (int i = 0; i < 4; ++i)
        Pulsar("TrazaSiguiente");
    ASSERT_EQ(Dock()->PasoActual(), 4u);
    QSignalSpy rehecha(Tabla()->model(), &QAbstractItemModel::modelReset);

    Punto("-30,20");
    Procesar();
    Accion("MNDeshacer")->trigger();
    Procesar();
    EXPECT_EQ(rehecha.count(), 0);
    EXPECT_EQ(Dock()->PasoActual(), 4u);
    EXPECT_EQ(Tabla()->currentIndex().row(), 4);

    // A translation of the circle alone, by a window around it.
    const Origen o = motor().OrigenMundo();
    Accion("MNTraslacion")->trigger();
    motor().Pulsar(o.X() - 15, o.Y() - 15);
    motor().Soltar(o.X() + 15, o.Y() + 15);
    Teclear("5,0");
    Procesar();
    ASSERT_EQ(motor().ListaFiguras.Item(1)->FiguraPosXi, 5);
    EXPECT_EQ(rehecha.count(), 1);
    EXPECT_EQ(Dock()->Posicion(), 1);
    EXPECT_EQ(Dock()->traza()->x1, o.X() + 5);
}

TEST_F(Traza, ElAvisoDeLaTablaSeVaConSuFigura) {
    Abrir();
    Punto("3,4");
    Procesar();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    respuestas->tabla = carpeta.filePath("punto.csv").toStdString();
    const auto aviso = [&] { return Hijo<QLabel>("TrazaAviso")->text(); };
    const auto guardar = [&] {
        Pulsar("TrazaGuardar");
        ASSERT_EQ(aviso(), "Tabla guardada en punto.csv.");
    };
    guardar();
    // Laid out anew, the shape keeps its table and what was said of it.
    ventana->resize(ventana->size() - QSize(100, 60));
    Procesar();
    EXPECT_EQ(aviso(), "Tabla guardada en punto.csv.");
    // Another shape traced: the message was about the one before.
    Punto("-8,2");
    Procesar();
    EXPECT_EQ(aviso(), "");
    guardar();
    // The shape traced changes, or is gone.
    Accion("MNDeshacer")->trigger();
    Procesar();
    ASSERT_EQ(Dock()->Posicion(), 1);
    EXPECT_EQ(aviso(), "");
    guardar();
    Accion("MNnetejar")->trigger();
    Procesar();
    ASSERT_EQ(Dock()->Posicion(), 0);
    EXPECT_EQ(aviso(), "");
}

} // namespace
} // namespace trazalia
