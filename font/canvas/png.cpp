#include "canvas/png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace trazalia {

namespace {

constexpr std::uint8_t Firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
//! Compressed bytes gathered before they go out as one IDAT chunk.
constexpr std::size_t LargoIdat = 64 * 1024;
//! Bytes per pixel: the filters look back one pixel.
constexpr std::size_t Bpp = 3;

void PonerBE32(std::uint8_t* p, std::uint32_t x) {
    p[0] = static_cast<std::uint8_t>(x >> 24);
    p[1] = static_cast<std::uint8_t>(x >> 16);
    p[2] = static_cast<std::uint8_t>(x >> 8);
    p[3] = static_cast<std::uint8_t>(x);
}

//! One chunk: length, type, data, CRC of type and data.
void EscribirChunk(std::ostream& salida, const char (&tipo)[5],
                   std::span<const std::uint8_t> datos) {
    std::uint8_t cabecera[8];
    PonerBE32(cabecera, static_cast<std::uint32_t>(datos.size()));
    std::memcpy(cabecera + 4, tipo, 4);
    uLong crc = ::crc32(0, cabecera + 4, 4);
    // zlib takes a null buffer as the request for the starting value: IEND's empty data is no data.
    if (!datos.empty()) crc = ::crc32(crc, datos.data(), static_cast<uInt>(datos.size()));
    std::uint8_t cola[4];
    PonerBE32(cola, static_cast<std::uint32_t>(crc));
    salida.write(reinterpret_cast<const char*>(cabecera), sizeof cabecera);
    salida.write(reinterpret_cast<const char*>(datos.data()),
                 static_cast<std::streamsize>(datos.size()));
    salida.write(reinterpret_cast<const char*>(cola), sizeof cola);
}

std::uint8_t Paeth(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

//! The five filters of a row, each into its own buffer (the filter byte first), and the one
//! whose bytes, read as signed, have the least sum of magnitudes.
class Filtros {
public:
    explicit Filtros(std::size_t bytesFila) : anterior_(bytesFila, 0) {
        for (auto& f : filas_)
            f.resize(1 + bytesFila);
    }

    //! `fila` is the raw row (no filter byte); the previous row is remembered.
    std::span<const std::uint8_t> Filtrar(std::span<const std::uint8_t> fila) {
        const std::size_t n = fila.size();
        const std::uint8_t* arriba = anterior_.data();
        for (std::size_t tipo = 0; tipo < filas_.size(); ++tipo)
            filas_[tipo][0] = static_cast<std::uint8_t>(tipo);
        std::array<std::uint64_t, 5> suma{};
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t x = fila[i];
            const std::uint8_t a = i >= Bpp ? fila[i - Bpp] : 0;
            const std::uint8_t b = arriba[i];
            const std::uint8_t c = i >= Bpp ? arriba[i - Bpp] : 0;
            const std::uint8_t v[5] = {
                x,
                static_cast<std::uint8_t>(x - a),
                static_cast<std::uint8_t>(x - b),
                static_cast<std::uint8_t>(x - ((a + b) >> 1)),
                static_cast<std::uint8_t>(x - Paeth(a, b, c)),
            };
            for (std::size_t t = 0; t < 5; ++t) {
                filas_[t][1 + i] = v[t];
                suma[t] += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(v[t])));
            }
        }
        std::copy(fila.begin(), fila.end(), anterior_.begin());
        const auto mejor =
            static_cast<std::size_t>(std::min_element(suma.begin(), suma.end()) - suma.begin());
        return filas_[mejor];
    }

private:
    std::array<std::vector<std::uint8_t>, 5> filas_;
    std::vector<std::uint8_t> anterior_;
};

//! The zlib stream of the image, cut into IDAT chunks as the compressed bytes come.
class FlujoIdat {
public:
    explicit FlujoIdat(std::ostream& salida) : salida_(salida), salidaZ_(LargoIdat) {
        // Level 6, zlib's default; the filtered rows of a drawing are mostly zeros.
        listo_ = ::deflateInit(&z_, Z_DEFAULT_COMPRESSION) == Z_OK;
        z_.next_out = salidaZ_.data();
        z_.avail_out = static_cast<uInt>(salidaZ_.size());
    }
    ~FlujoIdat() {
        if (listo_) ::deflateEnd(&z_);
    }
    FlujoIdat(const FlujoIdat&) = delete;
    FlujoIdat& operator=(const FlujoIdat&) = delete;

    bool Poner(std::span<const std::uint8_t> bytes) { return Comprimir(bytes, Z_NO_FLUSH); }
    bool Terminar() { return Comprimir({}, Z_FINISH); }

private:
    bool Comprimir(std::span<const std::uint8_t> bytes, int modo) {
        if (!listo_) return false;
        z_.next_in = const_cast<Bytef*>(bytes.data());
        z_.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            const int r = ::deflate(&z_, modo);
            if (r == Z_STREAM_ERROR) return false;
            if (z_.avail_out == 0 || (r == Z_STREAM_END && z_.avail_out < salidaZ_.size())) Chunk();
            if (r == Z_STREAM_END) return true;
            if (modo == Z_NO_FLUSH && z_.avail_in == 0 && z_.avail_out > 0) return true;
        }
    }

    void Chunk() {
        const std::size_t n = salidaZ_.size() - z_.avail_out;
        EscribirChunk(salida_, "IDAT", {salidaZ_.data(), n});
        z_.next_out = salidaZ_.data();
        z_.avail_out = static_cast<uInt>(salidaZ_.size());
    }

    std::ostream& salida_;
    std::vector<std::uint8_t> salidaZ_;
    z_stream z_{};
    bool listo_ = false;
};

} // namespace

bool EscribirPng(std::ostream& salida, int ancho, int alto,
                 std::span<const std::uint32_t> pixeles) {
    salida.write(reinterpret_cast<const char*>(Firma), sizeof Firma);

    std::uint8_t ihdr[13];
    PonerBE32(ihdr, static_cast<std::uint32_t>(ancho));
    PonerBE32(ihdr + 4, static_cast<std::uint32_t>(alto));
    const std::uint8_t resto[] = {8, 2, 0, 0,
                                  0}; // 8 bits, RGB, deflate, adaptive filters, no interlace
    std::memcpy(ihdr + 8, resto, sizeof resto);
    EscribirChunk(salida, "IHDR", ihdr);

    const auto w = static_cast<std::size_t>(ancho);
    std::vector<std::uint8_t> fila(Bpp * w);
    Filtros filtros(fila.size());
    FlujoIdat idat(salida);
    for (int y = 0; y < alto; ++y) {
        const auto origen = pixeles.subspan(static_cast<std::size_t>(y) * w, w);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = origen[x];
            fila[3 * x] = static_cast<std::uint8_t>(p >> 16);
            fila[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
            fila[3 * x + 2] = static_cast<std::uint8_t>(p);
        }
        if (!idat.Poner(filtros.Filtrar(fila))) return false;
    }
    if (!idat.Terminar()) return false;

    EscribirChunk(salida, "IEND", {});
    return static_cast<bool>(salida);
}

} // namespace trazalia
