// The window program's command line, and the file it names opened as the load opens one.

#include "ventana_fixture.h"
#include "windows/ordenes.h"

#include <QTemporaryDir>

#include <fstream>

namespace trazalia {
namespace {

TEST(Ordenes, TableOfCommandLines) {
    struct Caso {
        const char* nombre;
        QStringList argumentos;
        bool ayuda, version;
        std::optional<QString> archivo;
        QString error;
    };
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
    EXPECT_EQ(TextoVersionVentana(), "trazalia " TRAZALIA_VERSION_PRUEBA "\n");
    EXPECT_TRUE(TextoUsoVentana().startsWith("Uso: trazalia [ARCHIVO]"));
}

TEST_F(VentanaMain, FileOfTheCommandLineIsLoaded) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.path() + "/dos.tzl";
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
    for (const QString& ruta : {malo, carpeta.path() + "/no_existe.tzl", carpeta.path()}) {
        ventana->AbrirArchivo(ruta);
        EXPECT_EQ(motor().ListaFiguras.Count(), 0) << ruta.toStdString();
        EXPECT_EQ(Panel(1), "Archivo erroneo!") << ruta.toStdString();
    }
}

} // namespace
} // namespace trazalia
