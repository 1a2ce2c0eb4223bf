// The PNG writer: checksums, a golden file, and a decoder of its own that inflates the stored
// blocks back into the pixel rows.

#include "script/png.h"

#include "shapes/figura.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace trazalia::guion {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::uint32_t BE32(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[i + k])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

TEST(Checksums, ValoresConocidos) {
    EXPECT_EQ(Crc32(Bytes("")), 0u);
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("56789"), Crc32(Bytes("1234"))), 0xCBF43926u);
    EXPECT_EQ(Adler32(Bytes("")), 1u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Adler32(Bytes("pedia"), Adler32(Bytes("Wiki"))), 0x11E60398u);
    // A long run of 0xFF makes the sums wrap if they are reduced too late.
    const std::string largo(1 << 20, '\xFF');
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : largo) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(Adler32(Bytes(largo)), b << 16 | a);
}

//! What the decoder found in a PNG.
struct PngLeido {
    std::uint32_t ancho = 0, alto = 0;
    std::string filas; //!< the inflated image data
    int bloques = 0;
};

//! Reads the chunks, checks every CRC and the header, and inflates the stored blocks. Any fault
//! is a test failure.
void Decodificar(const std::string& png, PngLeido& leido) {
    ASSERT_GE(png.size(), 8u);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::string zlib;
    std::vector<std::string> tipos;
    for (std::size_t i = 8; i < png.size();) {
        ASSERT_LE(i + 12, png.size());
        const std::uint32_t largo = BE32(png, i);
        ASSERT_LE(i + 12 + largo, png.size());
        const std::string tipo = png.substr(i + 4, 4);
        const std::string datos = png.substr(i + 8, largo);
        EXPECT_EQ(BE32(png, i + 8 + largo), Crc32(Bytes(png.substr(i + 4, 4 + largo))))
            << "CRC of chunk " << tipo;
        if (tipo == "IHDR") {
            ASSERT_EQ(largo, 13u);
            leido.ancho = BE32(datos, 0);
            leido.alto = BE32(datos, 4);
            EXPECT_EQ(datos.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
        }
        if (tipo == "IDAT") zlib += datos;
        tipos.push_back(tipo);
        i += 12 + largo;
    }
    ASSERT_GE(tipos.size(), 3u);
    EXPECT_EQ(tipos.front(), "IHDR");
    EXPECT_EQ(tipos.back(), "IEND");
    for (std::size_t k = 1; k + 1 < tipos.size(); ++k) EXPECT_EQ(tipos[k], "IDAT");

    ASSERT_GE(zlib.size(), 2u + 4u);
    EXPECT_EQ(zlib[0], '\x78');
    EXPECT_EQ((static_cast<std::uint8_t>(zlib[0]) * 256 + static_cast<std::uint8_t>(zlib[1])) % 31, 0);
    std::size_t p = 2;
    for (bool final = false; !final;) {
        ASSERT_LE(p + 5, zlib.size());
        const auto cabecera = static_cast<std::uint8_t>(zlib[p]);
        final = cabecera & 1;
        ASSERT_EQ(cabecera >> 1, 0) << "only stored blocks are written";
        const std::uint32_t len = static_cast<std::uint8_t>(zlib[p + 1]) | static_cast<std::uint8_t>(zlib[p + 2]) << 8;
        const std::uint32_t nlen = static_cast<std::uint8_t>(zlib[p + 3]) | static_cast<std::uint8_t>(zlib[p + 4]) << 8;
        ASSERT_EQ(len ^ 0xFFFF, nlen);
        ASSERT_LE(p + 5 + len, zlib.size());
        leido.filas += zlib.substr(p + 5, len);
        ++leido.bloques;
        p += 5 + len;
    }
    ASSERT_EQ(p + 4, zlib.size()) << "the Adler-32 closes the stream";
    EXPECT_EQ(BE32(zlib, p), Adler32(Bytes(leido.filas)));
}

std::string Png(int ancho, int alto, std::span<const std::uint32_t> pixeles) {
    std::ostringstream salida;
    EscribirPng(salida, ancho, alto, pixeles);
    return std::move(salida).str();
}

TEST(EscribirPng, Lienzo3x2Dorado) {
    Lienzo lienzo;
    lienzo.Redimensionar(3, 2);
    // Every pixel set, so the picture does not depend on the background colour.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) lienzo.PonerPixel(x, y, 0x302820);
    lienzo.PonerPixel(0, 0, ColorEjes);
    lienzo.PonerPixel(2, 1, 0xFFFFFF);
    const unsigned char dorado[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
        0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02,
        0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00,
        0x1f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x14, 0x00, 0xeb, 0xff,
        0x00, 0xff, 0x00, 0x00, 0x20, 0x28, 0x30, 0x20, 0x28, 0x30, 0x00, 0x20,
        0x28, 0x30, 0x20, 0x28, 0x30, 0xff, 0xff, 0xff, 0x2b, 0x7b, 0x05, 0xdd,
        0xb8, 0x52, 0xd6, 0x14, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44,
        0xae, 0x42, 0x60, 0x82};
    const std::string png = Png(3, 2, lienzo.Pixeles());
    EXPECT_EQ(png, std::string(reinterpret_cast<const char*>(dorado), sizeof dorado));

    PngLeido leido;
    Decodificar(png, leido);
    EXPECT_EQ(leido.ancho, 3u);
    EXPECT_EQ(leido.alto, 2u);
    EXPECT_EQ(leido.filas, std::string("\x00\xFF\x00\x00\x20\x28\x30\x20\x28\x30"
                                       "\x00\x20\x28\x30\x20\x28\x30\xFF\xFF\xFF", 20));
}

struct Tamano {
    int ancho, alto;
    int bloques; // stored blocks of at most 65535 bytes
};

class PngVariosTamanos : public ::testing::TestWithParam<Tamano> {};

TEST_P(PngVariosTamanos, LasFilasVuelven) {
    const auto [ancho, alto, bloques] = GetParam();
    std::mt19937 azar(static_cast<unsigned>(ancho * 7919 + alto));
    std::vector<std::uint32_t> pixeles(static_cast<std::size_t>(ancho) * alto);
    for (auto& p : pixeles) p = 0xFF000000u | (azar() & 0xFFFFFFu);

    PngLeido leido;
    Decodificar(Png(ancho, alto, pixeles), leido);
    EXPECT_EQ(leido.ancho, static_cast<std::uint32_t>(ancho));
    EXPECT_EQ(leido.alto, static_cast<std::uint32_t>(alto));
    EXPECT_EQ(leido.bloques, bloques);
    const std::size_t fila = 1 + 3 * static_cast<std::size_t>(ancho);
    ASSERT_EQ(leido.filas.size(), fila * alto);
    for (int y = 0; y < alto; ++y) {
        ASSERT_EQ(leido.filas[y * fila], '\0') << "filter byte of row " << y;
        for (int x = 0; x < ancho; ++x) {
            const std::uint32_t p = pixeles[static_cast<std::size_t>(y) * ancho + x];
            const std::size_t i = y * fila + 1 + 3 * static_cast<std::size_t>(x);
            const std::uint32_t leidoRGB = static_cast<std::uint8_t>(leido.filas[i]) << 16 |
                                           static_cast<std::uint8_t>(leido.filas[i + 1]) << 8 |
                                           static_cast<std::uint8_t>(leido.filas[i + 2]);
            ASSERT_EQ(leidoRGB, p & 0xFFFFFFu) << "pixel (" << x << ", " << y << ")";
        }
    }
}

// 1456 x 15 is exactly one full block (15 rows of 4369 bytes); one row more spills into a second.
INSTANTIATE_TEST_SUITE_P(EscribirPng, PngVariosTamanos,
                         ::testing::Values(Tamano{1, 1, 1}, Tamano{1456, 15, 1},
                                           Tamano{1456, 16, 2}, Tamano{28, 771, 1},
                                           Tamano{300, 200, 3}, Tamano{1, 70000, 5}),
                         [](const auto& info) {
                             return std::to_string(info.param.ancho) + "x" +
                                    std::to_string(info.param.alto);
                         });

class GuardarPngArchivo : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta = std::filesystem::temp_directory_path() /
                  ("trazalia_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }

    std::filesystem::path carpeta;
};

TEST_F(GuardarPngArchivo, EscribeElLienzo) {
    Lienzo lienzo;
    lienzo.Redimensionar(5, 4);
    const auto ruta = (carpeta / "a.png").string();
    ASSERT_EQ(GuardarPng(ruta, lienzo), std::nullopt);
    std::ifstream f(ruta, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(f), {}};
    PngLeido leido;
    Decodificar(png, leido);
    EXPECT_EQ(leido.ancho, 5u);
    EXPECT_EQ(leido.alto, 4u);
}

TEST_F(GuardarPngArchivo, LienzoVacioNoEsUnPng) {
    for (const auto& [ancho, alto] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        Lienzo lienzo;
        lienzo.Redimensionar(ancho, alto);
        const auto ruta = (carpeta / "vacio.png").string();
        const auto error = GuardarPng(ruta, lienzo);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("at least 1 x 1"), std::string::npos) << *error;
        EXPECT_FALSE(std::filesystem::exists(ruta));
    }
}

TEST_F(GuardarPngArchivo, CarpetaQueNoExiste) {
    Lienzo lienzo;
    lienzo.Redimensionar(2, 2);
    const auto error = GuardarPng((carpeta / "no" / "a.png").string(), lienzo);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("cannot open"), std::string::npos) << *error;
}

} // namespace
} // namespace trazalia::guion
