// The window program's command line, and the file it names opened as the load opens one.

#include "ventana_banco.h"
#include "windows/ordenes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <fstream>

namespace trazalia {
namespace {

// Each row passes an argument list to LeerOrdenes and states every field expected back; the row's
// name tags its failures.
TEST(Ordenes, TableOfCommandLines) {
    struct Caso {
        const char* nombre;
        QStringList argumentos;
        bool ayuda, version;
        // nullopt when no file is named.
        std::optional<QString> archivo;
        QString error;
    };
    // "-" counts as a file name, and after "--" even "--raro.tzl" is a file. With two files the
    // first is kept along with an error. An unseparated "-platform" is unknown, so "xcb" becomes
    // the file while --help is still seen.
    const Caso casos[] = {
        {"nada", {}, false, false, std::nullopt, ""},
        {"archivo", {"dibujo.tzl"}, false, false, "dibujo.tzl", ""},
        {"ayuda", {"--help"}, true, false, std::nullopt, ""},
        {"ayuda_corta", {"-h"}, true, false, std::nullopt, ""},
        {"version", {"--version"}, false, true, std::nullopt, ""},
        // Help is seen after an option that Qt would have taken away.
        {"ayuda_tras_opcion_de_qt",
         {"-platform", "xcb", "--help"},
         true,
         false,
         "xcb",
         "opción desconocida: -platform"},
        {"desconocida", {"--raro"}, false, false, std::nullopt, "opción desconocida: --raro"},
        {"dos_archivos", {"a.tzl", "b.tzl"}, false, false, "a.tzl", "solo se abre un archivo"},
        {"guion_solo", {"-"}, false, false, "-", ""},
        {"tras_dos_guiones", {"--", "--raro.tzl"}, false, false, "--raro.tzl", ""},
    };
    for (const Caso& c : casos) {
        const Ordenes r = LeerOrdenes(c.argumentos);
        EXPECT_EQ(r.ayuda, c.ayuda) << c.nombre;
        EXPECT_EQ(r.version, c.version) << c.nombre;
        EXPECT_EQ(r.archivo, c.archivo) << c.nombre;
        EXPECT_EQ(r.error, c.error) << c.nombre;
    }
    // Adjacent string literals concatenate, so the text is the name, a space, the version macro
    // and a newline.
    EXPECT_EQ(TextoVersionVentana(), "trazalia " TRAZALIA_VERSION_PRUEBA "\n");
    EXPECT_TRUE(TextoUsoVentana().startsWith("Uso: trazalia [ARCHIVO]"));
}

// SinOpcionesDeQt drops Qt's options and their values, keeping the rest in order. A valued option
// takes the next argument ("-style x" both go), the "=" form is one argument, a trailing
// "-platform" with no value goes alone, and near names such as "-platforms" or "-stylex" stay.
TEST(Ordenes, QtsOwnOptionsAreSetAsideAsQtTakesThem) {
    struct Caso {
        const char* nombre;
        QStringList argumentos;
        QStringList quedan;
    };
    const Caso casos[] = {
        {"nada", {}, {}},
        {"con_valor", {"-platform", "offscreen", "a.tzl"}, {"a.tzl"}},
        {"dos_guiones", {"--platform", "xcb", "--style", "Fusion", "--raro"}, {"--raro"}},
        {"con_igual", {"-style=Fusion", "-stylesheet=a.qss", "b.tzl"}, {"b.tzl"}},
        {"sin_valor", {"-reverse", "a", "-widgetcount", "b"}, {"a", "b"}},
        {"de_x11", {"-display", ":22", "-geometry", "10x10", "--help"}, {"--help"}},
        {"valor_que_falta", {"a.tzl", "-platform"}, {"a.tzl"}},
        {"nuestras_quedan", {"-h", "--version", "-", "--"}, {"-h", "--version", "-", "--"}},
        {"parecidas_quedan", {"-platforms", "-style", "x", "-stylex"}, {"-platforms", "-stylex"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SinOpcionesDeQt(c.argumentos), c.quedan) << c.nombre;
    // A wrong line is seen before Qt starts, also behind Qt's options.
    const Ordenes r = LeerOrdenes(SinOpcionesDeQt({"-platform", "xcb", "a.tzl", "b.tzl"}));
    EXPECT_EQ(r.error, "solo se abre un archivo");
}

//! The window program run where there is no display at all.
TEST(Ordenes, WithoutADisplayTheCommandLineIsStillAnswered) {
    // A copy of the environment without any display or platform variable, so the child process
    // finds no display.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        entorno.remove(QString::fromLatin1(variable));
    struct Caso {
        const char* nombre;
        QStringList argumentos;
        int estado;
        QString salida;
        QString error;
    };
    const QString uso = TextoUsoVentana();
    // Errors exit with 2 and write "trazalia: ", the message, a newline and the usage to standard
    // error. Help and version exit with 0 and write to standard output. In ayuda_tras_error, -h
    // wins over the two-file error.
    const Caso casos[] = {
        {"desconocida", {"--bogus"}, 2, "", "trazalia: opción desconocida: --bogus\n" + uso},
        {"dos_archivos", {"a", "b"}, 2, "", "trazalia: solo se abre un archivo\n" + uso},
        {"tras_opcion_de_qt",
         {"-platform", "offscreen", "-x"},
         2,
         "",
         "trazalia: opción desconocida: -x\n" + uso},
        {"ayuda", {"--help"}, 0, uso, ""},
        {"version", {"--version"}, 0, TextoVersionVentana(), ""},
        {"ayuda_tras_error", {"a", "b", "-h"}, 0, uso, ""},
    };
    for (const Caso& c : casos) {
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(TRAZALIA_DIR_BIN "/trazalia"), c.argumentos);
        // Waits at most 30 seconds; ASSERT ends the test if the program does not finish.
        ASSERT_TRUE(programa.waitForFinished(30000)) << c.nombre;
        // NormalExit rules out a crash before the exit code is compared.
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << c.nombre;
        EXPECT_EQ(programa.exitCode(), c.estado) << c.nombre;
        // Compared as std::string so that a mismatch prints both texts.
        EXPECT_EQ(programa.readAllStandardOutput().toStdString(), c.salida.toStdString())
            << c.nombre;
        EXPECT_EQ(programa.readAllStandardError().toStdString(), c.error.toStdString()) << c.nombre;
    }
}

TEST_F(VentanaMain, FileOfTheCommandLineIsLoaded) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.path() + "/dos.tzl";
    // A small drawing in the saved format, with CRLF line ends, written in binary mode so the
    // bytes stay as given.
    std::ofstream(ruta.toStdString(), std::ios::binary)
        << " 1 \r\n 16777215 \r\n 0 \r\n 10 \r\n 0 \r\n-5 \r\n 0 \r\np\r\n";
    ventana->AbrirArchivo(ruta);
    EXPECT_EQ(motor().ListaFiguras.Count(), 1);
    EXPECT_EQ(Panel(1), "Archivo recuperado");
    EXPECT_EQ(respuestas->dialogos, 0) << "no dialog is shown";
}

TEST_F(VentanaMain, BadFileOfTheCommandLineLeavesAnEmptyDrawing) {
    QTemporaryDir carpeta;
    const QString malo = carpeta.path() + "/malo.tzl";
    std::ofstream(malo.toStdString(), std::ios::binary) << "no es un dibujo\r\n";
    // A malformed file, a path that does not exist, and a directory. Each must leave no figures
    // and show "Archivo erroneo!".
    for (const QString& ruta : {malo, carpeta.path() + "/no_existe.tzl", carpeta.path()}) {
        ventana->AbrirArchivo(ruta);
        EXPECT_EQ(motor().ListaFiguras.Count(), 0) << ruta.toStdString();
        EXPECT_EQ(Panel(1), "Archivo erroneo!") << ruta.toStdString();
    }
}

} // namespace
} // namespace trazalia
