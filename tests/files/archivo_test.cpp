// Saving to and loading from real files: whole or nothing, and the old file safe.

#include "apoyo_archivos.h"
#include "files/archivo_tzl.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::Entradas;
using prueba::LeerArchivo;
using prueba::MismasFiguras;

// The bytes used as a file's earlier content; they are also exactly what an empty drawing writes,
// as ReplacesTheWholeOldContent shows.
const std::string Viejo = " 0 \r\n";

// Each test gets its own scratch folder, removed afterwards, plus a two-shape drawing: a point and
// a circle in the selection colour.
class Archivo : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    const figuras dibujo = prueba::Lista(
        {{.tipo = "p", .xi = 10, .yi = -5}, {.tipo = "c", .radio = 25, .color = ColorSeleccion}});
};

// Checks the bytes on disk against EscribirDibujo and the loaded shapes against the drawing. The
// folder listing shows that the save left no temporary file beside the target.
TEST_F(Archivo, SavedBytesAreTheWrittenDrawingAndLoadBack) {
    const std::string ruta = carpeta / "dibujo.tzl";
    ASSERT_TRUE(Guardar(dibujo, ruta));
    EXPECT_EQ(LeerArchivo(ruta), EscribirDibujo(dibujo));
    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), dibujo));
    EXPECT_EQ(Entradas(carpeta.Ruta()), std::vector<std::string>{"dibujo.tzl"});
}

// With 100000 shapes from seed 7, saving and loading must agree on every field.
TEST_F(Archivo, RoundTripOfAHundredThousandShapes) {
    const figuras muchas = prueba::Aleatorias(100000, 7);
    const std::string ruta = carpeta / "muchas.tzl";
    ASSERT_TRUE(Guardar(muchas, ruta));

    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), muchas));
    // Appended to a list that holds shapes already, they come after them.
    figuras lista = prueba::Lista({{.tipo = "c"}});
    // AnadirA adds after the one circle already there, so the count is 100001 and the last shape
    // equals the last shape of muchas, at 1-based position 100000.
    leido.dibujo.AnadirA(lista);
    ASSERT_EQ(lista.Count(), 100001);
    EXPECT_EQ(*lista.Item(100001), *muchas.Item(100000));
}

TEST_F(Archivo, ReplacesTheWholeOldContent) {
    const std::string ruta = carpeta / "dibujo.tzl";
    ASSERT_TRUE(Guardar(prueba::Aleatorias(1000, 3), ruta));
    // Saving an empty drawing over 1000 shapes must leave only " 0 \r\n", with no tail of the
    // longer old file.
    ASSERT_TRUE(Guardar(figuras{}, ruta));
    EXPECT_EQ(LeerArchivo(ruta), " 0 \r\n");
}

TEST_F(Archivo, ReplacedFileKeepsItsPermissions) {
    const std::string ruta = carpeta / "dibujo.tzl";
    prueba::EscribirArchivo(ruta, Viejo);
    // 0640 differs from what a new file gets under the usual umask, so keeping it shows that the
    // old mode was carried over.
    ASSERT_EQ(::chmod(ruta.c_str(), 0640), 0);
    ASSERT_TRUE(Guardar(dibujo, ruta));
    struct stat datos {};
    ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission and special bits.
    EXPECT_EQ(datos.st_mode & 07777, 0640u);
}

TEST_F(Archivo, NewFileGetsTheUsualModeLessTheUmask) {
    // Umask 022 must give 0644 and 077 must give 0600. The name uses the decimal value of the
    // mask, giving nuevo18.tzl and nuevo63.tzl. The old mask comes back before any assertion, so a
    // failure cannot leave it changed for later tests.
    for (const mode_t mascara : {mode_t{022}, mode_t{077}}) {
        const mode_t anterior = ::umask(mascara);
        const std::string ruta = carpeta / ("nuevo" + std::to_string(mascara) + ".tzl");
        const EscrituraDibujo escrito = Guardar(dibujo, ruta);
        ::umask(anterior);
        ASSERT_TRUE(escrito);
        struct stat datos {};
        ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
        EXPECT_EQ(datos.st_mode & 07777, 0666 & ~mascara);
    }
}

