// Transcripts: every transcripts/NAME.txt is run through the built trazalia-script and its
// standard output must equal NAME.jsonl exactly. Beside it, optionally:
//   NAME.args  one command-line argument per line; @OUT@ stands for a scratch folder, and a
//              line @STDIN@ feeds the script on standard input instead of naming it
//   NAME.exit  the expected exit status (0 when absent)
//   NAME.err   the expected standard error, exactly
//   NAME.files the files the run leaves in its folder: a line "== PATH" starts the content
//              that PATH must have (its CR LF line ends read as LF, and each date and time
//              YYYY-MM-DDTHH:MM:SS as @FECHA@), and "== !PATH" names a file that must not exist
// A run with --png also gets its picture checked: the PNG signature and the final canvas size.
// Last, the runs whose script cannot be read at all, which no transcript can name.
//
// The same runs prove the driver compiled for the browser: with TRAZALIA_ORDEN_SCRIPT set (the
// command that runs it, scripts/trazalia-script-wasm), each transcript runs through that
// command instead, and each picture it writes must have the native driver's bytes exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Carpeta = fs::path(TRAZALIA_DIR_PRUEBAS) / "script" / "transcripts";
const fs::path Programa = fs::path(TRAZALIA_DIR_BIN) / "trazalia-script";

std::vector<std::string> Transcripciones() {
    std::vector<std::string> nombres;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Carpeta, ec))
        if (e.path().extension() == ".txt") nombres.push_back(e.path().stem().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

std::optional<std::string> Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(f), {}};
}

std::string Citar(const std::string& s) {
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

//! The command line of the driver under test, quoted for the shell: the native one, or the one
//! that TRAZALIA_ORDEN_SCRIPT gives (already quoted).
std::string Orden() {
    if (const char* orden = std::getenv("TRAZALIA_ORDEN_SCRIPT"); orden && *orden) return orden;
    return Citar(Programa.string());
}

//! True while the driver under test is another than the native one.
bool OtroPrograma() {
    return Orden() != Citar(Programa.string());
}

//! The scratch folder of a test under the system's temporary folder: one per driver, as the
//! native and the other run side by side.
fs::path Borrador(const std::string& nombre) {
    return fs::temp_directory_path() / (nombre + (OtroPrograma() ? "_otro" : ""));
}

void Reemplazar(std::string& s, std::string_view de, const std::string& por) {
    for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + por.size()))
        s.replace(p, de.size(), por);
}

//! `texto` with CR LF as LF and every YYYY-MM-DDTHH:MM:SS as @FECHA@.
std::string Comparable(std::string texto) {
    Reemplazar(texto, "\r\n", "\n");
    const auto digitos = [&](std::size_t i, std::size_t n) {
        for (std::size_t k = i; k < i + n; ++k)
            if (k >= texto.size() || !std::isdigit(static_cast<unsigned char>(texto[k])))
                return false;
        return true;
    };
    for (std::size_t i = 0; i + 19 <= texto.size(); ++i) {
        if (digitos(i, 4) && texto[i + 4] == '-' && digitos(i + 5, 2) && texto[i + 7] == '-' &&
            digitos(i + 8, 2) && texto[i + 10] == 'T' && digitos(i + 11, 2) &&
            texto[i + 13] == ':' && digitos(i + 14, 2) && texto[i + 16] == ':' &&
            digitos(i + 17, 2))
            texto.replace(i, 19, "@FECHA@");
    }
    return texto;
}

//! The integer after "key": in the last line of a JSON Lines text.
int CampoFinal(const std::string& jsonl, const std::string& clave) {
    const auto fin = jsonl.find_last_not_of('\n');
    const auto inicio = jsonl.rfind('\n', fin);
    const std::string ultima = jsonl.substr(inicio == std::string::npos ? 0 : inicio + 1);
    const auto p = ultima.find("\"" + clave + "\": ");
    return p == std::string::npos ? -1 : std::stoi(ultima.substr(p + clave.size() + 4));
}

std::uint32_t BE32(const std::string& s, std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v = v << 8 | static_cast<std::uint8_t>(s[i + k]);
    return v;
}

