/*
 * Builds the shapes, byte strings, files and scratch folders that the drawing-file tests share.
 * Lista and Fig turn Campos into figuras, while Aleatorias fills a list from a seeded generator,
 * so a test can build the same list again and compare it with what came back from disk. Bytes and
 * Hex convert between raw bytes and blank-separated hex pairs. MismasFiguras compares two lists
 * position by position and names the first difference. LeerArchivo, EscribirArchivo and Entradas
 * work on real files, and CarpetaTemporal owns a fresh folder for the life of a test.
 */
#include "apoyo_archivos.h"

#include "apoyo/formas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trazalia::prueba {

FiguraPtr Fig(const Campos& c) {
    return NuevaFigura(c.tipo, c.xi, c.yi, c.xf, c.yf, c.radio, c.color);
}

figuras Lista(std::initializer_list<Campos> campos) {
    figuras lista;
    for (const Campos& c : campos)
        lista.Add(Fig(c));
    return lista;
}

// The same seed always gives the same list, because mt19937 is fully specified. v16 spans the
// whole int16 range, so extreme coordinates and radii appear. Half the colours are any 32-bit
// value; the rest are white or the selection colour.
figuras Aleatorias(std::size_t n, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> v16(-32768, 32767);
    std::uniform_int_distribution<std::int32_t> v32(INT32_MIN, INT32_MAX);
    static constexpr const char* Tipos[] = {
        "p", "l", "c", "P", "", " c ", "una clase larga de figura"};
    figuras lista;
    lista.Reservar(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto f = std::make_shared<Figura>();
        // The modulus 7 matches the seven entries of Tipos, which include an empty kind, an
        // upper-case one, one padded with spaces and a long one.
        f->FiguraTipo = Tipos[azar() % 7];
        f->FiguraPosXi = static_cast<std::int16_t>(v16(azar));
        f->FiguraPosYi = static_cast<std::int16_t>(v16(azar));
        f->FiguraPosXf = static_cast<std::int16_t>(v16(azar));
        f->FiguraPosYf = static_cast<std::int16_t>(v16(azar));
        f->FiguraRadio = static_cast<std::int16_t>(v16(azar));
        f->FiguraColor = azar() % 2 ? v32(azar) : (azar() % 2 ? ColorBlanco : ColorSeleccion);
        lista.Add(std::move(f));
    }
    return lista;
}

// Reads blank-separated tokens and parses each in base 16, so "0D 0A" gives CR LF; std::stoi
// throws on a token that is not hex.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    std::istringstream in{std::string(hex)};
    std::string par;
    while (in >> par)
        bytes += static_cast<char>(std::stoi(par, nullptr, 16));
    return bytes;
}

// Each byte becomes two upper-case digits and a space (three characters plus the terminator fill
// par). The trailing space is then dropped, so "\r\n" gives "0D 0A" and empty input gives an empty
// string.
std::string Hex(std::string_view bytes) {
    std::string hex;
    char par[4];
    for (unsigned char c : bytes) {
        std::snprintf(par, sizeof par, "%02X ", c);
        hex += par;
    }
    if (!hex.empty()) hex.pop_back();
    return hex;
}

::testing::AssertionResult MismasFiguras(const figuras& a, const figuras& b) {
    if (a.Count() != b.Count())
        return ::testing::AssertionFailure() << "Count " << a.Count() << " != " << b.Count();
    // Item is 1-based, so the loop runs from 1 to Count inclusive, and the position it reports is
    // that same 1-based index.
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        const Figura& x = *a.Item(i);
        const Figura& y = *b.Item(i);
        if (!(x == y))
            return ::testing::AssertionFailure()
                   << "shape " << i << " differs: {" << x.FiguraTipo << " " << x.FiguraColor << " "
                   << x.FiguraPosXi << "," << x.FiguraPosYi << " " << x.FiguraPosXf << ","
                   << x.FiguraPosYf << " r" << x.FiguraRadio << "} vs {" << y.FiguraTipo << " "
                   << y.FiguraColor << " " << y.FiguraPosXi << "," << y.FiguraPosYi << " "
                   << y.FiguraPosXf << "," << y.FiguraPosYf << " r" << y.FiguraRadio << "}";
    }
    return ::testing::AssertionSuccess();
}

std::string LeerArchivo(const std::filesystem::path& ruta) {
    // Binary mode keeps every CR LF byte as it is on disk, so comparisons with EscribirDibujo are
    // exact.
    std::ifstream in(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EscribirArchivo(const std::filesystem::path& ruta, std::string_view bytes) {
    // trunc drops any earlier content, so the file holds exactly these bytes.
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Entradas(const std::filesystem::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(e.path().filename().string());
    // Sorted, so that comparisons do not depend on the order the directory lists its entries.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

CarpetaTemporal::CarpetaTemporal() {
    // mkdtemp replaces the six trailing X characters in place and creates the folder, or fails;
    // throwing keeps any test from running without its folder.
    std::string plantilla = (std::filesystem::temp_directory_path() / "trazalia-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp failed");
    ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
    // Every call takes an error_code, so the destructor never throws, and any failure only leaves
    // files behind.
    std::error_code error;
    // Folders that a test made read-only must be writable again to be emptied.
    for (const auto& e : std::filesystem::recursive_directory_iterator(ruta_, error))
        if (e.is_directory(error))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
    // The root folder itself may also have been made read-only by a test, and remove_all needs
    // write access to it.
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(ruta_, error);
}

} // namespace trazalia::prueba
