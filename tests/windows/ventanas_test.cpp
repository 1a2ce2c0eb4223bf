// Splash, help, about, and the ways out of the program.

#include "ventana_banco.h"

#include "windows/ayuda.h"
#include "windows/frmabout.h"
#include "windows/intro.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <fstream>

namespace trazalia {
namespace {

// Latido is called directly, so the splash is stepped tick by tick without waiting on its timer;
// the next lines check the state it starts in.
TEST_F(VentanaMain, SplashShowsTheMainWindowOnItsSecondTick) {
    auto* intro = new Intro(*ventana);
    intro->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    EXPECT_EQ(intro->size(), QSize(399, 302));
    EXPECT_TRUE(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(intro->Timer1().isActive());
    EXPECT_EQ(intro->Timer1().interval(), 1000);
    EXPECT_EQ(intro->Contador(), 0);

    // The first tick only counts: the splash stays up and the main window is still hidden.
    intro->Latido();
    EXPECT_EQ(intro->Contador(), 1);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_TRUE(intro->isVisible());

    // On the second tick the splash hides itself, stops its timer and shows the main window.
    intro->Latido();
    EXPECT_EQ(intro->Contador(), 2);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(intro->Timer1().isActive());
}

TEST_F(VentanaMain, SplashTitleLabel) {
    Intro intro(*ventana);
    const auto* label = intro.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Trazalia");
    EXPECT_EQ(label->pos(), QPoint(8, 224));
    EXPECT_EQ(label->font().pointSize(), 48);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
}

// Here the real timer drives the splash: two ticks at 1000 ms each fit well inside the 5000 ms
// wait, and the counter ends at 2 as in the test stepped by hand.
TEST_F(VentanaMain, SplashTimerDrivesItself) {
    auto* intro = new Intro(*ventana);
    intro->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ventana->isVisible(); }, 5000));
    EXPECT_EQ(intro->Contador(), 2);
    EXPECT_FALSE(intro->isVisible());
}

// Choosing Help twice must reuse one Ayuda child of the window rather than create a second.
TEST_F(VentanaMain, HelpChosenTwiceIsOneWindow) {
    Accion("MNayuda2")->trigger();
    Accion("MNayuda2")->trigger();
    const auto ayudas = ventana->findChildren<Ayuda*>();
    ASSERT_EQ(ayudas.size(), 1);
    Ayuda* ayuda = ayudas.first();
    EXPECT_TRUE(ayuda->isVisible());
    EXPECT_EQ(ayuda->windowTitle(), "Trazalia");
    // Equal minimum and maximum sizes keep the help window from being resized.
    EXPECT_EQ(ayuda->minimumSize(), ayuda->maximumSize());

    // "Cerrar" only hides it; the next choice brings back the same window.
    auto* cerrar = ayuda->findChild<QPushButton*>("Command1");
    ASSERT_NE(cerrar, nullptr);
    EXPECT_EQ(cerrar->text(), "Cerrar");
    // The Command1 click only hides the window, so the later trigger shows the same object and the
    // child count stays at one.
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_FALSE(ayuda->isVisible());
    Accion("MNayuda2")->trigger();
    EXPECT_TRUE(ayuda->isVisible());
    EXPECT_EQ(ventana->findChildren<Ayuda*>().size(), 1);
}

// Unlike "Cerrar", the close box ends the help window: the QPointer turns null once the queued
// deferred deletion is sent, and the next choice builds a new Ayuda.
TEST_F(VentanaMain, HelpClosedByItsCloseBoxIsMadeAgain) {
    Accion("MNayuda2")->trigger();
    QPointer<Ayuda> primera = ventana->findChild<Ayuda*>();
    ASSERT_TRUE(primera);
    primera->close();
    Procesar();
    // Procesar alone does not run deferred deletions, so they are sent explicitly before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());
    Accion("MNayuda2")->trigger();
    EXPECT_EQ(ventana->findChildren<Ayuda*>().size(), 1);
    EXPECT_TRUE(ventana->findChild<Ayuda*>()->isVisible());
}

// The same path is shown twice with its file rewritten in between; the second text showing proves
// Mostrar reads the page from disk on each call.
TEST(Ayuda, LoadsThePageAnewEachTime) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("utilizacion.html");
    auto escribir = [&](const char* cuerpo) {
        // The temporary ofstream is closed at the end of the statement, so the page is complete on
        // disk before Mostrar reads it.
        std::ofstream(ruta.toStdString()) << "<html><body><p>" << cuerpo << "</p></body></html>";
    };
    Ayuda ayuda;
    auto* vista = ayuda.findChild<QTextBrowser*>("WebBrowser1");
    ASSERT_NE(vista, nullptr);
    escribir("primera version");
    ayuda.Mostrar(ruta);
    EXPECT_TRUE(vista->toPlainText().contains("primera version"));
    escribir("segunda version");
    ayuda.Mostrar(ruta);
    EXPECT_TRUE(vista->toPlainText().contains("segunda version"));
}

