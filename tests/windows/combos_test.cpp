// The file dialogs and the exit question: their setup, and what they give back when a person
// answers them (the answer is given by a timer while the modal dialog runs).

#include "commands/motor.h"
#include "windows/combos.h"
#include "windows/puertoventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace trazalia {
namespace {

// The save folder beside the running test program. The setup tests create it with mkpath first,
// because canonicalPath of a folder that does not exist is empty, and the comparison would then
// say nothing.
const QString Carpeta() {
    return QCoreApplication::applicationDirPath() + "/save";
}

// Called from AlAbrirse on every file dialog that opens, so a timer can select a file and accept
// it through Qt's own widgets.
void PrepararDialogo(QFileDialog& d) {
    // The platform's own dialog cannot be driven from a test.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
}

// Checks what the dialog is built with, without showing it. DontConfirmOverwrite means the dialog
// asks nothing about replacing a file. The empty default suffix means a bare name comes back bare.
TEST(Combos, SaveDialogSetup) {
    // The save folder of the build tree, as the build places it beside the program.
    ASSERT_TRUE(QDir().mkpath(Carpeta()));
    QWidget duenyo;
    const auto d = Combos::CrearDialogoGuardar(&duenyo);
    EXPECT_EQ(d->windowTitle(), "Guardar archivo como");
    EXPECT_EQ(d->nameFilters(), QStringList{"Archivos de texto (*.tzl)"});
    // Both sides are canonical, so symlinks or a trailing separator in the start folder cannot
    // make equal folders look different.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(Carpeta()).canonicalPath());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(d->defaultSuffix(), "");
    EXPECT_EQ(d->parentWidget(), &duenyo);
}

// AnyFile lets the open dialog accept a name that is not on disk;
// OpenLetsANameThatDoesNotExistThrough depends on this.
TEST(Combos, OpenDialogSetup) {
    ASSERT_TRUE(QDir().mkpath(Carpeta()));
    QWidget duenyo;
    const auto d = Combos::CrearDialogoAbrir(&duenyo);
    EXPECT_EQ(d->windowTitle(), "Abrir archivos");
    EXPECT_EQ(d->nameFilters(), QStringList{"Archivos de texto (*.tzl)"});
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(Carpeta()).canonicalPath());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(d->defaultSuffix(), "");
    EXPECT_EQ(d->parentWidget(), &duenyo);
}

// A played session's recorded name is offered by every dialog as the save dialog offers the
// drawing's own file; the dialogs keep their titles.
TEST(Combos, EveryDialogOffersARecordedName) {
    // The temporary folder and everything in it are removed when the test ends.
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    QWidget duenyo;
    struct Caso {
        std::function<std::unique_ptr<QFileDialog>(const QString&)> crear;
        const char* titulo;
    };
    const Caso casos[] = {
        {[&](const QString& a) { return Combos::CrearDialogoAbrir(&duenyo, a); }, "Abrir archivos"},
        {[&](const QString& a) { return Combos::CrearDialogoExportar(&duenyo, a); },
         "Exportar imagen"},
        {[&](const QString& a) { return Combos::CrearDialogoTabla(&duenyo, a); }, "Guardar tabla"},
        {[&](const QString& a) { return Combos::CrearDialogoSesion(&duenyo, a); },
         "Guardar sesión"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        // The name has a space and a foreign extension. The dialog must start in that name's
        // folder and offer the whole path unchanged.
        const auto d = caso.crear(otra.filePath("ajeno 1.x"));
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(otra.path()).canonicalPath());
        EXPECT_EQ(d->selectedFiles(), QStringList{otra.filePath("ajeno 1.x")});
        // A folder that is not there: the usual one, with the recorded name.
        const auto sinCarpeta = caso.crear(otra.filePath("no/hay/ajeno.x"));
        EXPECT_EQ(QDir(sinCarpeta->directory()).canonicalPath(),
                  QDir(Combos::CarpetaGuardados()).canonicalPath());
        EXPECT_EQ(QFileInfo(sinCarpeta->selectedFiles().value(0)).fileName(), "ajeno.x");
    }
}

