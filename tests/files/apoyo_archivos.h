#pragma once
//! Helpers of the drawing-file tests: shapes, byte texts and a scratch folder.

#include "shapes/figuras.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia::prueba {

struct Campos {
    const char* tipo = "p";
    std::int16_t xi = 0, yi = 0, xf = 0, yf = 0, radio = 0;
    std::int32_t color = ColorBlanco;
};

[[nodiscard]] FiguraPtr Fig(const Campos& c);
[[nodiscard]] figuras Lista(std::initializer_list<Campos> campos);
//! Shapes with every field drawn from a seeded generator, all kinds and the extreme values.
[[nodiscard]] figuras Aleatorias(std::size_t n, unsigned semilla);

//! Bytes from hex pairs separated by blanks: "20 30 20 0D 0A".
[[nodiscard]] std::string Bytes(std::string_view hex);
//! Bytes as hex pairs, for readable failures.
[[nodiscard]] std::string Hex(std::string_view bytes);

//! Field by field, naming the first position that differs.
[[nodiscard]] ::testing::AssertionResult MismasFiguras(const figuras& a, const figuras& b);

[[nodiscard]] std::string LeerArchivo(const std::filesystem::path& ruta);
void EscribirArchivo(const std::filesystem::path& ruta, std::string_view bytes);

//! Entries of a folder, to show that nothing is left behind.
[[nodiscard]] std::vector<std::string> Entradas(const std::filesystem::path& carpeta);

//! A new empty folder, removed with everything in it at the end.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }
    [[nodiscard]] std::string operator/(std::string_view nombre) const {
        return (ruta_ / nombre).string();
    }

private:
    std::filesystem::path ruta_;
};

} // namespace trazalia::prueba
