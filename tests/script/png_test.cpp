// The PNG writer: the chunks and their CRCs, the zlib stream inflated back, the rows unfiltered
// by a plain reference, the filter the heuristic picks, the size of a drawing, and the file
// that a failed write leaves as it was.

#include "script/ejecucion.h"
#include "script/png.h"

#include "shapes/figura.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>

namespace trazalia::guion {
namespace {

namespace fs = std::filesystem;

// Reads four bytes at i as a big-endian number; bytes 00 00 00 0D give 13. The cast through
// uint8_t stops a negative char from sign-extending.
std::uint32_t BE32(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[i + k]));
    };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Computes zlib's crc32 starting from 0, which is the CRC a PNG chunk stores.
std::uint32_t Crc(const std::string& s) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

//! What the decoder found in a PNG.
struct PngLeido {
    std::uint32_t ancho = 0, alto = 0;
    std::vector<int> filtros;           //!< the filter byte of each row
    std::vector<std::uint32_t> pixeles; //!< 0xRRGGBB, rows top to bottom
};

// Predicts from p = a + b - c and returns whichever of a, b, c is closest to p, with ties going to
// a, then b. For example, a=10, b=20, c=10 gives p=20, so b wins.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

//! Reads the chunks, checks every CRC and the header, inflates the image data and undoes the
//! filters. Any fault is a test failure.
void Decodificar(const std::string& png, PngLeido& leido) {
    ASSERT_GE(png.size(), 8u);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::string zlib;
    std::vector<std::string> tipos;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which is 12 bytes
    // around the data. The check above makes sure they fit before the length is read.
    for (std::size_t i = 8; i < png.size();) {
        ASSERT_LE(i + 12, png.size());
        const std::uint32_t largo = BE32(png, i);
        ASSERT_LE(i + 12 + largo, png.size());
        const std::string tipo = png.substr(i + 4, 4);
        const std::string datos = png.substr(i + 8, largo);
        // The CRC covers the type and data only, not the length field.
        EXPECT_EQ(BE32(png, i + 8 + largo), Crc(png.substr(i + 4, 4 + largo))) << "CRC of " << tipo;
        if (tipo == "IHDR") {
            ASSERT_EQ(largo, 13u);
            leido.ancho = BE32(datos, 0);
            leido.alto = BE32(datos, 4);
            // Expects bit depth 8, color type 2 (RGB without alpha), and compression, filter and
            // interlace all 0.
            EXPECT_EQ(datos.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
        }
        // The IDAT payloads are joined into one zlib stream before inflating.
        if (tipo == "IDAT") zlib += datos;
        tipos.push_back(tipo);
        i += 12 + largo;
    }
    // Only the layout IHDR, one or more IDAT, then IEND is accepted; any other chunk fails.
    ASSERT_GE(tipos.size(), 3u);
    EXPECT_EQ(tipos.front(), "IHDR");
    EXPECT_EQ(tipos.back(), "IEND");
    for (std::size_t k = 1; k + 1 < tipos.size(); ++k)
        EXPECT_EQ(tipos[k], "IDAT");

    const std::size_t bytesFila = 3 * std::size_t{leido.ancho};
    // Each row is one filter byte plus three bytes per pixel. The buffer is one byte larger than
    // that, so a stream that inflates to exactly the rows leaves a length of size - 1. Extra data
    // would either fill that spare byte or overflow the buffer.
    std::string filas((1 + bytesFila) * leido.alto + 1, '\0');
    uLongf largoFilas = filas.size();
    ASSERT_EQ(::uncompress(reinterpret_cast<Bytef*>(filas.data()), &largoFilas,
                           reinterpret_cast<const Bytef*>(zlib.data()), zlib.size()),
              Z_OK);
    ASSERT_EQ(largoFilas, filas.size() - 1) << "exactly the rows, nothing after them";

    // The row above the first is taken as all zeros. In the loop below, a is the same channel one
    // pixel to the left, b the byte above, and c the byte above and to the left.
    std::vector<std::uint8_t> arriba(bytesFila, 0), fila(bytesFila);
    for (std::uint32_t y = 0; y < leido.alto; ++y) {
        const char* p = filas.data() + y * (1 + bytesFila);
        const int filtro = static_cast<std::uint8_t>(p[0]);
        ASSERT_LE(filtro, 4) << "row " << y;
        leido.filtros.push_back(filtro);
        for (std::size_t i = 0; i < bytesFila; ++i) {
            const int a = i >= 3 ? fila[i - 3] : 0, b = arriba[i], c = i >= 3 ? arriba[i - 3] : 0;
            // Indexed by filter type: None, Sub, Up, Average (rounded down) and Paeth.
            const int prediccion[5] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
            // Adds the prediction modulo 256 through the narrowing cast, which undoes the filter.
            fila[i] =
                static_cast<std::uint8_t>(static_cast<std::uint8_t>(p[1 + i]) + prediccion[filtro]);
        }
        for (std::size_t x = 0; x < leido.ancho; ++x)
            leido.pixeles.push_back(std::uint32_t{fila[3 * x]} << 16 | fila[3 * x + 1] << 8 |
                                    fila[3 * x + 2]);
        // The decoded row becomes the prior row for the next one.
        arriba = fila;
    }
}

// Writes to memory. A failed write is reported, but whatever bytes were produced are still
// returned.
std::string Png(int ancho, int alto, std::span<const std::uint32_t> pixeles) {
    std::ostringstream salida;
    EXPECT_TRUE(EscribirPng(salida, ancho, alto, pixeles));
    return std::move(salida).str();
}

// Seeds from the size so each size always gets the same picture. The top byte is set to FF, and
// the tests compare only the low 24 bits because RGB output has no alpha.
std::vector<std::uint32_t> Ruido(int ancho, int alto) {
    std::mt19937 azar(static_cast<unsigned>(ancho * 7919 + alto));
    std::vector<std::uint32_t> pixeles(static_cast<std::size_t>(ancho) * alto);
    for (auto& p : pixeles)
        p = 0xFF000000u | (azar() & 0xFFFFFFu);
    return pixeles;
}

struct Tamano {
    int ancho, alto;
};

class PngVariosTamanos : public ::testing::TestWithParam<Tamano> {};

TEST_P(PngVariosTamanos, PixelsComeBack) {
    const auto [ancho, alto] = GetParam();
    const auto pixeles = Ruido(ancho, alto);
    PngLeido leido;
    Decodificar(Png(ancho, alto, pixeles), leido);
    ASSERT_EQ(leido.ancho, static_cast<std::uint32_t>(ancho));
    ASSERT_EQ(leido.alto, static_cast<std::uint32_t>(alto));
    ASSERT_EQ(leido.pixeles.size(), pixeles.size());
    for (std::size_t i = 0; i < pixeles.size(); ++i)
        ASSERT_EQ(leido.pixeles[i], pixeles[i] & 0xFFFFFFu)
            << "pixel " << i % ancho << ", " << i / ancho;
}

// Noise does not compress: 300 x 200 and the tall strip take several IDAT chunks.
INSTANTIATE_TEST_SUITE_P(EscribirPng, PngVariosTamanos,
                         ::testing::Values(Tamano{1, 1}, Tamano{2, 1}, Tamano{1, 2},
                                           Tamano{28, 771}, Tamano{300, 200}, Tamano{1, 70000}),
                         [](const auto& info) {
                             // Gives case names such as "300x200".
                             return std::to_string(info.param.ancho) + "x" +
                                    std::to_string(info.param.alto);
                         });

TEST(EscribirPng, EachRowTakesTheFilterOfTheLeastSum) {
    struct Caso {
        const char* nombre;
        std::uint32_t (*gris)(int x, int y);
        std::vector<int> filtros;
    };
    // Multiplying a gray level by 0x010101 copies it into all three channels; for example, 5
    // becomes 0x050505.
    const Caso casos[] = {
        // Nothing to predict: every filter sums to zero and the first, None, is kept.
        {"negro", [](int, int) { return 0u; }, {0, 0, 0, 0}},
        // Rising to the right: Sub on the first row (Paeth ties with it), Up below it.
        {"rampa_horizontal",
         [](int x, int) { return static_cast<std::uint32_t>(5 * x); },
         {1, 2, 2, 2}},
        // Even rows: None on the first; on the second Sub ties with Paeth; then Paeth alone.
        {"rampa_vertical",
         [](int, int y) { return static_cast<std::uint32_t>(7 * y); },
         {0, 1, 4, 4}},
    };
    constexpr int Ancho = 20, Alto = 4;
    for (const Caso& c : casos) {
        std::vector<std::uint32_t> pixeles;
        for (int y = 0; y < Alto; ++y)
            for (int x = 0; x < Ancho; ++x)
                pixeles.push_back(0xFF000000u | c.gris(x, y) * 0x010101u);
        PngLeido leido;
        Decodificar(Png(Ancho, Alto, pixeles), leido);
        EXPECT_EQ(leido.filtros, c.filtros) << c.nombre;
        for (std::size_t i = 0; i < pixeles.size(); ++i)
            ASSERT_EQ(leido.pixeles[i], pixeles[i] & 0xFFFFFFu) << c.nombre << " pixel " << i;
    }
}

//! A 1920 x 1080 canvas with the axes and a few shapes, as the driver paints it.
Sesion& DibujoGrande() {
    // Built once and shared by every test that calls this function; the flag stops the lines from
    // being replayed. Each line must apply with an empty error string, and its output is thrown
    // away.
    static Sesion sesion(1920, 1080);
    static bool hecho = false;
    if (!hecho) {
        hecho = true;
        std::ostringstream nada;
        for (const char* linea : {"menu MNCircumferencia", "type 0,0", "type 300", "type 100,50",
                                  "type 45", "esc", "menu MNLinia", "type -900,-500",
                                  "type 900,500", "esc", "menu MNPunto", "type 10,10", "esc"})
            EXPECT_EQ(sesion.Aplicar(*AnalizarLinea(linea).evento, nada), "") << linea;
    }
    return sesion;
}

// Uncompressed, the image is 6,220,800 bytes, so staying under 64 KiB shows the axes and shapes
// compress well. The decoded pixels must also match the canvas with the top byte ignored.
TEST(EscribirPng, AFullHdDrawingIsTensOfKilobytes) {
    const Lienzo& lienzo = DibujoGrande().motor.Vista().lienzo;
    const std::string png = Png(lienzo.Ancho(), lienzo.Alto(), lienzo.Pixeles());
    EXPECT_LT(png.size(), 64u * 1024) << "raw, the picture is " << 3 * 1920 * 1080 << " bytes";
    PngLeido leido;
    Decodificar(png, leido);
    EXPECT_TRUE(std::equal(leido.pixeles.begin(), leido.pixeles.end(), lienzo.Pixeles().begin(),
                           [](std::uint32_t a, std::uint32_t b) { return a == (b & 0xFFFFFFu); }));
}

class GuardarPngArchivo : public ::testing::Test {
protected:
    void SetUp() override {
        // Combines the run's random seed and the test name so concurrent runs get separate
        // folders. The folder is emptied before and after each test.
        carpeta =
            fs::temp_directory_path() /
            ("trazalia_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    std::string Leer(const fs::path& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Lists the folder's file names so tests can check that no temporary file is left.
    std::vector<std::string> Entradas() {
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(carpeta))
            nombres.push_back(e.path().filename());
        return nombres;
    }

    fs::path carpeta;
};

TEST_F(GuardarPngArchivo, WritesTheCanvasAndNothingElse) {
    Lienzo lienzo;
    lienzo.Redimensionar(5, 4);
    lienzo.PonerPixel(2, 1, ColorEjes);
    const auto ruta = carpeta / "a.png";
    ASSERT_EQ(GuardarPng(ruta, lienzo), std::nullopt);
    PngLeido leido;
    Decodificar(Leer(ruta), leido);
    EXPECT_EQ(leido.ancho, 5u);
    EXPECT_EQ(leido.alto, 4u);
    // Rows are stored one after another, so pixel (2, 1) of a 5-wide canvas is index 1 * 5 + 2 =
    // 7.
    EXPECT_EQ(leido.pixeles[1 * 5 + 2], 0xFF0000u) << "the axes' red";
    EXPECT_EQ(Entradas(), std::vector<std::string>{"a.png"});
}

TEST_F(GuardarPngArchivo, EmptyCanvasHasNoPng) {
    // Covers a zero width, a zero height and both; each must produce an error and no file.
    for (const auto& [ancho, alto] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        Lienzo lienzo;
        lienzo.Redimensionar(ancho, alto);
        const auto ruta = (carpeta / "vacio.png").string();
        const auto error = GuardarPng(ruta, lienzo);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("at least 1 x 1"), std::string::npos) << *error;
        EXPECT_FALSE(fs::exists(ruta));
    }
}

TEST_F(GuardarPngArchivo, MissingFolderIsReported) {
    Lienzo lienzo;
    lienzo.Redimensionar(2, 2);
    const auto error = GuardarPng((carpeta / "no" / "a.png").string(), lienzo);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("cannot write"), std::string::npos) << *error;
    // The error also carries the system's description of the failure after a colon.
    EXPECT_NE(error->find(": no existe el archivo o la carpeta"), std::string::npos) << *error;
}