//! Runs transcript `nombre` with `programa` in `carpeta`, its standard output and error into
//! "stdout" and "stderr" there; `png` is where its picture goes, when it asks for one. The
//! status as std::system gives it.
int Correr(const std::string& programa, const std::string& nombre, const fs::path& carpeta,
           std::optional<std::string>& png) {
    std::string orden = "cd " + Citar(carpeta.string()) + " && " + programa;
    bool porEntrada = false;
    if (const auto args = Leer(Carpeta / (nombre + ".args"))) {
        std::istringstream lineas(*args);
        std::string anterior;
        for (std::string a; std::getline(lineas, a); anterior = a) {
            if (a == "@STDIN@") {
                porEntrada = true;
                continue;
            }
            Reemplazar(a, "@OUT@", carpeta.string());
            if (anterior == "--png") png = a;
            orden += " " + Citar(a);
        }
    }
    orden += (porEntrada ? " < " : " ") + Citar((Carpeta / (nombre + ".txt")).string());
    orden += " > " + Citar((carpeta / "stdout").string()) + " 2> " +
             Citar((carpeta / "stderr").string());
    const int estado = std::system(orden.c_str());
    EXPECT_TRUE(WIFEXITED(estado)) << orden;
    return estado;
}

class Transcripcion : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        borrador = Borrador("trazalia_transcripcion_" + GetParam());
        fs::remove_all(borrador);
        fs::create_directories(borrador);
    }
    void TearDown() override { fs::remove_all(borrador); }

    fs::path borrador;
};

