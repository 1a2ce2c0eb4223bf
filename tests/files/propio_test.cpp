// The drawing's own file: Guardar without a dialog once the drawing has one, a file opened from
// outside the menu, the picture of the canvas, and the reason beside a file error.

#include "apoyo/estados.h"
#include "apoyo/invariantes.h"
#include "apoyo/puerto_prueba.h"
#include "apoyo_archivos.h"
#include "canvas/png.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"
#include "files/motivos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace trazalia {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

//! The test port with answers for the picture dialog too.
class PuertoImagen : public PuertoPrueba {
public:
    // Each call is counted. The next queued answer is taken in order, and an empty queue behaves
    // like a cancelled dialog by returning nullopt.
    std::optional<std::string> DialogoExportar() override {
        ++dialogosExportar;
        if (exportar.empty()) return std::nullopt;
        auto ruta = std::move(exportar.front());
        exportar.pop_front();
        return ruta;
    }
    // Answers for the export dialog, used front first. A queued nullopt is also a cancel.
    std::deque<std::optional<std::string>> exportar;
    int dialogosExportar = 0;
};

class Propio : public ::testing::Test {
protected:
    // The canvas gets a fixed size before any menu or typing reaches the engine.
    void SetUp() override { m.Redimensionar(200, 160); }
    // After every test, the engine's invariants must still hold; an empty string means none is
    // broken.
    void TearDown() override { EXPECT_EQ(ComprobarInvariantes(m), ""); }

    // Adds one point at the typed coordinates. Esc ends the point tool, so the next menu item
    // starts from a clean state.
    void Punto(const char* donde) {
        m.Menu(ItemMenu::MNPunto);
        m.Teclear(donde);
        m.Esc();
    }
    // Writes the given bytes into the temporary folder and returns the path. Reusing a name
    // overwrites the file that was there.
    std::string Archivo(const std::string& bytes, const std::string& nombre = "dibujo.tzl") {
        const std::string ruta = carpeta / nombre;
        prueba::EscribirArchivo(ruta, bytes);
        return ruta;
    }

    CarpetaTemporal carpeta;
    PuertoImagen puerto;
    Motor m{puerto};
};

TEST_F(Propio, GuardarAsksForANameOnceThenSavesWithoutADialog) {
    Punto("1,2");
    // The name has no extension here; the check below shows that ".tzl" is appended to it.
    puerto.guardar.push_back(carpeta / "casa");
    m.Menu(ItemMenu::MNguardarActual);
    EXPECT_EQ(puerto.dialogosGuardar, 1);
    EXPECT_EQ(m.Vista().archivo, carpeta / "casa.tzl");
    EXPECT_EQ(m.Vista().panel1, texto::PartidaGuardada);
    EXPECT_FALSE(m.Modificado());

    Punto("3,4");
    EXPECT_TRUE(m.Modificado());
    m.Menu(ItemMenu::MNguardarActual);
    EXPECT_EQ(puerto.dialogosGuardar, 1) << "no second dialog";
    EXPECT_EQ(m.Vista().panel1, texto::PartidaGuardada);
    EXPECT_FALSE(m.Modificado());
    // The file must equal the writer's output for the current list, so this second save without a
    // dialog wrote both points.
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "casa.tzl"), EscribirDibujo(m.ListaFiguras));

    // Save as moves the drawing to another file, which Guardar then keeps writing.
    puerto.guardar.push_back(carpeta / "otra.tzl");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().archivo, carpeta / "otra.tzl");

    // A new drawing has no file of its own again.
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.Vista().archivo, "");
    m.Menu(ItemMenu::MNguardarActual);
    // Three dialogs in total: the first Guardar, the save as, and this one. The queue is now
    // empty, so this dialog counts as cancelled.
    EXPECT_EQ(puerto.dialogosGuardar, 3);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo) << "the dialog was cancelled";
    EXPECT_EQ(m.Vista().motivo1, "No se eligi\xC3\xB3 ning\xC3\xBAn archivo");
}