// A missing page is reported inside the view with its path, and the window still shows.
TEST(Ayuda, MissingPageIsSaidInTheView) {
    Ayuda ayuda;
    const QString ruta = QStringLiteral("/no/existe/data/utilizacion.html");
    ayuda.Mostrar(ruta);
    const QString texto = ayuda.findChild<QTextBrowser*>("WebBrowser1")->toPlainText();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("No se encuentra la página de ayuda: ") + ruta));
    EXPECT_TRUE(ayuda.isVisible());
}

// The help page's path is built from the program's own folder, not the working directory.
TEST_F(VentanaMain, HelpPageLiesBesideTheProgram) {
    EXPECT_EQ(PuertoVentana::RutaAyuda(),
              QCoreApplication::applicationDirPath() + "/data/utilizacion.html");
}

// Unlike help, the About window survives its close box: every choice returns the same frmAbout
// object.
TEST_F(VentanaMain, AboutChosenTwiceIsTheSameWindow) {
    Accion("MNAcerca")->trigger();
    frmAbout* primera = ventana->findChild<frmAbout*>();
    ASSERT_NE(primera, nullptr);
    EXPECT_TRUE(primera->isVisible());
    Accion("MNAcerca")->trigger();
    EXPECT_EQ(ventana->findChildren<frmAbout*>().size(), 1);
    EXPECT_EQ(ventana->findChild<frmAbout*>(), primera);
    // Closed by its close box, it comes back as the same window.
    primera->close();
    Accion("MNAcerca")->trigger();
    EXPECT_EQ(ventana->findChild<frmAbout*>(), primera);
    EXPECT_TRUE(primera->isVisible());
}

TEST_F(VentanaMain, AboutShowsNameVersionAndDescription) {
    Accion("MNAcerca")->trigger();
    frmAbout* acerca = ventana->findChild<frmAbout*>();
    ASSERT_NE(acerca, nullptr);
    EXPECT_EQ(acerca->windowTitle(), "Acerca de Trazalia");
    EXPECT_EQ(acerca->minimumSize(), acerca->maximumSize());
    auto texto = [&](const char* nombre) { return acerca->findChild<QLabel*>(nombre)->text(); };
    EXPECT_EQ(texto("lblTitle"), "Trazalia");
    EXPECT_EQ(texto("lblVersion"), "1.0.0");
    EXPECT_FALSE(texto("Label1").isEmpty());
    EXPECT_EQ(texto("lblDescription"), "Herramienta sencilla para crear linias y circumferencias "
                                       "con el algoritmo de Bresenham");
    EXPECT_TRUE(acerca->findChild<QLabel*>("lblDescription")->wordWrap());
    // The icon label carries a 64 by 64 pixmap.
    EXPECT_EQ(acerca->findChild<QLabel*>("picIcon")->pixmap().size(), QSize(64, 64));
}

// ---- Ways out

TEST_F(VentanaMain, CloseBoxWithCancelKeepsTheWindowOpen) {
    // With Cancel, close() returns false after one question, and the circle command keeps waiting
    // for its radius in state 31, so typing 5 still finishes it.
    Mostrar();
    Accion("MNCircumferencia")->trigger();
    Teclear("10,20");
    respuestas->pregunta = Respuesta::Cancelar;
    EXPECT_FALSE(ventana->close());
    EXPECT_EQ(respuestas->preguntas, 1);
    EXPECT_TRUE(ventana->isVisible());
    // Nothing changed: the command goes on.
    EXPECT_EQ(Estado(), 31);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    Teclear("5");
    EXPECT_EQ(motor().ListaFiguras.Item(1)->FiguraRadio, 5);
}

// A single No closes the main window, the splash, About and Help together; help is accepted either
// destroyed or hidden.
TEST_F(VentanaMain, CloseBoxWithNoClosesEveryWindowAndAsksOnce) {
    Mostrar();
    auto* intro = new Intro(*ventana);
    intro->show();
    Accion("MNayuda2")->trigger();
    Accion("MNAcerca")->trigger();
    respuestas->pregunta = Respuesta::No;
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(respuestas->preguntas, 1);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(intro->Timer1().isActive() && intro->isVisible());
    EXPECT_FALSE(ventana->findChild<frmAbout*>()->isVisible());
    Ayuda* ayuda = ventana->findChild<Ayuda*>();
    EXPECT_TRUE(ayuda == nullptr || !ayuda->isVisible());
    EXPECT_TRUE(motor().Vista().terminado);
}

