// A session played in the window with Archivo > Reproducir sesión...: the demonstration played
// step by step and on its own ends on the driver's canvas pixel for pixel; a replay stopped in
// the middle leaves the drawing to the person; every file a played session would write or
// read is offered in the dialog under its recorded name, and nothing is written unless the
// person confirms.

#include "windows/ventana_banco.h"

#include "canvas/lienzo.h"
#include "windows/combos.h"
#include "windows/sesion/docksesion.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <fstream>

namespace trazalia {
namespace {

const QString Demostracion = QStringLiteral(TRAZALIA_DIR_PRUEBAS "/../data/demostracion.tzs");

class Reproduccion : public VentanaMain {
protected:
    DockSesion* Dock() { return Hijo<DockSesion>("DockSesion"); }
    QPushButton* Siguiente() { return Hijo<QPushButton>("SiguienteSesion"); }
    QString Estado() { return Dock()->Estado(); }

    //! Archivo > Reproducir sesión... with `ruta` chosen in its dialog.
    void Reproducir(const QString& ruta) {
        respuestas->reproducir = QFile::encodeName(ruta).toStdString();
        Accion("MNReproducirSesion")->trigger();
        Procesar();
    }
    //! A session of these lines, written in the test's folder.
    QString Guion(const char* nombre, const std::string& lineas) {
        const QString ruta = QDir(carpeta.path()).filePath(QString::fromUtf8(nombre));
        std::ofstream(QFile::encodeName(ruta).toStdString(), std::ios::binary) << lineas;
        return ruta;
    }
    //! Steps with the button until the session ends (at most `tope` steps).
    void HastaElFinal(int tope = 1000) {
        for (int i = 0; i < tope && !Dock()->Acabada(); ++i)
            Siguiente()->click();
        Procesar();
    }
    //! The canvas pixels that differ from the PNG the driver writes for `guion`.
    int DistintosDelConductor(const QString& guion) {
        const QString png = QDir(carpeta.path()).filePath(QStringLiteral("conductor.png"));
        QProcess conductor;
        conductor.start(QStringLiteral(TRAZALIA_DIR_BIN "/trazalia-script"),
                        {QStringLiteral("--solo-lectura"), QStringLiteral("--png"), png, guion});
        EXPECT_TRUE(conductor.waitForFinished(30000));
        EXPECT_EQ(conductor.exitCode(), 0) << conductor.readAllStandardError().toStdString();
        const QImage imagen = QImage(png).convertToFormat(QImage::Format_RGB32);
        const trazalia::Lienzo& lienzo = motor().Vista().lienzo;
        if (imagen.width() != lienzo.Ancho() || imagen.height() != lienzo.Alto()) return -1;
        int distintos = 0;
        for (int y = 0; y < lienzo.Alto(); ++y)
            for (int x = 0; x < lienzo.Ancho(); ++x)
                distintos += imagen.pixel(x, y) != lienzo.Pixel(x, y);
        return distintos;
    }

    QTemporaryDir carpeta;
};

TEST_F(Reproduccion, LaDemostracionPasoAPasoYSolaAcabaEnElLienzoDelConductor) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    // Something of the person's own first: the session starts on a new drawing.
    Accion("MNPunto")->trigger();
    Teclear(QStringLiteral("7,7"));
    Reproducir(Demostracion);
    ASSERT_TRUE(Dock()->isVisible());
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);

    // The comments before the first event go by with it.
    Siguiente()->click();
    EXPECT_TRUE(Estado().startsWith(QStringLiteral("Línea 9 de 86: resize 400 300")))
        << Estado().toStdString();
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), 400);
    // The key plays the next line too, from wherever the keyboard is; the button shows itself
    // pressed for a moment first.
    Consola()->setFocus();
    QTest::keyClick(Consola(), Qt::Key_F8);
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Estado().startsWith(QStringLiteral("Línea 11 de 86: menu MNLinia"));
    })) << Estado().toStdString();
    for (int i = 0; i < 7; ++i)
        Siguiente()->click();
    EXPECT_EQ(motor().ListaFiguras.Count(), 4) << "the walls";
    EXPECT_TRUE(Estado().startsWith(QStringLiteral("Línea 19 de 86: toolbar 2")))
        << Estado().toStdString();

    // The lens and the trace dock while the session plays: the panel changes, the canvas not.
    Accion("MNAcercar")->trigger();
    Accion("MNTraza")->trigger();
    Procesar();
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), 400);
    EXPECT_EQ(motor().Vista().lienzo.Alto(), 300);

    // The rest on its own, fast.
    Hijo<QSpinBox>("VelocidadSesion")->setValue(50);
    Hijo<QToolButton>("ReproducirSesion")->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Dock()->Acabada(); }, 20000));
    EXPECT_TRUE(Estado().contains(QStringLiteral("Fin de la sesión"))) << Estado().toStdString();
    EXPECT_FALSE(Siguiente()->isEnabled());
    EXPECT_EQ(DistintosDelConductor(Demostracion), 0);
    EXPECT_TRUE(respuestas->avisos.empty());

    // Stopped, the canvas follows the panel again.
    Hijo<QPushButton>("DetenerSesion")->click();
    Procesar();
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), Lienzo()->width());
}

