// What users bring from other programs: the keys of the menus, Guardar, the title, the recent
// files, files dropped on the window, the picture of the canvas, the reason of a file error.

#include "ventana_banco.h"

#include "windows/ayuda.h"

#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <fstream>
#include <functional>
#include <iterator>

namespace trazalia {
namespace {

// Reads the whole file as raw bytes, so the \r\n line ends written by Guardar are compared exactly
// as they are on disk; a file that cannot be opened gives an empty string.
std::string Contenido(const QString& ruta) {
    std::ifstream entrada(ruta.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

// Fixture for these tests. The accessors in the public section are the ones the key table's
// lambdas call: a lambda gets only a Costumbres& from outside the class, so it can reach public
// members only.
class Costumbres : public VentanaMain {
public:
    // What the table of keys looks at.
    int Figuras() { return motor().ListaFiguras.Count(); }
    // Dialogos and Preguntas read the counters of the base's respuestas; each test compares them
    // before and after an action.
    int Dialogos() { return respuestas->dialogos; }
    int Preguntas() { return respuestas->preguntas; }
    // Counts every Ayuda child of the window, so a key that opened a second one would give 2 and
    // fail the check.
    qsizetype Ayudas() { return ventana->findChildren<Ayuda*>().size(); }
    // Gives the lambdas a public way to the value of Estado().
    int EstadoActual() { return Estado(); }

protected:
    // Every path lands in this fixture's own QTemporaryDir, which removes itself with the fixture,
    // so each test starts with no files.
    QString Ruta(const char* nombre) { return carpeta.path() + "/" + nombre; }
    // Draws one point at donde. Escape then leaves the point command, so the key or menu action
    // that follows meets no command in progress.
    void UnPunto(const QString& donde = "1,2") {
        Accion("MNPunto")->trigger();
        Teclear(donde);
        QTest::keyClick(Consola(), Qt::Key_Escape);
    }
    QString Tooltip1() { return Hijo<QLabel>("Panel1")->toolTip(); }
    QMenu* MenuRecientes() { return Hijo<QMenu>("MNRecientes"); }
    //! The entries of Recientes as the user sees them when the menu opens.
    QList<QAction*> EntradasRecientes() {
        // Emitting aboutToShow by hand runs whatever fills the menu when it opens, without popping
        // it up, so the entries read are the ones a user would see.
        QMenu* menu = MenuRecientes();
        emit menu->aboutToShow();
        return menu->actions();
    }

    QTemporaryDir carpeta;
};

// ---- keys

struct Atajo {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    // Checks the key's effect on the fixture after the key is sent; nombre names the row in
    // failure messages and in the test name.
    std::function<bool(Costumbres&)> hecho;
};

// Each key is paired with each focused widget through Combine: the canvas, the console input and
// the log output. That gives 7 keys × 3 places = 21 tests.
class AtajoDesde : public Costumbres,
                   public ::testing::WithParamInterface<std::tuple<Atajo, const char*>> {};

TEST_P(AtajoDesde, LlegaASuElemento) {
    const auto& [atajo, lugar] = GetParam();
    Mostrar();
    // A point is drawn first, so that Nuevo's check for zero figures shows a real change.
    UnPunto();
    QWidget* donde = Hijo<QWidget>(lugar);
    donde->setFocus();
    QTest::keyClick(donde, atajo.tecla, atajo.modificadores);
    Procesar();
    // A failing row reports its key name.
    EXPECT_TRUE(atajo.hecho(*this)) << atajo.nombre;
    // The key typed nothing into the console input.
    EXPECT_EQ(Consola()->text(), "");
}

// Ctrl+Q on the drawing with its unsaved point is expected to raise one question; Eliminar is
// expected to leave the state value 50.
INSTANTIATE_TEST_SUITE_P(
    Teclas, AtajoDesde,
    ::testing::Combine(
        ::testing::Values(Atajo{"Nuevo", Qt::Key_N, Qt::ControlModifier,
                                [](Costumbres& t) { return t.Figuras() == 0; }},
                          Atajo{"Cargar", Qt::Key_O, Qt::ControlModifier,
                                [](Costumbres& t) { return t.Dialogos() == 1; }},
                          // With no file of its own Guardar asks for one.
                          Atajo{"Guardar", Qt::Key_S, Qt::ControlModifier,
                                [](Costumbres& t) { return t.Dialogos() == 1; }},
                          Atajo{"GuardarComo", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
                                [](Costumbres& t) { return t.Dialogos() == 1; }},
                          Atajo{"Cerrar", Qt::Key_Q, Qt::ControlModifier,
                                [](Costumbres& t) { return t.Preguntas() == 1; }},
                          Atajo{"Ayuda", Qt::Key_F1, Qt::NoModifier,
                                [](Costumbres& t) { return t.Ayudas() == 1; }},
                          Atajo{"Eliminar", Qt::Key_Delete, Qt::NoModifier,
                                [](Costumbres& t) { return t.EstadoActual() == 50; }}),
        ::testing::Values("Lienzo", "TxtConsola", "TxtConOut")),
    [](const auto& info) {
        // Test names join the key and the widget, e.g. Guardar_TxtConsola.
        return std::string(std::get<0>(info.param).nombre) + "_" + std::get<1>(info.param);
    });

// Delete is also the Eliminar shortcut. With text in the input it must edit the text: from Home it
// removes the '1' of "12", and the state stays 0 rather than taking the shortcut's value.
TEST_F(Costumbres, SuprEnUnaConsolaConTextoBorraUnaLetra) {
    Mostrar();
    QTest::keyClicks(Consola(), "12");
    QTest::keyClick(Consola(), Qt::Key_Home);
    QTest::keyClick(Consola(), Qt::Key_Delete);
    EXPECT_EQ(Consola()->text(), "2");
    EXPECT_EQ(Estado(), 0);
}

// ---- Guardar and the title

TEST_F(Costumbres, GuardarPreguntaUnaVezYLuegoEscribeElMismoArchivo) {
    Mostrar();
    EXPECT_EQ(Titulo(), "Trazalia");
    // The save dialog will answer with this name, given without an extension; the title and
    // Ruta("casa.tzl") below show that .tzl is added.
    respuestas->guardar = Ruta("casa").toStdString();
    UnPunto();
    Accion("MNguardarActual")->trigger();
    EXPECT_EQ(respuestas->dialogos, 1);
    EXPECT_EQ(Panel(1), "Partida guardada");
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    UnPunto("3,4");
    Accion("MNguardarActual")->trigger();
    // The second Guardar writes to the file already known, without asking again.
    EXPECT_EQ(respuestas->dialogos, 1) << "no second dialog";
    EXPECT_EQ(Panel(1), "Partida guardada");
    // Checks the bytes of the second save, read back raw with their \r\n endings.
    EXPECT_TRUE(Contenido(Ruta("casa.tzl")).starts_with(" 2 \r\n"));
    // A new drawing has no file again.
    Accion("MNnuevo")->trigger();
    EXPECT_EQ(Titulo(), "Trazalia");
    Accion("MNguardarActual")->trigger();
    EXPECT_EQ(respuestas->dialogos, 2);
}

TEST_F(Costumbres, ElTituloMarcaUnDibujoQueDifiereDeSuArchivo) {
    UnPunto();
    // With no file, the mark of an unsaved drawing sits right after the program name; with a file,
    // it sits after the file name.
    EXPECT_EQ(Titulo(), "Trazalia*");
    respuestas->guardar = Ruta("casa").toStdString();
    Accion("MNguardarActual")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    // A line begun is not in the drawing until it has its end.
    Accion("MNLinia")->trigger();
    Teclear("0,0");
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    Teclear("10,10");
    EXPECT_EQ(Titulo(), "casa.tzl* - Trazalia");
    Accion("MNguardarActual")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    // Undone back to the drawing of the file, the mark goes; redone, it comes back.
    Teclear("20,0");
    EXPECT_EQ(Titulo(), "casa.tzl* - Trazalia");
    Accion("MNDeshacer")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    Accion("MNRehacer")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl* - Trazalia");
    // After the redo, MNnetejar leaves the mark in place.
    Accion("MNnetejar")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl* - Trazalia");
    // Nuevo clears both the file name and the mark.
    Accion("MNnuevo")->trigger();
    EXPECT_EQ(Titulo(), "Trazalia");
}

TEST_F(Costumbres, GuardarEscribeElArchivoCargado) {
    // Writes a drawing file by hand, in raw bytes, for AbrirArchivo to open directly without the
    // dialog.
    std::ofstream(Ruta("dos.tzl").toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    ventana->AbrirArchivo(Ruta("dos.tzl"));
    EXPECT_EQ(Titulo(), "dos.tzl - Trazalia");
    // Taken back as the menu's load is.
    EXPECT_EQ(motor().NombreDeshacer(), "Carga de dibujo");
    UnPunto();
    Accion("MNguardarActual")->trigger();
    // No dialog: the loaded file is the drawing's file. It now starts with " 2 " where the one
    // written above started with " 1 ".
    EXPECT_EQ(respuestas->dialogos, 0);
    EXPECT_TRUE(Contenido(Ruta("dos.tzl")).starts_with(" 2 \r\n"));
}

// Saves a point as otro.tzl, loads casa.tzl, then undoes the load. The undo must bring back both
// the earlier drawing and its file, so Guardar writes otro.tzl and casa.tzl keeps its bytes.
TEST_F(Costumbres, DeshacerUnaCargaDevuelveElTituloYElArchivoDelDibujoDeAntes) {
    std::ofstream(Ruta("casa.tzl").toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    const std::string casa = Contenido(Ruta("casa.tzl"));
    Mostrar();
    UnPunto();
    respuestas->guardar = Ruta("otro").toStdString();
    Accion("MNguardar")->trigger();
    respuestas->abrir = Ruta("casa.tzl").toStdString();
    Accion("MNcargar")->trigger();
    EXPECT_EQ(Titulo(), "casa.tzl - Trazalia");
    Lienzo()->setFocus();
    QTest::keyClick(Lienzo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Titulo(), "otro.tzl - Trazalia");
    UnPunto("3,4");
    Lienzo()->setFocus();
    QTest::keyClick(Lienzo(), Qt::Key_S, Qt::ControlModifier);
    // Two dialogs so far, one from the MNguardar save and one from the load; the Ctrl+S adds none.
    EXPECT_EQ(respuestas->dialogos, 2) << "Guardar asked for nothing";
    EXPECT_EQ(Contenido(Ruta("casa.tzl")), casa);
    EXPECT_TRUE(Contenido(Ruta("otro.tzl")).starts_with(" 2 \r\n"));
    EXPECT_EQ(Titulo(), "otro.tzl - Trazalia");
}

TEST_F(Costumbres, LaRutaDeLaVentanaEsElArchivoDelDibujo) {
    // The window system reads the drawing's file from the window itself, not from its title.
    std::ofstream(Ruta("casa.tzl").toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    Mostrar();
    EXPECT_EQ(ventana->windowFilePath(), "");
    UnPunto();
    respuestas->guardar = Ruta("otro").toStdString();
    Accion("MNguardar")->trigger();
    EXPECT_EQ(ventana->windowFilePath(), Ruta("otro.tzl"));
    respuestas->abrir = Ruta("casa.tzl").toStdString();
    Accion("MNcargar")->trigger();
    EXPECT_EQ(ventana->windowFilePath(), Ruta("casa.tzl"));
    Lienzo()->setFocus();
    QTest::keyClick(Lienzo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ventana->windowFilePath(), Ruta("otro.tzl")) << "the load undone";
    Accion("MNnuevo")->trigger();
    EXPECT_EQ(ventana->windowFilePath(), "");
}

// The folder does not exist, so the save fails. The title keeps no file name, and the reason goes
// to the tooltip of panel 1.
TEST_F(Costumbres, UnGuardadoFallidoDiceElMotivoEnLaAyudaEmergente) {
    respuestas->guardar = Ruta("no/hay/carpeta.tzl").toStdString();
    Accion("MNguardarActual")->trigger();
    EXPECT_EQ(Panel(1), "Archivo erroneo!");
    EXPECT_TRUE(Tooltip1().startsWith("No se puede guardar el archivo: "))
        << Tooltip1().toStdString();
    EXPECT_EQ(Titulo(), "Trazalia");
    // The next text has no reason of its own.
    Accion("MNLinia")->trigger();
    EXPECT_EQ(Tooltip1(), "");
}

TEST_F(Costumbres, UnArchivoMaloDiceSuLinea) {
    std::ofstream(Ruta("malo.tzl").toStdString(), std::ios::binary) << "no es un dibujo\r\n";
    ventana->AbrirArchivo(Ruta("malo.tzl"));
    EXPECT_EQ(Panel(1), "Archivo erroneo!");
    // The tooltip gives the line where reading failed, the first line here.
    EXPECT_EQ(Tooltip1(), QString::fromUtf8("L\xC3\xADnea 1: se esperaba un n\xC3\xBAmero"));
    // A missing file gives the read error instead; neither failure puts a file into the title.
    ventana->AbrirArchivo(Ruta("no_existe.tzl"));
    EXPECT_TRUE(Tooltip1().startsWith("No se puede leer el archivo: ")) << Tooltip1().toStdString();
    EXPECT_EQ(Titulo(), "Trazalia");
}

// ---- recent files

TEST_F(Costumbres, RecientesElUltimoPrimeroLosQueFaltanEnGrisYElegidosSeCargan) {
    // With no recent files the menu still holds one disabled entry that says so.
    EXPECT_EQ(EntradasRecientes().size(), 1);
    EXPECT_FALSE(EntradasRecientes().first()->isEnabled()) << "the empty list says so";
    // Each save puts its file first, so after the loop the order is c, b, a; the load then moves a
    // to the front, giving a, c, b. Each save also follows one more point, so a.tzl holds 1
    // figure, b.tzl 2 and c.tzl 3.
    for (const char* nombre : {"a", "b", "c"}) {
        respuestas->guardar = Ruta(nombre).toStdString();
        UnPunto();
        Accion("MNguardar")->trigger();
    }
    respuestas->abrir = Ruta("a.tzl").toStdString();
    Accion("MNcargar")->trigger(); // the old one comes first again
    // A removed file keeps its entry but greys it.
    QFile::remove(Ruta("b.tzl"));
    const QList<QAction*> entradas = EntradasRecientes();
    ASSERT_EQ(entradas.size(), 3);
    // "&1" makes the digit the entry's keyboard mnemonic.
    EXPECT_EQ(entradas[0]->text(), "&1 a.tzl");
    EXPECT_EQ(entradas[1]->text(), "&2 c.tzl");
    EXPECT_EQ(entradas[2]->text(), "&3 b.tzl");
    EXPECT_TRUE(entradas[0]->isEnabled());
    EXPECT_FALSE(entradas[2]->isEnabled());
    // Picked: loaded through the load flow, with no dialog.
    Accion("MNnuevo")->trigger();
    // Kept to prove that picking an entry opens no dialog.
    const int dialogos = respuestas->dialogos;
    entradas[1]->trigger();
    Procesar();
    EXPECT_EQ(motor().ListaFiguras.Count(), 3);
    EXPECT_EQ(Panel(1), "Archivo recuperado");
    EXPECT_EQ(respuestas->dialogos, dialogos);
    // Loading c.tzl moves it to the front.
    EXPECT_EQ(EntradasRecientes()[0]->text(), "&1 c.tzl");
}

// Ten saves: the list keeps the newest eight, 10.tzl down to 3.tzl, and a fresh window built by
// NuevaVentana reads them back.
TEST_F(Costumbres, RecientesGuardaOchoEntreEjecuciones) {
    for (int i = 1; i <= 10; ++i) {
        respuestas->guardar = Ruta(std::to_string(i).c_str()).toStdString();
        Accion("MNguardar")->trigger();
    }
    NuevaVentana();
    const QList<QAction*> entradas = EntradasRecientes();
    ASSERT_EQ(entradas.size(), 8);
    EXPECT_EQ(entradas.first()->text(), "&1 10.tzl");
    EXPECT_EQ(entradas.last()->text(), "&8 3.tzl");
}

// ---- from outside

TEST_F(Costumbres, UnDibujoSoltadoSeCargaComoDesdeLaLineaDeOrdenes) {
    std::ofstream(Ruta("suelto.tzl").toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    std::ofstream(Ruta("otro.txt").toStdString(), std::ios::binary) << "x";
    Mostrar();
    // Sends drag enter and then drop straight to the window, as the platform would, and returns
    // whether the enter was accepted. The drop is sent even when the enter is refused, to show
    // that it then changes nothing.
    const auto soltar = [this](const QString& ruta) {
        QMimeData datos;
        datos.setUrls({QUrl::fromLocalFile(ruta)});
        QDragEnterEvent entra(QPoint(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(ventana.get(), &entra);
        QDropEvent suelta(QPointF(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(ventana.get(), &suelta);
        return entra.isAccepted();
    };
    EXPECT_FALSE(soltar(Ruta("otro.txt")));
    EXPECT_EQ(Panel(1), "");
    EXPECT_TRUE(soltar(Ruta("suelto.tzl")));
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(Panel(1), "Archivo recuperado");
    EXPECT_EQ(Titulo(), "suelto.tzl - Trazalia");
}

TEST_F(Costumbres, ElSitioDeLaVentanaSeRecuerdaEntreEjecuciones) {
    Mostrar({700, 500});
    ventana->move(40, 30);
    Procesar();
    respuestas->pregunta = Respuesta::No;
    ventana->close();
    NuevaVentana();
    // A fresh window otherwise opens maximized; the remembered size wins here.
    EXPECT_FALSE(ventana->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(ventana->size(), QSize(700, 500));
}

// ---- the picture of the canvas

TEST_F(Costumbres, LaImagenExportadaTieneLosPixelesDelLienzo) {
    Mostrar();
    Accion("MNCircumferencia")->trigger();
    Teclear("0,0");
    Teclear("40");
    // Given without an extension; the test then reads dibujo.png.
    respuestas->exportar = Ruta("dibujo").toStdString();
    Accion("MNExportar")->trigger();
    EXPECT_EQ(Panel(1), "Imagen exportada");
    QImage leida(Ruta("dibujo.png"));
    ASSERT_FALSE(leida.isNull());
    // RGB32 makes pixel() comparable with the canvas words. Masking with 0xFFFFFF compares only
    // the colour and leaves alpha out.
    leida = leida.convertToFormat(QImage::Format_RGB32);
    const trazalia::Lienzo& lienzo = motor().Vista().lienzo;
    ASSERT_EQ(leida.width(), lienzo.Ancho());
    ASSERT_EQ(leida.height(), lienzo.Alto());
    const auto pixeles = lienzo.Pixeles();
    int distintos = 0;
    // Canvas pixels are row-major, at index y * Ancho + x; the size_t cast makes the product in
    // that width rather than in int.
    for (int y = 0; y < lienzo.Alto(); ++y)
        for (int x = 0; x < lienzo.Ancho(); ++x)
            distintos += (leida.pixel(x, y) & 0xFFFFFFu) !=
                         (pixeles[static_cast<std::size_t>(y) * lienzo.Ancho() + x] & 0xFFFFFFu);
    EXPECT_EQ(distintos, 0);
    // A picture is not the drawing's file: the drawing still has none, and is not saved.
    EXPECT_EQ(Titulo(), "Trazalia*");
}

// With no exportar answer set, the dialog counts as cancelled and the panel keeps the text of the
// line command. A bad path then gives the error, its reason, and no file.
TEST_F(Costumbres, ExportarCanceladoOFallido) {
    Accion("MNLinia")->trigger();
    Accion("MNExportar")->trigger(); // cancelled
    EXPECT_EQ(Panel(1), "Creando linia...");
    respuestas->exportar = Ruta("no/hay/x.png").toStdString();
    Accion("MNExportar")->trigger();
    EXPECT_EQ(Panel(1), "Archivo erroneo!");
    EXPECT_TRUE(Tooltip1().startsWith("No se puede exportar la imagen: "));
    EXPECT_FALSE(QFile::exists(Ruta("no/hay/x.png")));
}

} // namespace
} // namespace trazalia
