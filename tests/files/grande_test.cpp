// A drawing of a million shapes loads whole and saves back byte for byte.

#include "apoyo_archivos.h"
#include "files/archivo_tzl.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace trazalia {
namespace {

//! The file of n shapes as this program writes it, made without the writer under test.
std::string ArchivoDe(std::size_t n) {
    // A fixed seed makes every run build the same million shapes, so the input file is the same
    // bytes each time.
    std::mt19937 azar(11);
    std::uniform_int_distribution<int> v16(-32768, 32767);
    static constexpr const char* Tipos[] = {"p", "l", "c"};
    std::string bytes;
    bytes.reserve(n * 50);
    // Writes a number the way the saved file must hold it: a leading space only when it is not
    // negative, then the digits, then " \r\n". For example, 5 becomes " 5 \r\n" and -7 becomes "-7
    // \r\n". Because the test expects an exact byte match, any change to this layout must also be
    // made in the writer.
    const auto numero = [&](long long v) {
        bytes += v < 0 ? "" : " ";
        bytes += std::to_string(v);
        bytes += " \r\n";
    };
    numero(static_cast<long long>(n));
    for (std::size_t i = 0; i < n; ++i) {
        // Shapes 0, 5, 10 and so on carry ColorSeleccion. Shape 0 is Item(1) after loading, which
        // is what the check below relies on.
        numero(i % 5 == 0 ? ColorSeleccion : ColorBlanco);
        for (int campo = 0; campo < 5; ++campo)
            numero(v16(azar));
        bytes += Tipos[i % 3];
        bytes += "\r\n";
    }
    return bytes;
}

TEST(MillonDeFiguras, LoadsWholeAndSavesBackByteForByte) {
    constexpr std::size_t N = 1000000;
    prueba::CarpetaTemporal carpeta;
    const std::string entrada = carpeta / "grande.tzl";
    const std::string salida = carpeta / "copia.tzl";
    {
        // The scope frees the generated bytes, about 50 per shape, before the load builds its own
        // copy of the drawing.
        const std::string bytes = ArchivoDe(N);
        prueba::EscribirArchivo(entrada, bytes);
    }

    const LecturaDibujo leido = Cargar(entrada);
    ASSERT_TRUE(leido);
    const figuras dibujo = leido.dibujo.Figuras();
    ASSERT_EQ(dibujo.Count(), static_cast<std::int32_t>(N));
    EXPECT_EQ(dibujo.Item(1)->FiguraColor, ColorSeleccion);
    EXPECT_EQ(dibujo.Item(N)->FiguraTipo, "p"); // 999999 % 3 == 0

    ASSERT_TRUE(Guardar(dibujo, salida));
    EXPECT_TRUE(prueba::LeerArchivo(salida) == prueba::LeerArchivo(entrada))
        << "the saved copy differs from the loaded file";
}

} // namespace
} // namespace trazalia