// After the save the link must still be a link, and the file it points to must hold the new bytes.
TEST_F(Archivo, SavingThroughALinkKeepsTheLink) {
    const std::string real = carpeta / "real.tzl";
    const std::string enlace = carpeta / "enlace.tzl";
    prueba::EscribirArchivo(real, Viejo);
    fs::create_symlink(real, enlace);
    ASSERT_TRUE(Guardar(dibujo, enlace));
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(LeerArchivo(real), EscribirDibujo(dibujo));
}

// Shapes 1, 1001, ... 19001 are kept, 20 in all. When the inner scope ends the reading and its
// list are gone, so each kept shape must stand alone (use_count 1), stay writable, and keep a
// 100-character kind set before the scope closed.
TEST_F(Archivo, LoadedShapesLiveOnInOtherListsAndChangeFreely) {
    // Enough shapes to be made in one block; each must still live and die on its own.
    const std::string ruta = carpeta / "muchas.tzl";
    ASSERT_TRUE(Guardar(prueba::Aleatorias(20000, 8), ruta));
    figuras guardadas;
    {
        const LecturaDibujo leido = Cargar(ruta);
        ASSERT_TRUE(leido);
        const figuras dibujo = leido.dibujo.Figuras();
        for (std::int32_t i = 1; i <= dibujo.Count(); i += 1000)
            guardadas.Add(dibujo.Item(i));
        guardadas.Item(1)->FiguraTipo.assign(100, 'x'); // a kind on the heap, freed with its shape
    }
    ASSERT_EQ(guardadas.Count(), 20);
    guardadas.Remove(5);
    for (const FiguraPtr& f : guardadas) {
        f->FiguraPosXi = 1;
        EXPECT_EQ(f.use_count(), 1);
    }
    EXPECT_EQ(guardadas.Item(1)->FiguraTipo, std::string(100, 'x'));
}

// Each round loads b and drops it before a is loaded again, so the second load of a may reuse b's
// memory. Both copies of a must still match a field for field.
TEST_F(Archivo, DrawingsLoadedOneAfterAnotherKeepTheirOwnShapes) {
    const figuras a = prueba::Aleatorias(10000, 21);
    const figuras b = prueba::Aleatorias(12000, 22);
    const std::string ra = carpeta / "a.tzl";
    const std::string rb = carpeta / "b.tzl";
    ASSERT_TRUE(Guardar(a, ra));
    ASSERT_TRUE(Guardar(b, rb));
    // Memory given back by one drawing is taken by the next: neither may see the other's shapes.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const LecturaDibujo la = Cargar(ra);
        ASSERT_TRUE(la);
        {
            const LecturaDibujo lb = Cargar(rb);
            ASSERT_TRUE(lb);
            EXPECT_TRUE(MismasFiguras(lb.dibujo.Figuras(), b));
        }
        const LecturaDibujo otra = Cargar(ra);
        ASSERT_TRUE(otra);
        EXPECT_TRUE(MismasFiguras(la.dibujo.Figuras(), a));
        EXPECT_TRUE(MismasFiguras(otra.dibujo.Figuras(), a));
    }
}

// ---- Saves that cannot happen leave whatever was there and nothing else.

struct CasoSinEscritura {
    // Used both as the printed parameter and as the test name.
    const char* nombre;
    //! Prepares the folder and gives the target path.
    std::string (*preparar)(const CarpetaTemporal&);
    friend void PrintTo(const CasoSinEscritura& c, std::ostream* os) { *os << c.nombre; }
};

class SinEscritura : public ::testing::TestWithParam<CasoSinEscritura> {};

// A case whose preparation returns an empty path is skipped, because the effective user can write
// there. Otherwise the save must fail with NoSeEscribe and a non-zero code, the folder must list
// the same entries, and an existing file must keep its bytes.
TEST_P(SinEscritura, FailsAndLeavesTheFolderAsItWas) {
    CarpetaTemporal carpeta;
    const std::string ruta = GetParam().preparar(carpeta);
    if (ruta.empty()) GTEST_SKIP() << "the system lets this user write there";
    const auto antes = Entradas(carpeta.Ruta());
    // Only a regular file has content worth keeping; a missing path or a device counts as empty.
    const std::string viejo = fs::is_regular_file(ruta) ? LeerArchivo(ruta) : "";

    const EscrituraDibujo escrito = Guardar(prueba::Aleatorias(10, 1), ruta);
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.error->fallo, FalloArchivo::NoSeEscribe);
    EXPECT_NE(escrito.error->codigo, 0);
    EXPECT_EQ(Entradas(carpeta.Ruta()), antes);
    if (fs::is_regular_file(ruta)) {
        EXPECT_EQ(LeerArchivo(ruta), viejo);
    }
}