TEST_F(Propio, FileOpenedFromOutsideIsTheDrawingsOwnAndUndoesAsALoad) {
    const std::string ruta = Archivo(EscribirDibujo(prueba::Lista({{.tipo = "p", .xi = 10}})));
    // This point exists before the load. The load replaces the drawing, so the count below is 1,
    // not 2.
    Punto("1,2");
    m.AbrirArchivo(ruta);
    EXPECT_EQ(m.ListaFiguras.Count(), 1);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoRecuperado);
    EXPECT_EQ(m.Vista().archivo, ruta);
    EXPECT_FALSE(m.Modificado());
    EXPECT_EQ(m.NombreDeshacer(), texto::PasoCargar);

    Punto("3,4");
    m.Menu(ItemMenu::MNguardarActual);
    // No dialog opens, because the opened file became the drawing's own file.
    EXPECT_EQ(puerto.dialogosGuardar, 0);
    EXPECT_EQ(prueba::LeerArchivo(ruta), EscribirDibujo(m.ListaFiguras));

    // A file that does not load leaves the drawing and its file as they were.
    m.AbrirArchivo(carpeta / "no_existe.tzl");
    EXPECT_EQ(m.Vista().archivo, ruta);
    // Still 2, the loaded point plus "3,4": the failed open changed neither the shapes nor the
    // file.
    EXPECT_EQ(m.ListaFiguras.Count(), 2);
}

TEST_F(Propio, ALoadAtTheStartLeavesTheDrawingUnmodified) {
    m.AbrirArchivo(Archivo(EscribirDibujo(prueba::Lista({{.tipo = "c", .radio = 5}}))));
    EXPECT_FALSE(m.Modificado());
    // Undoing the first load goes back to the empty drawing the engine started with.
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_EQ(m.ListaFiguras.Count(), 0);
    EXPECT_FALSE(m.Modificado()) << "back to the new drawing the program started with";
    m.Menu(ItemMenu::MNRehacer);
    EXPECT_FALSE(m.Modificado());
}

TEST_F(Propio, UndoingALoadGivesTheDrawingBeforeItsOwnFileBack) {
    const std::string casa = Archivo(EscribirDibujo(prueba::Lista({{.xi = 7}})), "casa.tzl");
    const std::string bytesCasa = prueba::LeerArchivo(casa);
    // The order matters: a point, saved as otro.tzl, then casa.tzl loaded over it. The undo below
    // must bring back otro.tzl as the drawing's file.
    Punto("2,2");
    puerto.guardar.push_back(carpeta / "otro.tzl");
    m.Menu(ItemMenu::MNguardar);
    puerto.abrir.push_back(casa);
    m.Menu(ItemMenu::MNcargar);

    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_EQ(m.Vista().archivo, carpeta / "otro.tzl");
    EXPECT_FALSE(m.Modificado()) << "the drawing shown is otro's as saved";
    Punto("3,3");
    m.Menu(ItemMenu::MNguardarActual);
    EXPECT_EQ(puerto.dialogosGuardar, 1) << "no dialog: the drawing has its file";
    // casa.tzl keeps its bytes, because Guardar wrote to otro.tzl.
    EXPECT_EQ(prueba::LeerArchivo(casa), bytesCasa);
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "otro.tzl"), EscribirDibujo(m.ListaFiguras));

    // Redo gives the loaded file back, unmodified.
    puerto.abrir.push_back(casa);
    // A fresh load of casa.tzl, then undo and redo, so the redo is what sets casa.tzl as the file.
    m.Menu(ItemMenu::MNcargar);
    m.Menu(ItemMenu::MNDeshacer);
    m.Menu(ItemMenu::MNRehacer);
    EXPECT_EQ(m.Vista().archivo, casa);
    EXPECT_FALSE(m.Modificado());

    // A new drawing is a step of its own: undone, the file it replaced is the drawing's again.
    m.Menu(ItemMenu::MNnuevo);
    EXPECT_EQ(m.Vista().archivo, "");
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_EQ(m.Vista().archivo, casa);
    EXPECT_FALSE(m.Modificado());
    m.Menu(ItemMenu::MNRehacer);
    EXPECT_EQ(m.Vista().archivo, "");
    EXPECT_FALSE(m.Modificado());
}

TEST_F(Propio, AFileOpenedFromOutsideAndUndoneLeavesTheFileAlone) {
    const std::string casa = Archivo(EscribirDibujo(prueba::Lista({{.xi = 7}})), "casa.tzl");
    const std::string bytesCasa = prueba::LeerArchivo(casa);
    // Opening from outside the menu and undoing at once leaves a drawing with no file.
    m.AbrirArchivo(casa);
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_EQ(m.Vista().archivo, "");
    Punto("3,3");
    m.Menu(ItemMenu::MNguardarActual);
    EXPECT_EQ(puerto.dialogosGuardar, 1) << "a drawing without a file asks for a name";
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo) << "the dialog was cancelled";
    // The cancelled dialog means nothing was written, so casa.tzl is untouched.
    EXPECT_EQ(prueba::LeerArchivo(casa), bytesCasa);
}

