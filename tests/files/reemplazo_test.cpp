// Replacing a file whole: the temporaries that killed saves leave behind are removed by the next
// save to their folder, and nothing else is.

#include "apoyo_archivos.h"
#include "files/archivo_tzl.h"
#include "files/reemplazo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trazalia {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::Entradas;

TEST(NombreTemporal, OnlyTheExactFormIsOurs) {
    struct Caso {
        const char* nombre;
        bool nuestro;
    };
    const Caso casos[] = {
        {".trazalia-abcdeFGH09.tmp", true},
        {".trazalia-abcdefghi.tmp", false},   // nine letters
        {".trazalia-abcdefghijk.tmp", false}, // eleven
        {".trazalia-abcde-ghij.tmp", false},
        {".trazalia-abcdefghij.tmp~", false},
        {"trazalia-abcdefghij.tmp", false},
        {".trazalia-abcdefghij.TMP", false},
        {"dibujo.tzl", false},
        {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EsNombreTemporal(c.nombre), c.nuestro) << c.nombre;
}

//! A save killed after it wrote part of its temporary: a process of its own that dies at once.
void SalvadoMatado(const std::string& carpeta) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        Reemplazo temporal(carpeta);
        if (temporal.Error() == 0) (void)EscribirTodo(temporal.fd(), " 3 \r\n", 5);
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado));
}

TEST(Reemplazo, TemporaryOfAKilledSaveGoesAtTheNextSave) {
    CarpetaTemporal carpeta;
    SalvadoMatado(carpeta.Ruta().string());
    // The second killed save took the first one's temporary away before it died.
    SalvadoMatado(carpeta.Ruta().string());
    const auto antes = Entradas(carpeta.Ruta());
    ASSERT_EQ(antes.size(), 1u);
    EXPECT_TRUE(EsNombreTemporal(antes[0])) << antes[0];

    ASSERT_TRUE(Guardar(prueba::Lista({{.tipo = "p"}}), carpeta / "dibujo.tzl"));
    EXPECT_EQ(Entradas(carpeta.Ruta()), std::vector<std::string>{"dibujo.tzl"});
}

TEST(Reemplazo, OtherFilesAndLiveTemporariesStay) {
    CarpetaTemporal carpeta;
    const std::vector<std::string> ajenos = {".trazalia-abcdefghi.tmp", ".trazalia-abcdefghij.tmp~",
                                             "otro.tmp", "dibujo.tzl.bak"};
    for (const std::string& nombre : ajenos)
        prueba::EscribirArchivo(carpeta / nombre, "x");
    // Of our form but no file of ours: a folder and a link.
    fs::create_directory(carpeta / ".trazalia-carpeta000.tmp");
    fs::create_symlink("otro.tmp", carpeta / ".trazalia-enlace0000.tmp");
    // A temporary that another save is writing right now: it holds the lock.
    const std::string vivo = carpeta / ".trazalia-vivo000000.tmp";
    prueba::EscribirArchivo(vivo, " 1");
    const int fd = ::open(vivo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ASSERT_TRUE(Guardar(prueba::Lista({{.tipo = "p"}}), carpeta / "dibujo.tzl"));
    auto esperadas = ajenos;
    esperadas.insert(esperadas.end(), {".trazalia-carpeta000.tmp", ".trazalia-enlace0000.tmp",
                                       ".trazalia-vivo000000.tmp", "dibujo.tzl"});
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(Entradas(carpeta.Ruta()), esperadas);

    // Once its writer is gone, the next save takes it.
    ::close(fd);
    ASSERT_TRUE(Guardar(prueba::Lista({{.tipo = "p"}}), carpeta / "dibujo.tzl"));
    EXPECT_FALSE(fs::exists(vivo));
}

TEST(Reemplazo, NothingPlacedLeavesNothingBehind) {
    CarpetaTemporal carpeta;
    {
        Reemplazo temporal(carpeta.Ruta().string());
        ASSERT_EQ(temporal.Error(), 0);
        ASSERT_TRUE(EscribirTodo(temporal.fd(), "abc", 3));
        EXPECT_TRUE(fs::exists(temporal.RutaTemporal()));
    }
    EXPECT_TRUE(Entradas(carpeta.Ruta()).empty());
}

TEST(Reemplazo, MissingFolderIsReported) {
    CarpetaTemporal carpeta;
    Reemplazo temporal(carpeta / "no");
    EXPECT_EQ(temporal.Error(), ENOENT);
    EXPECT_EQ(temporal.Colocar(carpeta / "no/a"), ENOENT);
}

} // namespace
} // namespace trazalia
