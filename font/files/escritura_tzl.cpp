#include "files/archivo_tzl.h"

#include "files/reemplazo.h"
#include "files/sistema.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia {

namespace {

// The helpers of a number line run seven million times for a million shapes; they are kept
// inline so that a save costs little more than the copy of its bytes.

//! "00" to "99": digits go out two at a time.
constexpr char Pares[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

[[gnu::always_inline]] inline std::uint64_t Par(std::uint32_t n) {
    return static_cast<unsigned char>(Pares[2 * n]) |
           std::uint64_t{static_cast<unsigned char>(Pares[2 * n + 1])} << 8;
}

//! The five digits of v (below 100000), leading zeros included, as the bytes of a word in the
//! order they are written, the first in the lowest byte. Built in a register: digits stored
//! one by one and loaded back as a word would stall the processor on every number.
[[gnu::always_inline]] inline std::uint64_t CincoCifras(std::uint32_t v) {
    const std::uint32_t resto = v % 10000;
    return ('0' + v / 10000) | Par(resto / 100) << 8 | Par(resto % 100) << 24;
}

//! The eight bytes of a word at p, the lowest first.
[[gnu::always_inline]] inline void OchoBytes(char* p, std::uint64_t palabra) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &palabra, 8);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<char>(palabra >> (8 * i));
    }
}

//! The digits of v (below 100000) without leading zeros; eight bytes from p are written over,
//! so the caller leaves that much room. Shape coordinates have random lengths, so the digits
//! are placed without a branch on their count.
[[gnu::always_inline]] inline char* Cifras(char* p, std::uint32_t v) {
    const unsigned largo = 1u + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000);
    OchoBytes(p, CincoCifras(v) >> (8 * (5 - largo))); // the leading zeros go
    return p + largo;
}

//! Room for the longest number line (a sign, 19 digits, the blank and CR LF) and the bytes
//! that Cifras writes over.
constexpr std::size_t LargoLineaNumero = 32;

//! A number line: a blank or the minus sign, the digits, one blank, CR LF.
[[gnu::always_inline]] inline char* Numero(char* p, std::int32_t valor) {
    *p++ = valor < 0 ? '-' : ' ';
    // Through 64 bits, so that the lowest value has its magnitude too.
    const auto magnitud = static_cast<std::uint32_t>(valor < 0 ? -std::int64_t{valor} : valor);
    if (magnitud < 100000) {
        p = Cifras(p, magnitud);
    } else {
        p = Cifras(p, magnitud / 100000); // at most 42950
        OchoBytes(p, CincoCifras(magnitud % 100000));
        p += 5;
    }
    std::memcpy(p, " \r\n", 3);
    return p + 3;
}

//! The count line, written once.
char* NumeroGrande(char* p, std::int64_t valor) {
    if (valor >= 0) *p++ = ' ';
    p = std::to_chars(p, p + 20, valor).ptr;
    std::memcpy(p, " \r\n", 3);
    return p + 3;
}

char* Numeros(char* p, const Figura& f) {
    p = Numero(p, f.FiguraColor);
    p = Numero(p, f.FiguraPosXf);
    p = Numero(p, f.FiguraPosXi);
    p = Numero(p, f.FiguraPosYf);
    p = Numero(p, f.FiguraPosYi);
    return Numero(p, f.FiguraRadio);
}

//! Kinds up to this length go out with the numbers of their shape in one piece.
constexpr std::size_t TipoCorto = 16;
constexpr std::size_t LargoFiguraCorta = 6 * LargoLineaNumero + TipoCorto + 2;

char* Texto(char* p, std::string_view texto) {
    std::memcpy(p, texto.data(), texto.size());
    return p + texto.size();
}

//! Writes the drawing to a sink that hands out room with Reservar(n) and takes back the end of
//! what was written with Avanzar; false when the sink fails.
template <class Salida> bool Volcar(const figuras& dibujo, Salida& salida) {
    char* p = salida.Reservar(LargoLineaNumero);
    if (!p) return false;
    salida.Avanzar(NumeroGrande(p, dibujo.Count()));
    for (const FiguraPtr& figura : dibujo) {
        const Figura& f = *figura;
        if (f.FiguraTipo.size() <= TipoCorto) {
            if (!(p = salida.Reservar(LargoFiguraCorta))) return false;
            p = Texto(Numeros(p, f), f.FiguraTipo);
        } else {
            if (!(p = salida.Reservar(6 * LargoLineaNumero))) return false;
            salida.Avanzar(Numeros(p, f));
            if (!salida.Anadir(f.FiguraTipo) || !(p = salida.Reservar(2))) return false;
        }
        salida.Avanzar(Texto(p, "\r\n"));
    }
    return true;
}