TEST_F(Propio, TheLoadedFilesMarkFollowsASaveMadeAfterTheLoad) {
    const std::string casa = Archivo(EscribirDibujo(prueba::Lista({{.xi = 7}})), "casa.tzl");
    // The steps are: point 1 (never saved), load casa.tzl, point 2, then save into casa.tzl. The
    // undos and redos below walk back and forth over them.
    Punto("1,1");
    m.AbrirArchivo(casa);
    Punto("2,2");
    m.Menu(ItemMenu::MNguardarActual);
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_TRUE(m.Modificado()) << "casa.tzl holds the second point now";
    m.Menu(ItemMenu::MNDeshacer);
    EXPECT_EQ(m.Vista().archivo, "");
    EXPECT_TRUE(m.Modificado()) << "the first point was never saved";
    m.Menu(ItemMenu::MNRehacer);
    EXPECT_EQ(m.Vista().archivo, casa);
    EXPECT_TRUE(m.Modificado()) << "the drawing as loaded is no longer the one in the file";
    m.Menu(ItemMenu::MNRehacer);
    // Redoing point 2 brings back exactly what casa.tzl holds, so the drawing is unmodified again.
    EXPECT_FALSE(m.Modificado());
}

struct CasoMotivo {
    const char* bytes;
    const char* motivo;
};

TEST_F(Propio, AFileErrorSaysWhyBesideTheStatusText) {
    const CasoMotivo casos[] = {
        {"no es un dibujo\r\n", "L\xC3\xADnea 1: se esperaba un n\xC3\xBAmero"},
        {" 1 \r\n 16777215 \r\n 0 \r\n", "L\xC3\xADnea 4: el archivo termina antes de tiempo"},
        {" 1 \r\n 16777215 \r\n 0 \r\n 99999 \r\n", "L\xC3\xADnea 4: n\xC3\xBAmero fuera de rango"},
    };
    for (const CasoMotivo& caso : casos) {
        // A failure is labelled with the reason it expected.
        SCOPED_TRACE(caso.motivo);
        // Every case writes to the same name, so each one overwrites the previous bad file.
        puerto.abrir.push_back(Archivo(caso.bytes, "malo.tzl"));
        m.Menu(ItemMenu::MNcargar);
        EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo);
        EXPECT_EQ(m.Vista().motivo1, caso.motivo);
    }
    // When the file cannot be read, the reason is the system error text placed after the Spanish
    // sentence.
    m.AbrirArchivo(carpeta / "no_existe.tzl");
    EXPECT_EQ(m.Vista().motivo1, "No se puede leer el archivo: no existe el archivo o la carpeta");

    // The folder "no" does not exist, so the save fails.
    puerto.guardar.push_back(carpeta / "no/hay.tzl");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo);
    EXPECT_EQ(m.Vista().motivo1,
              "No se puede guardar el archivo: no existe el archivo o la carpeta");
    // A failed save does not give the drawing a file.
    EXPECT_EQ(m.Vista().archivo, "");

    // The next status text has no reason of its own.
    m.Menu(ItemMenu::MNLinia);
    EXPECT_EQ(m.Vista().motivo1, "");
}

// The reasons of the system errors a user meets, in Spanish inside the Spanish sentences: a
// folder for a file, a name too long, a folder that is not there.
TEST_F(Propio, SystemErrorsAreToldInSpanish) {
    // A folder with a drawing's name makes both reading and saving fail with the folder error.
    fs::create_directory(carpeta / "carpeta.tzl");
    m.AbrirArchivo(carpeta / "carpeta.tzl");
    EXPECT_EQ(m.Vista().motivo1, "No se puede leer el archivo: es una carpeta, no un archivo");

    Punto("1,1");
    puerto.guardar.push_back(carpeta / "carpeta.tzl");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().motivo1, "No se puede guardar el archivo: es una carpeta, no un archivo");
    // The name is 300 bytes, longer than the name limit of common file systems.
    puerto.guardar.push_back(carpeta / std::string(300, 'n'));
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().motivo1, "No se puede guardar el archivo: el nombre es demasiado largo");
    // The path is queued first, but the dialog is only answered when the menu runs. By then
    // casa.tzl is a plain file, so the path fails because one of its parts is not a folder.
    puerto.guardar.push_back(carpeta / "casa.tzl/dentro.tzl");
    prueba::EscribirArchivo(carpeta / "casa.tzl", "");
    m.Menu(ItemMenu::MNguardar);
    EXPECT_EQ(m.Vista().motivo1,
              "No se puede guardar el archivo: una parte de la ruta no es una carpeta");

    puerto.exportar.push_back(carpeta / "no/hay.png");
    m.Menu(ItemMenu::MNExportar);
    EXPECT_EQ(m.Vista().motivo1,
              "No se puede exportar la imagen: no existe el archivo o la carpeta");
}

