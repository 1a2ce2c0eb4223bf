// --solo-lectura: a session from someone else that saves over files outside its folder and by an
// absolute path leaves every real file as it was, runs as it would without the option, and
// leaves no scratch folder behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path Programa = fs::path(TRAZALIA_DIR_BIN) / "trazalia-script";

std::string Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(f), {}};
}

void Escribir(const fs::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
}

std::string Citar(const std::string& s) {
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

//! Every file under `raiz` with its bytes.
std::map<fs::path, std::string> Contenido(const fs::path& raiz) {
    std::map<fs::path, std::string> archivos;
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        archivos[fs::relative(e.path(), raiz)] = e.is_regular_file() ? Leer(e.path()) : "/";
    return archivos;
}

struct Corrida {
    int salida;
    std::string out, err;
};

class SoloLectura : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this file side by side.
        raiz = fs::temp_directory_path() /
               ("trazalia solo lectura " +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(raiz);
        for (const fs::path& p :
             {raiz / "arbol" / "trabajo", raiz / "arbol" / "otra carpeta", raiz / "tmp"})
            fs::create_directories(p);
        // Two drawings of the user's, a point and a circle.
        Escribir(raiz / "arbol" / "x.tzl",
                 " 1 \r\n 16777215 \r\n 0 \r\n 5 \r\n 0 \r\n 5 \r\n 0 \r\np\r\n");
        Escribir(raiz / "arbol" / "otra carpeta" / "y.tzl",
                 " 1 \r\n 16777215 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 9 \r\nc\r\n");
    }
    void TearDown() override { fs::remove_all(raiz); }

    Corrida Correr(const fs::path& arbol, const std::string& guion, const std::string& opcion) {
        Escribir(raiz / "guion.txt", guion);
        const std::string orden =
            "cd " + Citar((arbol / "trabajo").string()) +
            " && TMPDIR=" + Citar((raiz / "tmp").string()) + " " + Citar(Programa.string()) + " " +
            opcion + " " + Citar((raiz / "guion.txt").string()) + " > " +
            Citar((raiz / "out").string()) + " 2> " + Citar((raiz / "err").string());
        const int estado = std::system(orden.c_str());
        EXPECT_TRUE(WIFEXITED(estado)) << orden;
        return {WEXITSTATUS(estado), Leer(raiz / "out"), Leer(raiz / "err")};
    }

    fs::path raiz;
};

TEST_F(SoloLectura, NingunArchivoRealCambiaYLaSesionCorreIgual) {
    // The session saves over the drawing of another folder, by an absolute path.
    const auto guion = [](const fs::path& arbol) {
        const std::string y = (arbol / "otra carpeta" / "y").string();
        return "menu MNLinia\ntype 0,0\ntype 30,10\nesc\n"
               "dialog ../x.tzl\nmenu MNguardar\n"
               "dialog " +
               y +
               "\nmenu MNguardar\n"
               "menu MNguardarActual\n"
               "dialog ../no existe/z.tzl\nmenu MNguardar\n"
               "dialog ../x\nmenu MNExportar\n"
               "menu MNnuevo\ndump\n"
               // The files saved earlier in the session are found in their place.
               "dialog ../x.tzl\nmenu MNcargar\ndump\n"
               "open ../otra carpeta/y.tzl\ndump\n"
               "menu MNnuevo\n"
               // A real file the session did not write is read as it is, and a save to its own
               // file stays in the scratch folder.
               "open ../z.tzl\ndump\nmenu MNPunto\ntype 2,2\n"
               "menu MNguardarActual\nmenu MNnuevo\n"
               "dialog ../z.tzl\nmenu MNcargar\n"
               "answer yes\ndialog " +
               y + "\nclose\n";
    };
    fs::copy(raiz / "arbol" / "otra carpeta" / "y.tzl", raiz / "arbol" / "z.tzl");
    const auto antes = Contenido(raiz / "arbol");
    fs::copy(raiz / "arbol", raiz / "copia", fs::copy_options::recursive);

    const Corrida leida = Correr(raiz / "arbol", guion(raiz / "arbol"), "--solo-lectura");
    EXPECT_EQ(leida.salida, 0) << leida.err;
    // Each write that went to the scratch folder is told, by its line and the path it was
    // meant for: the path as the dialog line gave it, or the drawing's own file for Guardar.
    const std::string y = (raiz / "arbol" / "otra carpeta" / "y").string();
    const auto desvio = [](int linea, const std::string& que, const std::string& ruta) {
        return "trazalia-script: line " + std::to_string(linea) + ": --solo-lectura: the " + que +
               " to '" + ruta + "' was diverted to the scratch folder\n";
    };
    EXPECT_EQ(leida.err,
              desvio(6, "save", "../x.tzl") + desvio(8, "save", y) + desvio(9, "save", y + ".tzl") +
                  desvio(11, "save", "../no existe/z.tzl") + desvio(13, "picture", "../x") +
                  desvio(26, "save", (raiz / "arbol" / "z.tzl").string()) + desvio(32, "save", y));
    EXPECT_EQ(Contenido(raiz / "arbol"), antes) << "a real file was written";
    EXPECT_TRUE(fs::is_empty(raiz / "tmp")) << "the scratch folder is left behind";

    // The same session for real, on a copy of the files: the same output line by line.
    const Corrida real = Correr(raiz / "copia", guion(raiz / "copia"), "");
    EXPECT_EQ(real.salida, 0) << real.err;
    EXPECT_EQ(real.err, "") << "only a diverted write is told";
    EXPECT_EQ(leida.out, real.out);
    EXPECT_NE(Contenido(raiz / "copia"), antes) << "the session did not save anything";
    EXPECT_TRUE(fs::exists(raiz / "copia" / "x.png"));
    // The line loaded back, and the circle of the user's file with the point added.
    EXPECT_NE(leida.out.find("\"tipo\": \"l\", \"xi\": 0, \"yi\": 0, \"xf\": 30, \"yf\": 10"),
              std::string::npos);
    EXPECT_NE(leida.out.find("{\"tipo\": \"c\", \"xi\": 0, \"yi\": 0, \"xf\": 0, \"yf\": 0, "
                             "\"radio\": 9, \"color\": 16777215}, {\"tipo\": \"p\", \"xi\": 2"),
              std::string::npos);
}

// Only --png writes where the user said; a folder that cannot hold the scratch one is an error
// of the run, before any line.
TEST_F(SoloLectura, ElPngSeEscribeDondeSeDijo) {
    const fs::path png = raiz / "dibujo.png";
    const Corrida c = Correr(raiz / "arbol", "menu MNPunto\ntype 0,0\n",
                             "--solo-lectura --canvas 40x30 --png " + Citar(png.string()));
    EXPECT_EQ(c.salida, 0) << c.err;
    EXPECT_TRUE(fs::exists(png));
    EXPECT_TRUE(fs::is_empty(raiz / "tmp"));

    fs::remove_all(raiz / "tmp");
    const Corrida sin = Correr(raiz / "arbol", "menu MNPunto\n", "--solo-lectura");
    EXPECT_EQ(sin.salida, 1);
    EXPECT_EQ(sin.out, "");
    EXPECT_NE(sin.err.find("cannot make a scratch folder"), std::string::npos) << sin.err;
}

} // namespace