TEST_P(Transcripcion, SalidaExacta) {
    const std::string nombre = GetParam();
    const auto esperado = Leer(Carpeta / (nombre + ".jsonl"));
    ASSERT_TRUE(esperado) << "missing " << nombre << ".jsonl";

    std::optional<std::string> png;
    const fs::path out = borrador / "stdout", err = borrador / "stderr";
    const int estado = Correr(Orden(), nombre, borrador, png);
    ASSERT_TRUE(WIFEXITED(estado));
    const int esperadoSalida = std::stoi(Leer(Carpeta / (nombre + ".exit")).value_or("0"));
    const std::string salida = Leer(out).value_or(""), errores = Leer(err).value_or("");
    EXPECT_EQ(WEXITSTATUS(estado), esperadoSalida) << errores;
    EXPECT_EQ(salida, *esperado);
    if (const auto errEsperado = Leer(Carpeta / (nombre + ".err"))) {
        EXPECT_EQ(errores, *errEsperado);
    } else if (esperadoSalida == 0) {
        EXPECT_EQ(errores, "");
    }

    if (const auto archivos = Leer(Carpeta / (nombre + ".files"))) {
        std::istringstream lineas(*archivos);
        std::vector<std::pair<std::string, std::string>> esperados;
        for (std::string l; std::getline(lineas, l);) {
            if (l.starts_with("== "))
                esperados.emplace_back(l.substr(3), "");
            else if (!esperados.empty())
                esperados.back().second += l + "\n";
        }
        ASSERT_FALSE(esperados.empty()) << nombre << ".files names no file";
        for (const auto& [ruta, contenido] : esperados) {
            if (ruta.starts_with("!")) {
                EXPECT_FALSE(fs::exists(borrador / ruta.substr(1))) << ruta.substr(1);
                continue;
            }
            const auto escrito = Leer(borrador / ruta);
            ASSERT_TRUE(escrito) << "missing " << ruta;
            EXPECT_EQ(Comparable(*escrito), contenido) << ruta;
        }
    }

    if (png && esperadoSalida != 0) {
        EXPECT_FALSE(fs::exists(*png)) << "a failed run leaves no PNG";
    }
    if (png && esperadoSalida == 0) {
        const auto datos = Leer(*png);
        ASSERT_TRUE(datos) << "no PNG written at " << *png;
        ASSERT_GE(datos->size(), 33u);
        EXPECT_EQ(datos->substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
        EXPECT_EQ(datos->substr(12, 4), "IHDR");
        EXPECT_EQ(BE32(*datos, 16), static_cast<std::uint32_t>(CampoFinal(salida, "width")));
        EXPECT_EQ(BE32(*datos, 20), static_cast<std::uint32_t>(CampoFinal(salida, "height")));
        if (OtroPrograma()) {
            // The native driver's picture of the same run, in a folder of its own.
            const fs::path nativo = borrador / "nativo";
            fs::create_directories(nativo);
            std::optional<std::string> pngNativo;
            Correr(Citar(Programa.string()), nombre, nativo, pngNativo);
            ASSERT_TRUE(pngNativo);
            EXPECT_TRUE(Leer(*pngNativo) == datos) << "the PNG differs from the native driver's";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guiones, Transcripcion, ::testing::ValuesIn(Transcripciones()), [](const auto& info) {
        std::string n = info.param;
        std::replace_if(
            n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return n;
    });

// A script that cannot be read prints nothing at all: no snapshot, no PNG, one line on
// standard error naming what could not be read, and status 1.
TEST(GuionIlegible, NadaEnLaSalidaYEstadoUno) {
    const fs::path borrador = Borrador("trazalia_guion_ilegible");
    fs::remove_all(borrador);
    fs::create_directories(borrador / "carpeta");
    const fs::path cerrado = borrador / "cerrado.txt", png = borrador / "dibujo.png";
    std::ofstream(cerrado) << "menu MNPunto\ntype 1,1\n";
    fs::permissions(cerrado, fs::perms::none);
    struct Caso {
        const char* nombre;
        std::string argumentos; // after --png
        std::string nombrado;   // what the message names
    };
    std::vector<Caso> casos = {
        {"no_existe", Citar((borrador / "no_existe.txt").string()), "no_existe.txt"},
        {"carpeta", Citar((borrador / "carpeta").string()), "carpeta"},
        {"carpeta_por_la_entrada", "< " + Citar((borrador / "carpeta").string()), "script"},
    };
    // The superuser reads a file whatever its permissions say.
    if (geteuid() != 0) casos.push_back({"sin_permiso", Citar(cerrado.string()), "cerrado.txt"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path out = borrador / "stdout", err = borrador / "stderr";
        const std::string orden = Orden() + " --png " + Citar(png.string()) + " " + c.argumentos +
                                  " > " + Citar(out.string()) + " 2> " + Citar(err.string());
        const int estado = std::system(orden.c_str());
        ASSERT_TRUE(WIFEXITED(estado)) << orden;
        EXPECT_EQ(WEXITSTATUS(estado), 1);
        EXPECT_EQ(Leer(out).value_or("?"), "");
        const std::string errores = Leer(err).value_or("");
        EXPECT_EQ(std::count(errores.begin(), errores.end(), '\n'), 1) << errores;
        EXPECT_NE(errores.find(c.nombrado), std::string::npos) << errores;
        EXPECT_FALSE(fs::exists(png));
    }
    fs::permissions(cerrado, fs::perms::owner_all);
    fs::remove_all(borrador);
}

// A script that cannot be read prints nothing and says why, in the words of every file error.
TEST(Transcripciones, UnGuionQueNoSeLeeDiceElMotivo) {
    const fs::path carpeta = Borrador("trazalia_transcripcion_sin_guion");
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "carpeta");
    for (const auto& [guion, motivo] :
         {std::pair{"no_hay.txt", "cannot open no_hay.txt: no existe el archivo o la carpeta"},
          std::pair{"carpeta", "cannot read carpeta: es una carpeta, no un archivo"}}) {
        const std::string orden =
            "cd " + Citar(carpeta.string()) + " && " + Orden() + " " + guion + " > out 2> err";
        const int estado = std::system(orden.c_str());
        ASSERT_TRUE(WIFEXITED(estado)) << orden;
        EXPECT_EQ(WEXITSTATUS(estado), 1) << guion;
        EXPECT_EQ(Leer(carpeta / "out"), "") << guion;
        EXPECT_EQ(Leer(carpeta / "err"), "trazalia-script: " + std::string(motivo) + "\n");
    }
    fs::remove_all(carpeta);
}

TEST(Transcripciones, LaCarpetaSeEncuentra) {
    EXPECT_FALSE(Transcripciones().empty()) << Carpeta;
    EXPECT_TRUE(fs::exists(Programa)) << Programa;
}

} // namespace