//! A sink into a string that grows as needed.
class SalidaTexto {
public:
    explicit SalidaTexto(std::string& destino) : destino_(destino) {}
    char* Reservar(std::size_t n) {
        if (destino_.size() - usado_ < n)
            destino_.resize(std::max(destino_.size() * 2, usado_ + n));
        return destino_.data() + usado_;
    }
    void Avanzar(const char* fin) { usado_ = static_cast<std::size_t>(fin - destino_.data()); }
    bool Anadir(std::string_view texto) {
        Avanzar(Texto(Reservar(texto.size()), texto));
        return true;
    }
    void Terminar() { destino_.resize(usado_); }

private:
    std::string& destino_;
    std::size_t usado_ = 0;
};

//! A sink into a file through one reused buffer: a small drawing is one write.
class SalidaArchivo {
public:
    explicit SalidaArchivo(int fd)
        : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(Capacidad)) {}
    char* Reservar(std::size_t n) {
        if (Capacidad - usado_ < n && !Vaciar()) return nullptr;
        return buffer_.get() + usado_;
    }
    void Avanzar(const char* fin) { usado_ = static_cast<std::size_t>(fin - buffer_.get()); }
    bool Anadir(std::string_view texto) {
        if (Capacidad - usado_ < texto.size() && !Vaciar()) return false;
        if (texto.size() > Capacidad) return EscribirTodo(fd_, texto.data(), texto.size());
        Avanzar(Texto(buffer_.get() + usado_, texto));
        return true;
    }
    bool Vaciar() {
        if (!EscribirTodo(fd_, buffer_.get(), usado_)) return false;
        usado_ = 0;
        return true;
    }

private:
    static constexpr std::size_t Capacidad = 1024 * 1024;
    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t usado_ = 0;
};

EscrituraDibujo Fallo(int codigo) {
    return {ErrorArchivo{FalloArchivo::NoSeEscribe, 0, codigo}};
}

//! The file that a save replaces: through a symbolic link to the file it names, so the link
//! stays. Sets existe and its status when there is one.
std::optional<int> Destino(const std::string& ruta, std::string& destino, bool& existe,
                           struct stat& datos) {
    destino = ruta;
    existe = false;
    if (::lstat(ruta.c_str(), &datos) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return errno;
    }
    if (S_ISLNK(datos.st_mode)) {
        const auto real = sistema::Enlazado(ruta);
        if (!real) return std::nullopt; // a dangling link: the new file takes its place
        destino = *real;
        if (::stat(destino.c_str(), &datos) != 0) return errno;
    }
    existe = true;
    if (S_ISDIR(datos.st_mode)) return EISDIR;
    if (!S_ISREG(datos.st_mode)) return EINVAL;
    // A read-only drawing stays as it is, although its folder would let it be replaced.
    if (::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    return std::nullopt;
}

} // namespace

void EscribirDibujo(const figuras& dibujo, std::string& destino) {
    destino.clear();
    destino.resize(static_cast<std::size_t>(dibujo.Count()) * 40 + LargoLineaNumero);
    SalidaTexto salida(destino);
    Volcar(dibujo, salida);
    salida.Terminar();
}

std::string EscribirDibujo(const figuras& dibujo) {
    std::string bytes;
    EscribirDibujo(dibujo, bytes);
    return bytes;
}

EscrituraDibujo Guardar(const figuras& dibujo, const std::string& ruta) {
    if (ruta.empty()) return Fallo(ENOENT);
    std::string destino;
    bool existe = false;
    struct stat previo {};
    if (const auto error = Destino(ruta, destino, existe, previo)) return Fallo(*error);

    const std::size_t barra = destino.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "."
                                : barra == 0               ? "/"
                                                           : destino.substr(0, barra);

    Reemplazo temporal(carpeta);
    if (temporal.Error() != 0) return Fallo(temporal.Error());
    if (existe) {
        sistema::CopiarDueno(temporal.fd(), previo);
    }

    SalidaArchivo salida(temporal.fd());
    if (!Volcar(dibujo, salida) || !salida.Vaciar()) return Fallo(errno);
    if (const int error = temporal.Colocar(destino)) return Fallo(error);
    return {};
}

} // namespace trazalia