TEST_F(Reproduccion, DetenidaEnMedioSeSigueDibujando) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    Reproducir(Demostracion);
    for (int i = 0; i < 6; ++i)
        Siguiente()->click();
    ASSERT_EQ(motor().ListaFiguras.Count(), 3);
    ASSERT_EQ(Estado().left(16), QStringLiteral("Línea 15 de 86: ")) << Estado().toStdString();

    // The wall in progress is the person's now: its next point is typed by hand.
    Hijo<QPushButton>("DetenerSesion")->click();
    Procesar();
    EXPECT_FALSE(Dock()->isVisible());
    Teclear(QStringLiteral("$0,$-70"));
    EXPECT_EQ(motor().ListaFiguras.Count(), 4);
    Accion("MNPunto")->trigger();
    Teclear(QStringLiteral("5,5"));
    EXPECT_EQ(motor().ListaFiguras.Count(), 5);
    // The key plays nothing more.
    QTest::keyClick(Consola(), Qt::Key_F8);
    QTest::qWait(300);
    EXPECT_EQ(motor().ListaFiguras.Count(), 5);
    EXPECT_FALSE(Dock()->Reproduciendo());
    // What was played and what was drawn after it are one session of the window, the canvas
    // given back to the panel in between.
    const std::string grabada = ventana->grabadora().Texto();
    const std::string jugadas = "menu MNnuevo\nresize 400 300\nmenu MNLinia\ntype -60,-40\n";
    const std::string dibujadas = "\ntype $0,$-70\nmenu MNPunto\ntype 5,5\n";
    EXPECT_NE(grabada.find(jugadas), std::string::npos) << grabada;
    EXPECT_TRUE(grabada.ends_with(dibujadas)) << grabada;
}

TEST_F(Reproduccion, CadaArchivoSeOfreceConSuNombreYNadaSeEscribeSinConfirmar) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    const QString dibujo = QDir(carpeta.path()).filePath(QStringLiteral("casa ajena.tzl"));
    const QString imagen = QDir(carpeta.path()).filePath(QStringLiteral("casa.png"));
    const QString otra = QDir(carpeta.path()).filePath(QStringLiteral("otra.tzl"));
    const std::string d = QFile::encodeName(dibujo).toStdString();
    const std::string i = QFile::encodeName(imagen).toStdString();
    const std::string o = QFile::encodeName(otra).toStdString();
    const QString guion = Guion("ajena.tzs", "resize 400 300\nmenu MNPunto\ntype 1,1\n"
                                             "dialog " +
                                                 d +
                                                 "\nmenu MNguardar\n"
                                                 "dialog " +
                                                 i +
                                                 "\nmenu MNExportar\n"
                                                 "dialog cancel\nmenu MNguardar\n"
                                                 "open " +
                                                 o +
                                                 "\n"
                                                 "dialog " +
                                                 d + "\nmenu MNcargar\n");
    Reproducir(guion);

    // Cancelled by the person: nothing is written.
    const std::size_t antes = respuestas->ofrecidos.size();
    for (int paso = 0; paso < 5; ++paso)
        Siguiente()->click();
    ASSERT_EQ(respuestas->ofrecidos.size(), antes + 1);
    EXPECT_EQ(respuestas->ofrecidos.back(), d);
    EXPECT_FALSE(QFileInfo::exists(dibujo));
    // Confirmed by the person, under another name: written where the person said.
    const QString elegida = QDir(carpeta.path()).filePath(QStringLiteral("mía.png"));
    respuestas->exportar = QFile::encodeName(elegida).toStdString();
    Siguiente()->click();
    Siguiente()->click();
    EXPECT_EQ(respuestas->ofrecidos.back(), i);
    EXPECT_FALSE(QFileInfo::exists(imagen));
    EXPECT_TRUE(QFileInfo::exists(elegida));
    // A save the session cancelled is cancelled again, without a dialog.
    Siguiente()->click();
    Siguiente()->click();
    EXPECT_EQ(respuestas->ofrecidos.size(), antes + 2);
    // Loads open their dialog on the recorded name too; cancelled, the drawing stays.
    Siguiente()->click();
    Siguiente()->click();
    Siguiente()->click();
    ASSERT_EQ(respuestas->ofrecidos.size(), antes + 4);
    EXPECT_EQ(respuestas->ofrecidos[antes + 2], o);
    EXPECT_EQ(respuestas->ofrecidos[antes + 3], d);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_TRUE(Dock()->Acabada());
    EXPECT_FALSE(QFileInfo::exists(dibujo));
    EXPECT_TRUE(respuestas->avisos.empty());
}