// ExistingFile means only a session already on disk can be picked, unlike the open dialog's
// AnyFile.
TEST(Combos, PlayDialogOpensExistingSessions) {
    QWidget duenyo;
    const auto d = Combos::CrearDialogoReproducir(&duenyo);
    EXPECT_EQ(d->windowTitle(), "Reproducir sesión");
    EXPECT_EQ(d->nameFilters(), QStringList{"Sesiones de Trazalia (*.tzs)"});
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
}

// Same fallback as the recorded-name test. The drawing's own path picks the folder when that
// folder exists, otherwise only the name is kept.
TEST(Combos, SaveDialogOpensOnTheDrawingsOwnFile) {
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    QWidget duenyo;
    const auto d = Combos::CrearDialogoGuardar(&duenyo, otra.filePath("casa.tzl"));
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(otra.path()).canonicalPath());
    EXPECT_EQ(d->selectedFiles(), QStringList{otra.filePath("casa.tzl")});
    EXPECT_EQ(d->windowTitle(), "Guardar archivo como");
    // The file's folder is gone: the usual folder, with the name.
    const auto sinCarpeta = Combos::CrearDialogoGuardar(&duenyo, otra.filePath("no/hay/casa.tzl"));
    EXPECT_EQ(QDir(sinCarpeta->directory()).canonicalPath(),
              QDir(Combos::CarpetaGuardados()).canonicalPath());
    EXPECT_EQ(QFileInfo(sinCarpeta->selectedFiles().value(0)).fileName(), "casa.tzl");
}

// Unlike the save and open setups, the table dialog is compared with CarpetaGuardados itself, not
// with Carpeta().
TEST(Combos, TableDialogSetup) {
    ASSERT_TRUE(QDir().mkpath(Carpeta()));
    QWidget duenyo;
    const auto d = Combos::CrearDialogoTabla(&duenyo);
    EXPECT_EQ(d->windowTitle(), "Guardar tabla");
    EXPECT_EQ(d->nameFilters(), QStringList{"Tablas CSV (*.csv)"});
    // The first folder of every dialog, not a folder of its own.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(),
              QDir(Combos::CarpetaGuardados()).canonicalPath());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->defaultSuffix(), "");
    EXPECT_EQ(d->parentWidget(), &duenyo);
}

// The suffix test ignores case and looks only at the last path part. "/a/tabla.CsV" is kept as it
// is. "/a/tablacsv" lacks the dot and gets ".csv". "/a.csv/tabla" gets ".csv" because the dot
// belongs to the folder.
TEST(Combos, ExtensionAddedOnlyWhenMissing) {
    struct Caso {
        QString ruta, con;
    };
    const Caso casos[] = {{"/a/tabla", "/a/tabla.csv"},
                          {"/a/tabla.csv", "/a/tabla.csv"},
                          {"/a/tabla.CsV", "/a/tabla.CsV"},
                          {"/a/tablacsv", "/a/tablacsv.csv"},
                          {"/a.csv/tabla", "/a.csv/tabla.csv"}};
    for (const Caso& c : casos)
        EXPECT_EQ(Combos::ConExtension(c.ruta, ".csv"), c.con) << c.ruta.toStdString();
}

// nombre becomes the suffix of each instance's test name, so each must be a distinct identifier.
struct Recorte {
    const char* nombre;
    QString entrada;
    QString salida;
};

class SinEspacios : public ::testing::TestWithParam<Recorte> {};

// Only the space character is removed, and only at both ends. Inner spaces and a leading tab stay.
TEST_P(SinEspacios, TrimsSpacesOnly) {
    EXPECT_EQ(Combos::SinEspacios(GetParam().entrada), GetParam().salida);
}

