#include "script/png.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace trazalia::guion {

namespace {

constexpr std::array<std::uint32_t, 256> TablaCrc = [] {
    std::array<std::uint32_t, 256> tabla{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabla[n] = c;
    }
    return tabla;
}();

constexpr std::uint8_t Firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
//! The most a stored deflate block can hold.
constexpr std::size_t BloqueMaximo = 65535;

void PonerBE32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x >> 24));
    v.push_back(static_cast<std::uint8_t>(x >> 16));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
    v.push_back(static_cast<std::uint8_t>(x));
}

void EscribirBytes(std::ostream& salida, std::span<const std::uint8_t> datos) {
    salida.write(reinterpret_cast<const char*>(datos.data()),
                 static_cast<std::streamsize>(datos.size()));
}

//! One chunk: length, type, data, CRC of type and data.
void EscribirChunk(std::ostream& salida, const char (&tipo)[5], std::span<const std::uint8_t> datos) {
    std::vector<std::uint8_t> cabecera;
    PonerBE32(cabecera, static_cast<std::uint32_t>(datos.size()));
    const auto* t = reinterpret_cast<const std::uint8_t*>(tipo);
    cabecera.insert(cabecera.end(), t, t + 4);
    EscribirBytes(salida, cabecera);
    EscribirBytes(salida, datos);
    std::vector<std::uint8_t> cola;
    PonerBE32(cola, Crc32(datos, Crc32({t, 4})));
    EscribirBytes(salida, cola);
}

//! The zlib stream of the image: the raw rows (a filter byte 0, then R G B per pixel) cut into
//! stored blocks; each block goes out as one IDAT chunk, the first with the zlib header before
//! it and the last with the Adler-32 after it.
class FlujoIdat {
public:
    FlujoIdat(std::ostream& salida, std::uint64_t total) : salida_(salida), restante_(total) {
        datos_.reserve(BloqueMaximo);
        chunk_ = {0x78, 0x01}; // deflate, 32K window, no preset dictionary, fastest
    }

    void Poner(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const std::size_t n = std::min(bytes.size(), BloqueMaximo - datos_.size());
            datos_.insert(datos_.end(), bytes.begin(), bytes.begin() + static_cast<long>(n));
            bytes = bytes.subspan(n);
            if (datos_.size() == BloqueMaximo || datos_.size() == restante_) Bloque();
        }
    }

private:
    void Bloque() {
        const auto largo = static_cast<std::uint16_t>(datos_.size());
        restante_ -= largo;
        const bool final = restante_ == 0;
        chunk_.push_back(final ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        chunk_.push_back(static_cast<std::uint8_t>(largo));
        chunk_.push_back(static_cast<std::uint8_t>(largo >> 8));
        chunk_.push_back(static_cast<std::uint8_t>(~largo));
        chunk_.push_back(static_cast<std::uint8_t>(~largo >> 8));
        chunk_.insert(chunk_.end(), datos_.begin(), datos_.end());
        adler_ = Adler32(datos_, adler_);
        datos_.clear();
        if (final) PonerBE32(chunk_, adler_);
        EscribirChunk(salida_, "IDAT", chunk_);
        chunk_.clear();
    }

    std::ostream& salida_;
    std::uint64_t restante_; //!< raw bytes not yet in a block
    std::vector<std::uint8_t> datos_;
    std::vector<std::uint8_t> chunk_;
    std::uint32_t adler_ = 1;
};

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> datos, std::uint32_t crc) {
    crc = ~crc;
    for (const std::uint8_t b : datos) crc = TablaCrc[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> datos, std::uint32_t adler) {
    constexpr std::uint32_t Base = 65521;
    // 5552 bytes is the longest run whose sums cannot overflow 32 bits before the reduction.
    constexpr std::size_t Tramo = 5552;
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    while (!datos.empty()) {
        const std::size_t n = std::min(datos.size(), Tramo);
        for (std::size_t i = 0; i < n; ++i) {
            a += datos[i];
            b += a;
        }
        a %= Base;
        b %= Base;
        datos = datos.subspan(n);
    }
    return (b << 16) | a;
}

void EscribirPng(std::ostream& salida, int ancho, int alto, std::span<const std::uint32_t> pixeles) {
    EscribirBytes(salida, Firma);

    std::vector<std::uint8_t> ihdr;
    PonerBE32(ihdr, static_cast<std::uint32_t>(ancho));
    PonerBE32(ihdr, static_cast<std::uint32_t>(alto));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    EscribirChunk(salida, "IHDR", ihdr);

    const auto w = static_cast<std::size_t>(ancho);
    const std::size_t bytesFila = 1 + 3 * w;
    FlujoIdat idat(salida, static_cast<std::uint64_t>(bytesFila) * static_cast<std::uint64_t>(alto));
    std::vector<std::uint8_t> fila(bytesFila);
    for (int y = 0; y < alto; ++y) {
        fila[0] = 0; // filter: none
        const auto origen = pixeles.subspan(static_cast<std::size_t>(y) * w, w);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = origen[x];
            fila[1 + 3 * x] = static_cast<std::uint8_t>(p >> 16);
            fila[2 + 3 * x] = static_cast<std::uint8_t>(p >> 8);
            fila[3 + 3 * x] = static_cast<std::uint8_t>(p);
        }
        idat.Poner(fila);
    }

    EscribirChunk(salida, "IEND", {});
}

std::optional<std::string> GuardarPng(const std::string& ruta, const Lienzo& lienzo) {
    if (lienzo.Ancho() < 1 || lienzo.Alto() < 1)
        return "the canvas is " + std::to_string(lienzo.Ancho()) + " x " +
               std::to_string(lienzo.Alto()) + " pixels; a PNG needs at least 1 x 1";
    std::ofstream archivo(ruta, std::ios::binary | std::ios::trunc);
    if (!archivo) return "cannot open " + ruta + " for writing: " + std::strerror(errno);
    EscribirPng(archivo, lienzo.Ancho(), lienzo.Alto(), lienzo.Pixeles());
    archivo.close();
    if (!archivo) {
        const int error = errno;
        std::remove(ruta.c_str());
        return "cannot write " + ruta + ": " + std::strerror(error);
    }
    return std::nullopt;
}

} // namespace trazalia::guion