TEST_F(Reproduccion, LoQueLaVentanaNoJuegaSeDiceYLaSesionSigue) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    Reproducir(Guion("conductor.tzs", "menu MNPunto\ntype 1,1\ndump\ntrace 1\n"
                                      "compare 1 dda\nanswer yes\nclose\nmenu MNcerrar\n"
                                      "practice 9\ntype 2,2\n"));
    // A session that gives no canvas size plays on the panel as the dock leaves it.
    EXPECT_EQ(motor().Vista().lienzo.Ancho(), Lienzo()->width());
    EXPECT_EQ(motor().Vista().lienzo.Alto(), Lienzo()->height());
    Siguiente()->click();
    Siguiente()->click();
    for (const char* linea : {"dump", "trace 1", "compare 1 dda"}) {
        Siguiente()->click();
        EXPECT_TRUE(Estado().contains(
            QStringLiteral("«%1» es solo de trazalia-script").arg(QString::fromUtf8(linea))))
            << Estado().toStdString();
    }
    for (int paso = 0; paso < 3; ++paso) {
        Siguiente()->click();
        EXPECT_TRUE(Estado().contains(QStringLiteral("cerraría el programa")))
            << Estado().toStdString();
    }
    EXPECT_EQ(respuestas->preguntas, 0);
    EXPECT_TRUE(ventana->isVisible());
    // A line that cannot run is told, and the person steps on.
    Siguiente()->click();
    EXPECT_TRUE(Estado().contains(QStringLiteral("no se pudo jugar"))) << Estado().toStdString();
    Siguiente()->click();
    EXPECT_EQ(motor().ListaFiguras.Count(), 2);
    EXPECT_TRUE(Dock()->Acabada());
}

TEST_F(Reproduccion, UnaSesionQueNoSePuedeLeerNoEmpieza) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear(QStringLiteral("7,7"));
    struct Caso {
        QString ruta;
        const char* motivo;
    };
    const Caso casos[] = {
        {Guion("mala.tzs", "menu MNPunto\nvolar 1 2\n"), "la línea 2 no es de trazalia-script"},
        {QDir(carpeta.path()).filePath(QStringLiteral("no está.tzs")), "no existe"},
        {carpeta.path(), "es una carpeta"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ruta.toStdString());
        respuestas->avisos.clear();
        Reproducir(caso.ruta);
        ASSERT_EQ(respuestas->avisos.size(), 1u);
        EXPECT_TRUE(respuestas->avisos[0].contains(QString::fromUtf8(caso.motivo)))
            << respuestas->avisos[0].toStdString();
        EXPECT_FALSE(Dock()->isVisible());
        EXPECT_EQ(motor().ListaFiguras.Count(), 1) << "the drawing is left as it was";
    }
}