// The name generator returns each case's nombre, giving SinEspacios names such as
// Rutas/SinEspacios.TrimsSpacesOnly/Vacia.
INSTANTIATE_TEST_SUITE_P(
    Rutas, SinEspacios,
    ::testing::Values(Recorte{"Limpia", "/a/b.tzl", "/a/b.tzl"},
                      Recorte{"AmbosLados", "  /a/b.tzl   ", "/a/b.tzl"},
                      Recorte{"DentroSeQueda", " /a b/c d.tzl ", "/a b/c d.tzl"},
                      Recorte{"SoloEspacios", "    ", ""}, Recorte{"Vacia", "", ""},
                      Recorte{"TabuladorNoEsEspacio", "\t/a.tzl", "\t/a.tzl"}),
    [](const auto& info) { return std::string(info.param.nombre); });

//! Runs `accion` on the modal dialog as soon as it is open.
void AlAbrirse(std::function<void(QWidget*)> accion) {
    // A zero-delay single shot runs at the first pass of an event loop, which here is the modal
    // dialog's own loop. An ASSERT failure inside only leaves the lambda, so the dialog then stays
    // open.
    QTimer::singleShot(0, [accion] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Message boxes pass through untouched; only file dialogs are switched away from the
        // native dialog.
        if (auto* d = qobject_cast<QFileDialog*>(modal)) PrepararDialogo(*d);
        accion(modal);
    });
}

// Fixture for tests that actually run the dialogs modally; duenyo is the widget each dialog is
// opened over.
class DialogosReales : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's own dialog, not the platform's, so that a timer can answer it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    // The attribute is application-wide, so it is cleared after each test to keep it from reaching
    // the tests that follow.
    void TearDown() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
    QWidget duenyo;
};