// An effective user id of 0 ignores permission bits, so cases that rely on them cannot fail for
// root.
bool EsSuperusuario() {
    return ::geteuid() == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Destinos, SinEscritura,
    ::testing::Values(
        CasoSinEscritura{"FolderAsTarget",
                         [](const CarpetaTemporal& c) {
                             // A folder where the file should be: nothing can be written in its
                             // place.
                             fs::create_directory(c / "carpeta.tzl");
                             return c / "carpeta.tzl";
                         }},
        CasoSinEscritura{"MissingFolder",
                         [](const CarpetaTemporal& c) { return c / "no/existe/dibujo.tzl"; }},
        CasoSinEscritura{"DeviceAsTarget",
                         [](const CarpetaTemporal&) { return std::string("/dev/null"); }},
        // Read-only for every user, root included.
        CasoSinEscritura{"ReadOnlySystemFolder",
                         [](const CarpetaTemporal&) { return std::string("/proc/dibujo.tzl"); }},
        CasoSinEscritura{"ReadOnlyFolder",
                         [](const CarpetaTemporal& c) {
                             // The folder becomes read and search only, so the existing file can
                             // be read but nothing can be created in the folder.
                             prueba::EscribirArchivo(c / "dibujo.tzl", Viejo);
                             fs::permissions(c.Ruta(),
                                             fs::perms::owner_read | fs::perms::owner_exec);
                             return EsSuperusuario() ? std::string() : c / "dibujo.tzl";
                         }},
        CasoSinEscritura{"ReadOnlyFile",
                         [](const CarpetaTemporal& c) {
                             // Here the folder stays writable and only the file is read-only.
                             prueba::EscribirArchivo(c / "dibujo.tzl", Viejo);
                             fs::permissions(c / "dibujo.tzl", fs::perms::owner_read);
                             return EsSuperusuario() ? std::string() : c / "dibujo.tzl";
                         }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An empty path is refused with the same failure kind as any other place that cannot be written.
TEST(Guardar, EmptyPathIsRefused) {
    const EscrituraDibujo escrito = Guardar(figuras{}, "");
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.error->fallo, FalloArchivo::NoSeEscribe);
}

//! A file size limit stands in for a full disk: writes beyond it fail as they would there.
class DiscoLleno : public Archivo {
protected:
    // Keeps the current limit and ignores SIGXFSZ. A write past the limit then fails with EFBIG
    // instead of ending the process. TearDown puts both back.
    void SetUp() override {
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite_), 0);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &limite_);
        std::signal(SIGXFSZ, senal_);
    }
    void Limitar(rlim_t bytes) {
        // Only the soft limit changes; the hard one stays, so TearDown can raise the soft limit
        // back.
        rlimit nuevo = limite_;
        nuevo.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nuevo), 0);
    }

private:
    rlimit limite_{};
    void (*senal_)(int) = SIG_DFL;
};

// A small drawing is saved first. The second save of 200000 shapes must go past the 3 MiB limit
// for the test to pass. The failure must be reported as EFBIG, the old bytes must be intact, and
// the folder must hold only the one file.
TEST_F(DiscoLleno, OldFileStaysWholeAndNoTemporaryIsLeft) {
    const std::string ruta = carpeta / "dibujo.tzl";
    ASSERT_TRUE(Guardar(dibujo, ruta));
    const std::string viejo = LeerArchivo(ruta);

    // Bigger than the buffer, so the fault comes in the middle of the file.
    Limitar(3 * 1024 * 1024);
    const EscrituraDibujo escrito = Guardar(prueba::Aleatorias(200000, 5), ruta);
    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.error->fallo, FalloArchivo::NoSeEscribe);
    EXPECT_EQ(escrito.error->codigo, EFBIG);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
    EXPECT_EQ(Entradas(carpeta.Ruta()), std::vector<std::string>{"dibujo.tzl"});
}