TEST_F(GuardarPngArchivo, FailedWriteLeavesTheOldFile) {
    const auto ruta = carpeta / "a.png";
    Lienzo pequeno;
    pequeno.Redimensionar(4, 4);
    ASSERT_EQ(GuardarPng(ruta, pequeno), std::nullopt);
    const std::string viejo = Leer(ruta);

    // A file size limit stands in for a full disk; noise does not compress below it.
    rlimit limite{};
    // Saves the current limit so it can be put back after the write.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the test
    // process.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit nuevo = limite;
    // 300 x 300 noise is 270,000 raw bytes, which does not compress below the 100 KiB limit.
    nuevo.rlim_cur = 100 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nuevo), 0);
    Lienzo ruidoso;
    ruidoso.Redimensionar(300, 300);
    const auto ruido = Ruido(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            ruidoso.PonerPixel(x, y,
                               static_cast<std::int32_t>(
                                   ruido[static_cast<std::size_t>(y) * 300 + x] & 0xFFFFFFu));
    const auto error = GuardarPng(ruta, ruidoso);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, senal);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(": el archivo es demasiado grande"), std::string::npos) << *error;
    // The old PNG's bytes must be intact, and it must be the only entry in the folder.
    EXPECT_EQ(Leer(ruta), viejo);
    EXPECT_EQ(Entradas(), std::vector<std::string>{"a.png"}) << "no temporary is left";
}

} // namespace
} // namespace trazalia::guion