struct CasoSistema {
    int codigo;
    const char* motivo;
};

TEST(Motivos, EachSystemErrorHasItsWords) {
    // EACCES and EPERM share their words, as do ENOSPC and EDQUOT. A code with no words of its
    // own, such as EIO, falls back to showing its number.
    const CasoSistema casos[] = {
        {ENOENT, "no existe el archivo o la carpeta"},
        {ENOTDIR, "una parte de la ruta no es una carpeta"},
        {EISDIR, "es una carpeta, no un archivo"},
        {EACCES, "no hay permiso de acceso"},
        {EPERM, "no hay permiso de acceso"},
        {EROFS, "el sistema de archivos es de solo lectura"},
        {ENOSPC, "no queda espacio en el disco"},
        {EDQUOT, "no queda espacio en el disco"},
        {EFBIG, "el archivo es demasiado grande"},
        {ENAMETOOLONG, "el nombre es demasiado largo"},
        {EIO, "error del sistema (código 5)"},
    };
    for (const CasoSistema& caso : casos)
        EXPECT_EQ(MensajeSistema(caso.codigo), caso.motivo) << caso.codigo;
    // MotivoFallo chooses the opening sentence from the kind of failure (read or save) and appends
    // MensajeSistema of the error code.
    EXPECT_EQ(MotivoFallo({FalloArchivo::NoSeLee, 0, EROFS}),
              "No se puede leer el archivo: el sistema de archivos es de solo lectura");
    EXPECT_EQ(MotivoFallo({FalloArchivo::NoSeEscribe, 0, ENOSPC}),
              "No se puede guardar el archivo: no queda espacio en el disco");
}

TEST_F(Propio, ExportWritesTheCanvasThroughTheOnePngWriter) {
    // A circle centred at 0,0 with radius 30 leaves pixels on the canvas, so the PNG is not blank.
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("0,0");
    m.Teclear("30");
    // The name has no extension, so the export adds ".png".
    puerto.exportar.push_back(carpeta / "imagen");
    m.Menu(ItemMenu::MNExportar);
    EXPECT_EQ(m.Vista().panel1, texto::ImagenExportada);
    // The expected bytes come from the same PNG writer run over the canvas's own pixels, so the
    // test checks the path the export takes, not the PNG format itself.
    std::ostringstream esperado;
    ASSERT_TRUE(EscribirPng(esperado, m.Vista().lienzo.Ancho(), m.Vista().lienzo.Alto(),
                            m.Vista().lienzo.Pixeles()));
    EXPECT_EQ(prueba::LeerArchivo(carpeta / "imagen.png"), esperado.str());
    // A picture is not the drawing's file.
    EXPECT_EQ(m.Vista().archivo, "");
    // Exporting does not count as saving, so the drawing stays modified.
    EXPECT_TRUE(m.Modificado());
    // A name that ends in ".png" in any case is taken as it is.
    puerto.exportar.push_back(carpeta / "otra.PNG");
    m.Menu(ItemMenu::MNExportar);
    EXPECT_TRUE(fs::exists(carpeta / "otra.PNG"));
    // Exactly these two files are in the folder: no ".png" was added to "otra.PNG" and nothing
    // else was left behind.
    EXPECT_EQ(prueba::Entradas(carpeta.Ruta()),
              (std::vector<std::string>{"imagen.png", "otra.PNG"}));
}

TEST_F(Propio, ExportCancelledChangesNothingAndAFailedOneSaysWhy) {
    m.Menu(ItemMenu::MNLinia);
    // The console text is captured so the test can show that a cancelled export adds nothing to
    // it.
    const std::string log = m.Vista().consola.Texto();
    // The export queue is empty, so the dialog is cancelled and the line tool keeps its status and
    // state.
    m.Menu(ItemMenu::MNExportar);
    EXPECT_EQ(puerto.dialogosExportar, 1);
    EXPECT_EQ(m.Vista().panel1, texto::EstadoLinia);
    EXPECT_EQ(m.Vista().consola.Texto(), log);
    EXPECT_EQ(m.Estado, NumeroEstado::LiniaInicio);

    puerto.exportar.push_back(carpeta / "no/hay.png");
    m.Menu(ItemMenu::MNExportar);
    EXPECT_EQ(m.Vista().panel1, texto::ArchivoErroneo);
    EXPECT_TRUE(m.Vista().motivo1.starts_with("No se puede exportar la imagen: "))
        << m.Vista().motivo1;
    // The failed export created neither the missing folder nor a file.
    EXPECT_TRUE(prueba::Entradas(carpeta.Ruta()).empty());
}

} // namespace
} // namespace trazalia