TEST_F(Reproduccion, UnaSesionNoTocaLosRecientesNiLaCarpetaDeLosDialogos) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    // The person's own drawing, saved in a folder of theirs: the one place they work in.
    QTemporaryDir propia;
    ASSERT_TRUE(propia.isValid());
    const QString mia = QDir(propia.path()).filePath(QStringLiteral("mía.tzl"));
    respuestas->guardar = QFile::encodeName(mia).toStdString();
    Accion("MNPunto")->trigger();
    Teclear(QStringLiteral("3,3"));
    Accion("MNguardar")->trigger();
    Procesar();
    const QStringList recientes = {QFileInfo(mia).absoluteFilePath()};
    ASSERT_EQ(ventana->findChild<QMenu*>(QStringLiteral("MNRecientes"))->actions().size(), 1);
    ASSERT_EQ(Combos::CarpetaRecordada(), QFileInfo(mia).absolutePath());

    // Someone else's session loads their file by path and through the open dialog, and saves
    // it under another name; the person confirms every dialog.
    const QString ajena = QDir(carpeta.path()).filePath(QStringLiteral("ajena.tzl"));
    const QString copia = QDir(carpeta.path()).filePath(QStringLiteral("copia.tzl"));
    std::ofstream(QFile::encodeName(ajena).toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 5 \r\n 0 \r\n 5 \r\n 0 \r\np\r\n";
    const std::string a = QFile::encodeName(ajena).toStdString();
    const std::string c = QFile::encodeName(copia).toStdString();
    respuestas->abrir = a;
    respuestas->guardar = c;
    // The person keeps the session they were sent beside their own drawing, and picks it there.
    const QString sesion = QDir(propia.path()).filePath(QStringLiteral("ajena.tzs"));
    std::ofstream(QFile::encodeName(sesion).toStdString(), std::ios::binary)
        << "open " + a + "\ndialog " + a + "\nmenu MNcargar\ndialog " + c + "\nmenu MNguardar\n";
    Reproducir(sesion);
    HastaElFinal();
    ASSERT_TRUE(QFileInfo::exists(copia)) << "the person confirmed the save";
    ASSERT_EQ(motor().Vista().archivo, c);
    Hijo<QPushButton>("DetenerSesion")->click();
    Procesar();

    EXPECT_EQ(Combos::CarpetaRecordada().toStdString(), QFileInfo(mia).absolutePath().toStdString())
        << "the next dialog starts where the person last worked";
    const QList<QAction*> entradas =
        ventana->findChild<QMenu*>(QStringLiteral("MNRecientes"))->actions();
    ASSERT_EQ(entradas.size(), 1) << "only the person's own file";
    EXPECT_EQ(entradas[0]->data().toString(), recientes[0]);

    // After the replay the person's own loads count again.
    respuestas->abrir = a;
    Accion("MNcargar")->trigger();
    Procesar();
    EXPECT_EQ(Combos::CarpetaRecordada(), QFileInfo(ajena).absolutePath());
    EXPECT_EQ(ventana->findChild<QMenu*>(QStringLiteral("MNRecientes"))->actions().size(), 2);
}

TEST_F(Reproduccion, LosMotivosDeLaVentanaSonEspanoles) {
    ASSERT_TRUE(carpeta.isValid());
    Mostrar();
    struct Caso {
        const char* linea;
        const char* motivo; // the reason, in the box's parentheses
        const char* ingles; // the driver's, which the box must not show
    };
    const Caso casos[] = {
        {"teclear 1 2", "ningún evento se llama «teclear»", "unknown event"},
        {"menu MNpunto", "el menú no tiene ningún elemento «MNpunto»", "unknown menu item"},
        {"press 1", "«press» espera dos números finitos: press X Y", "wants two finite"},
        {"esc ahora", "«esc» no lleva nada detrás", "takes no argument"},
        {"trace 1 DDA", "«DDA» no es ninguno de bresenham", "is none of"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linea);
        respuestas->avisos.clear();
        Reproducir(Guion("mala.tzs", std::string("menu MNPunto\n") + caso.linea + "\n"));
        ASSERT_EQ(respuestas->avisos.size(), 1u);
        const QString aviso = respuestas->avisos[0];
        if (&caso == &casos[0]) {
            EXPECT_EQ(aviso.toStdString(), "No se puede reproducir la sesión mala.tzs: la línea 2 "
                                           "no es de trazalia-script (ningún evento se llama "
                                           "«teclear»).");
        }
        EXPECT_TRUE(aviso.startsWith(QStringLiteral(
            "No se puede reproducir la sesión mala.tzs: la línea 2 no es de trazalia-script (")))
            << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(caso.motivo))) << aviso.toStdString();
        EXPECT_FALSE(aviso.contains(QString::fromUtf8(caso.ingles))) << aviso.toStdString();
    }

    // A line that cannot run is told in Spanish too.
    Reproducir(Guion("corta.tzs", "menu MNPunto\ntype 1,1\npractice 9\n"));
    HastaElFinal(3);
    EXPECT_TRUE(Estado().contains(
        QStringLiteral("«practice 9» no se pudo jugar (el dibujo solo tiene la figura 1).")))
        << Estado().toStdString();
}

} // namespace
} // namespace trazalia