// Rejecting the save dialog yields the empty string, while the open dialog below yields nullopt.
TEST_F(DialogosReales, CancelledSaveGivesTheEmptyText) {
    AlAbrirse([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(Combos::DialogoGuardar(&duenyo), "");
}

TEST_F(DialogosReales, CancelledOpenGivesNoPath) {
    AlAbrirse([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(Combos::DialogoAbrir(&duenyo), std::nullopt);
}

// The selected path is typed without an extension.
TEST_F(DialogosReales, SaveGivesTheFullPathAsTyped) {
    const QString ruta = Carpeta() + "/dibujo";
    AlAbrirse([ruta](QWidget* d) {
        auto* dialogo = static_cast<QFileDialog*>(d);
        dialogo->selectFile(ruta);
        static_cast<QDialog*>(dialogo)->accept();
    });
    // No extension is added here: the save flow itself gives a bare name its ".tzl".
    EXPECT_EQ(QString::fromStdString(Combos::DialogoGuardar(&duenyo)), ruta);
}

// The file is removed first, so the accepted name really does not exist.
TEST_F(DialogosReales, OpenLetsANameThatDoesNotExistThrough) {
    const QString ruta = Carpeta() + "/no_existe.tzl";
    QFile::remove(ruta);
    AlAbrirse([ruta](QWidget* d) {
        auto* dialogo = static_cast<QFileDialog*>(d);
        dialogo->selectFile(ruta);
        static_cast<QDialog*>(dialogo)->accept();
    });
    EXPECT_EQ(QString::fromStdString(Combos::DialogoAbrir(&duenyo).value_or("")), ruta);
}

// A save dialog first picks casa.tzl in a temporary folder. Then the table dialog, given no name,
// is expected to start in that same folder and offer traza.csv there. So the last chosen folder
// carries over from one dialog call to the next.
TEST_F(DialogosReales, TableDialogStartsWhereTheLastFileWasChosenAndOffersItsName) {
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    const QString dibujo = otra.filePath("casa.tzl");
    AlAbrirse([dibujo](QWidget* d) {
        auto* dialogo = static_cast<QFileDialog*>(d);
        dialogo->selectFile(dibujo);
        static_cast<QDialog*>(dialogo)->accept();
    });
    ASSERT_EQ(QString::fromStdString(Combos::DialogoGuardar(&duenyo)), dibujo);
    QString carpeta;
    QStringList elegidos;
    AlAbrirse([&](QWidget* d) {
        auto* dialogo = static_cast<QFileDialog*>(d);
        carpeta = dialogo->directory().path();
        elegidos = dialogo->selectedFiles();
        static_cast<QDialog*>(dialogo)->accept();
    });
    const std::optional<std::string> tabla = Combos::DialogoTabla(&duenyo);
    EXPECT_EQ(QDir(carpeta).canonicalPath(), QDir(otra.path()).canonicalPath());
    EXPECT_EQ(elegidos, QStringList{otra.filePath("traza.csv")});
    EXPECT_EQ(QString::fromStdString(tabla.value_or("")), otra.filePath("traza.csv"));
}

TEST_F(DialogosReales, EnterConfirmsTheDrawingsOwnFile) {
    QTemporaryDir otra;
    ASSERT_TRUE(otra.isValid());
    const QString casa = otra.filePath("casa.tzl");
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The file must exist because the dialog is asked to confirm an existing name.
    QFile(casa).open(QIODevice::WriteOnly);
    AlAbrirse([](QWidget* d) {
        QWidget* foco = d->focusWidget();
        ASSERT_NE(foco, nullptr);
        // Return on the focused widget accepts the preselected name. No overwrite question
        // appears, because the save dialog sets DontConfirmOverwrite.
        QTest::keyClick(foco, Qt::Key_Return);
    });
    EXPECT_EQ(QString::fromStdString(Combos::DialogoGuardar(&duenyo, casa)), casa);
}

// ---- The exit question

TEST(PreguntaGuardar, Setup) {
    QWidget duenyo;
    const auto caja = CrearPreguntaGuardar(&duenyo);
    EXPECT_EQ(caja->text(), "Desea guardar el documento?");
    EXPECT_EQ(caja->windowTitle(), "Trazalia");
    // The box has three buttons: Yes is the default for Enter and Cancel is the one Esc presses.
    EXPECT_EQ(caja->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(static_cast<QAbstractButton*>(caja->defaultButton()), caja->button(QMessageBox::Yes));
    EXPECT_EQ(caja->escapeButton(), caja->button(QMessageBox::Cancel));
    EXPECT_EQ(caja->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(caja->parentWidget(), &duenyo);
}

// One way of answering the box, paired with the Respuesta the port must return for it.
struct Boton {
    const char* nombre;
    std::function<void(QMessageBox*)> accion;
    Respuesta respuesta;
};

// Deriving from DialogosReales gives each parameter the non-native attribute and the duenyo
// widget.
class PreguntaRespondida : public DialogosReales, public ::testing::WithParamInterface<Boton> {};

TEST_P(PreguntaRespondida, GivesTheAnswerOfTheButton) {
    const auto accion = GetParam().accion;
    AlAbrirse([accion](QWidget* d) {
        auto* caja = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(caja, nullptr);
        accion(caja);
    });
    // The window's port asks a person: the question shows over the window it serves.
    PuertoVentana puerto;
    Motor motor(puerto);
    // The port is served with duenyo in both widget places before it is asked, so the modal box
    // has a window to show over.
    puerto.Servir(duenyo, duenyo, motor);
    EXPECT_EQ(puerto.PreguntarGuardar(), GetParam().respuesta);
}

// Closing the box and rejecting it both give Cancelar, the same answer as the Cancel button.
INSTANTIATE_TEST_SUITE_P(
    Botones, PreguntaRespondida,
    ::testing::Values(
        Boton{"Si", [](QMessageBox* c) { c->button(QMessageBox::Yes)->click(); }, Respuesta::Si},
        Boton{"No", [](QMessageBox* c) { c->button(QMessageBox::No)->click(); }, Respuesta::No},
        Boton{"Cancelar", [](QMessageBox* c) { c->button(QMessageBox::Cancel)->click(); },
              Respuesta::Cancelar},
        Boton{"CajaCerrada", [](QMessageBox* c) { c->close(); }, Respuesta::Cancelar},
        Boton{"Esc", [](QMessageBox* c) { c->reject(); }, Respuesta::Cancelar}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace trazalia