// MNcerrar asks the same question as the close box; Cancel keeps the window and No hides it.
TEST_F(VentanaMain, CerrarItemAsksAndEndsWithoutAskingAgain) {
    Mostrar();
    respuestas->pregunta = Respuesta::Cancelar;
    Accion("MNcerrar")->trigger();
    EXPECT_EQ(respuestas->preguntas, 1);
    EXPECT_TRUE(ventana->isVisible());

    respuestas->pregunta = Respuesta::No;
    Accion("MNcerrar")->trigger();
    EXPECT_EQ(respuestas->preguntas, 2);
    EXPECT_FALSE(ventana->isVisible());
    // The window closed itself on the way out; a later close request asks nothing.
    ventana->show();
    // After the ending, a close request goes through without another question: the count stays at
    // 2.
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(respuestas->preguntas, 2);
}

// Sí opens one save dialog, writes the answered file and then lets the window close.
TEST_F(VentanaMain, YesSavesThroughTheSaveDialogThenEnds) {
    QTemporaryDir carpeta;
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("1,2");
    respuestas->pregunta = Respuesta::Si;
    respuestas->guardar = carpeta.filePath("salida.tzl").toStdString();
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(respuestas->dialogos, 1);
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath("salida.tzl")));
    EXPECT_FALSE(ventana->isVisible());
}

// Each save dialog appends its proposed file to propuestas: the first Sí offers no file, both
// Guardar como offer none, and after the drawing has casa.tzl each Sí offers it.
TEST_F(VentanaMain, YesOnADrawingWithAFileOpensTheSaveDialogOnThatFile) {
    QTemporaryDir carpeta;
    const std::string casa = carpeta.filePath("casa.tzl").toStdString();
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("1,2");
    // Without a file of its own, a Sí opens the dialog on no file.
    respuestas->pregunta = Respuesta::Si;
    respuestas->guardar.clear();
    // With guardar empty the dialog counts as cancelled, so the close fails.
    EXPECT_FALSE(ventana->close());
    // Guardar como always starts afresh, also for a drawing with a file.
    respuestas->guardar = casa;
    Accion("MNguardar")->trigger();
    Accion("MNguardar")->trigger();
    ASSERT_EQ(motor().Vista().archivo, casa);
    Teclear("3,4");
    // The question and its answers as ever; the save dialog opens on casa.tzl, and a cancelled
    // one leaves the drawing open.
    respuestas->guardar.clear();
    EXPECT_FALSE(ventana->close());
    Accion("MNguardar")->trigger();
    respuestas->guardar = casa;
    EXPECT_TRUE(ventana->close());
    EXPECT_EQ(respuestas->preguntas, 3);
    // The trace: the first close gives "", the two Guardar give "" and "", the cancelled close
    // gives casa, the Guardar with guardar still empty gives "", and the last close gives casa and
    // saves; there are three closes, hence three questions.
    EXPECT_EQ(respuestas->propuestas, (std::vector<std::string>{"", "", "", casa, "", casa}));
    EXPECT_TRUE(motor().Vista().terminado);
}

// Both exits, the close box and then MNcerrar, meet a cancelled save; each time the window stays
// open, the engine is not ended and Panel1 reports the failure.
TEST_F(VentanaMain, YesWithACancelledSaveKeepsTheWindowOpenAndSaysSo) {
    Mostrar();
    Accion("MNPunto")->trigger();
    Teclear("1,2");
    respuestas->pregunta = Respuesta::Si;
    respuestas->guardar = ""; // the save dialog cancelled
    // The cast gives the initializer list a single element type, QAction*; the null entry stands
    // for the close box.
    for (QAction* salida : {static_cast<QAction*>(nullptr), Accion("MNcerrar")}) {
        if (salida)
            salida->trigger();
        else
            EXPECT_FALSE(ventana->close());
        EXPECT_TRUE(ventana->isVisible());
        EXPECT_FALSE(motor().Vista().terminado);
        EXPECT_EQ(Panel(1), "Archivo erroneo!");
    }
    // One save dialog per exit attempt, two in all.
    EXPECT_EQ(respuestas->dialogos, 2);
    // The drawing and the command are still there.
    Teclear("3,4");
    // The point command is still active, so a second point joins the first.
    EXPECT_EQ(motor().ListaFiguras.Count(), 2);
}

// Once MNcerrar with No has ended the engine, a later menu choice writes nothing to its log and
// the state stays at 0.
TEST_F(VentanaMain, AfterTheEndNoEventReachesTheEngine) {
    Mostrar();
    respuestas->pregunta = Respuesta::No;
    Accion("MNcerrar")->trigger();
    const std::string log = motor().Vista().consola.Texto();
    Accion("MNPunto")->trigger();
    EXPECT_EQ(motor().Vista().consola.Texto(), log);
    EXPECT_EQ(Estado(), 0);
}

} // namespace
} // namespace trazalia