// ---- Files that cannot be read.

TEST_F(Archivo, UnreadablePlacesAreRefused) {
    // A missing file, a folder, a named pipe, an empty path and /dev/zero each have to be refused
    // with NoSeLee and a non-zero code.
    fs::create_directory(carpeta / "carpeta.tzl");
    ASSERT_EQ(::mkfifo((carpeta / "tuberia.tzl").c_str(), 0600), 0);
    for (const std::string& ruta :
         {carpeta / "no-existe.tzl", carpeta / "carpeta.tzl", carpeta / "tuberia.tzl",
          std::string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(ruta);
        const LecturaDibujo leido = Cargar(ruta);
        ASSERT_FALSE(leido);
        EXPECT_EQ(leido.error->fallo, FalloArchivo::NoSeLee);
        EXPECT_NE(leido.error->codigo, 0);
    }
}

// With mode none only root could read the file, so the code must be EACCES.
TEST_F(Archivo, FileWithoutReadPermissionIsRefused) {
    if (EsSuperusuario()) GTEST_SKIP() << "root reads every file";
    const std::string ruta = carpeta / "dibujo.tzl";
    ASSERT_TRUE(Guardar(dibujo, ruta));
    fs::permissions(ruta, fs::perms::none);
    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error->codigo, EACCES);
}

// A kind of 1100000 bytes, between two ordinary shapes, must be written and read back whole.
TEST_F(Archivo, LinesLongerThanTheReadBlockAreWhole) {
    // A kind line of a megabyte and a few: it straddles several blocks of the reader.
    figuras raras;
    raras.Add(prueba::Fig({.tipo = "c", .radio = 3}));
    raras.Item(1)->FiguraTipo.assign(1100000, 'k');
    raras.Add(prueba::Fig({.tipo = "l", .xi = -4}));
    const std::string ruta = carpeta / "raras.tzl";
    ASSERT_TRUE(Guardar(raras, ruta));
    EXPECT_EQ(LeerArchivo(ruta), EscribirDibujo(raras));
    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(MismasFiguras(leido.dibujo.Figuras(), raras));
}

// 20 MiB of digits with no line end: the reader must stop at the first line and report it as too
// long, not run out of memory.
TEST_F(Archivo, FileWithoutLineEndsIsNoDrawingAndIsNotReadWhole) {
    // Twenty megabytes of digits: one count line longer than any drawing has.
    const std::string ruta = carpeta / "sin-lineas.tzl";
    prueba::EscribirArchivo(ruta, std::string(20 * 1024 * 1024, '7'));
    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error->fallo, FalloArchivo::LineaDemasiadoLarga);
    EXPECT_EQ(leido.error->linea, 1);
}

TEST_F(Archivo, OverlongKindLineIsRefusedOnDiskAsInMemory) {
    const std::string bytes = " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n" +
                              std::string(17 * 1024 * 1024, 'k') + "\r\n";
    const std::string ruta = carpeta / "tipo-largo.tzl";
    prueba::EscribirArchivo(ruta, bytes);
    for (const LecturaDibujo& leido : {Cargar(ruta), LeerDibujo(bytes)}) {
        ASSERT_FALSE(leido);
        EXPECT_EQ(leido.error->fallo, FalloArchivo::LineaDemasiadoLarga);
        EXPECT_EQ(leido.error->linea, 8);
    }
}

// 40000 shapes of 7 lines each plus the count line make 280001 lines, and the missing one is the
// last. rfind starts at size() - 2 to skip the final '\n' and finds the end of the line before it;
// everything up to and including that is kept.
TEST_F(Archivo, TruncatedFileOnDiskNamesTheMissingLine) {
    const std::string ruta = carpeta / "corto.tzl";
    const std::string bytes = EscribirDibujo(prueba::Aleatorias(40000, 9));
    // Without its last line, the kind of the last shape.
    prueba::EscribirArchivo(ruta, bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1));
    const LecturaDibujo leido = Cargar(ruta);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error->fallo, FalloArchivo::Truncado);
    EXPECT_EQ(leido.error->linea, 1 + 7 * 40000);
}

} // namespace
} // namespace trazalia
