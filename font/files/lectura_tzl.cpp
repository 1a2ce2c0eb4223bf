#include "files/archivo_tzl.h"

#include "files/bloque_figuras.h"
#include "files/descriptor.h"
#include "files/lineas_tzl.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia {

namespace {

//! The fewest bytes a shape can take: six one-digit number lines and an empty kind line, LF ends.
constexpr std::uint64_t BytesMinimosPorFigura = 6 * 2 + 1;

enum class Conversion : std::uint8_t { Bien, NoEsNumero, FueraDeCampo };

bool EnCampo(double valor, std::int16_t& campo) {
    const auto v = A16(valor);
    if (v) campo = *v;
    return v.has_value();
}

bool EnCampo(double valor, std::int32_t& campo) {
    const auto v = A32(valor);
    if (v) campo = *v;
    return v.has_value();
}

bool EnCampo(double valor, std::int64_t& campo) {
    const double r = RedondearPar(valor);
    if (!(r >= -0x1p63 && r < 0x1p63)) return false;
    campo = static_cast<std::int64_t>(r);
    return true;
}

//! A number line read as the console reads a typed number (spaces around ignored, an optional
//! sign, a fraction, an exponent), rounded half to even into the field.
template <class Entero> Conversion ConvertirNumero(std::string_view linea, Entero& campo) {
    std::string_view s = linea;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // Plain integers, all that this program writes, need no detour through a double.
    const char* const fin = s.data() + s.size();
    if (const auto [p, ec] = std::from_chars(s.data(), fin, campo); ec == std::errc{} && p == fin)
        return Conversion::Bien;
    const auto valor = ValorNumerico(linea, false);
    if (!valor) return Conversion::NoEsNumero;
    return EnCampo(*valor, campo) ? Conversion::Bien : Conversion::FueraDeCampo;
}

} // namespace

//! Reads the count and the counted shapes from lines into a destination; the destination gets
//! the reservation first and then every shape in file order. Nothing is handed back to the
//! caller unless every counted shape is whole.
class AnalizadorTzl {
public:
    //! The values of one shape; the kind text lives only until the next line is read.
    struct Valores {
        std::int32_t color = 0;
        std::int16_t xf = 0, xi = 0, yf = 0, yi = 0, radio = 0;
        std::string_view tipo;
    };

    //! Into new shape objects: the fastest way to a list.
    class DestinoFiguras {
    public:
        explicit DestinoFiguras(figuras& lista) : lista_(lista) {}
        void Reservar(std::size_t n) {
            lista_.Reservar(static_cast<std::size_t>(lista_.Count()) + n);
            bloque_.emplace(n);
        }
        void Agregar(const Valores& v) {
            FiguraPtr f = bloque_ ? bloque_->Nueva() : std::make_shared<Figura>();
            f->FiguraColor = v.color;
            f->FiguraPosXf = v.xf;
            f->FiguraPosXi = v.xi;
            f->FiguraPosYf = v.yf;
            f->FiguraPosYi = v.yi;
            f->FiguraRadio = v.radio;
            f->FiguraTipo = v.tipo;
            lista_.Add(std::move(f));
        }

    private:
        figuras& lista_;
        std::optional<BloqueFiguras> bloque_;
    };

    //! Into the compact form, each distinct kind text stored once.
    class DestinoCompacto {
    public:
        explicit DestinoCompacto(DibujoLeido& dibujo) : dibujo_(dibujo) {
            dibujo_.tipos_ = {"p", "l", "c"};
        }
        void Reservar(std::size_t n) { dibujo_.registros_.reserve(n); }
        void Agregar(const Valores& v) {
            dibujo_.registros_.push_back(
                {v.color, v.xf, v.xi, v.yf, v.yi, v.radio, Indice(v.tipo)});
        }

    private:
        std::uint32_t Indice(std::string_view tipo) {
            if (tipo.size() == 1) {
                switch (tipo[0]) {
                case 'p':
                    return 0;
                case 'l':
                    return 1;
                case 'c':
                    return 2;
                default:
                    break;
                }
            }
            const auto [it, nuevo] = otros_.try_emplace(
                std::string(tipo), static_cast<std::uint32_t>(dibujo_.tipos_.size()));
            if (nuevo) dibujo_.tipos_.emplace_back(tipo);
            return it->second;
        }

        DibujoLeido& dibujo_;
        std::map<std::string, std::uint32_t, std::less<>> otros_;
    };

    //! tamano, the size of the whole text, bounds what a count may reserve.
    template <class Lineas, class Destino>
    [[nodiscard]] static std::optional<ErrorArchivo> Leer(Lineas& lineas, std::uint64_t tamano,
                                                          Destino& destino) {
        AnalizadorTzl a;
        return a.LeerTodo(lineas, tamano, destino);
    }

private:
    template <class Lineas, class Destino>
    std::optional<ErrorArchivo> LeerTodo(Lineas& lineas, std::uint64_t tamano, Destino& destino) {
        std::int64_t cantidad = 0;
        if (auto e = Numero(lineas, cantidad)) return e;
        // No drawing has fewer than no shapes: such a file is not one of ours.
        if (cantidad < 0) return ErrorArchivo{FalloArchivo::FueraDeCampo, numeroLinea_, 0};
        if (cantidad == 0) return std::nullopt;

        // The count comes from the file: no more room than the file's size could fill.
        const auto n = static_cast<std::uint64_t>(cantidad);
        destino.Reservar(static_cast<std::size_t>(std::min(n, tamano / BytesMinimosPorFigura + 1)));

        for (std::uint64_t i = 0; i < n; ++i) {
            Valores v;
            if (auto e = Numero(lineas, v.color)) return e;
            if (auto e = Numero(lineas, v.xf)) return e;
            if (auto e = Numero(lineas, v.xi)) return e;
            if (auto e = Numero(lineas, v.yf)) return e;
            if (auto e = Numero(lineas, v.yi)) return e;
            if (auto e = Numero(lineas, v.radio)) return e;
            if (auto e = Linea(lineas, v.tipo)) return e;
            destino.Agregar(v);
        }
        return std::nullopt;
    }

    template <class Lineas>
    std::optional<ErrorArchivo> Linea(Lineas& lineas, std::string_view& linea) {
        if (!lineas.Siguiente(linea)) {
            if (lineas.Error())
                return ErrorArchivo{FalloArchivo::NoSeLee, numeroLinea_ + 1, lineas.Error()};
            return ErrorArchivo{FalloArchivo::Truncado, numeroLinea_ + 1, 0};
        }
        ++numeroLinea_;
        if (linea.size() > LineaMaxima)
            return ErrorArchivo{FalloArchivo::LineaDemasiadoLarga, numeroLinea_, 0};
        return std::nullopt;
    }

    //! The number lines that this program writes, taken straight from the bytes: blanks, an
    //! optional minus sign, digits, blanks, the line end. False, with nothing taken, for
    //! anything else (also a line not wholly read yet), which the general reading then judges.
    template <class Lineas, class Entero> static bool NumeroLlano(Lineas& lineas, Entero& campo) {
        const char* p = lineas.Inicio();
        const char* const fin = lineas.Fin();
        while (p != fin && *p == ' ')
            ++p;
        const bool negativo = p != fin && *p == '-';
        if (negativo) ++p;
        const char* const digitos = p;
        std::int64_t valor = 0;
        // 18 digits cannot overflow; longer numbers take the general way.
        while (p != fin && static_cast<unsigned>(*p - '0') < 10u && p - digitos < 18)
            valor = valor * 10 + (*p++ - '0');
        if (p == digitos) return false;
        while (p != fin && *p == ' ')
            ++p;
        if (p != fin && *p == '\r') ++p;
        if (p == fin || *p != '\n') return false;
        if (negativo) valor = -valor;
        if (valor < std::numeric_limits<Entero>::min() ||
            valor > std::numeric_limits<Entero>::max())
            return false;
        campo = static_cast<Entero>(valor);
        lineas.Avanzar(p + 1);
        return true;
    }

    template <class Lineas, class Entero>
    std::optional<ErrorArchivo> Numero(Lineas& lineas, Entero& campo) {
        if (NumeroLlano(lineas, campo)) {
            ++numeroLinea_;
            return std::nullopt;
        }
        std::string_view linea;
        if (auto e = Linea(lineas, linea)) return e;
        switch (ConvertirNumero(linea, campo)) {
        case Conversion::Bien:
            return std::nullopt;
        case Conversion::NoEsNumero:
            return ErrorArchivo{FalloArchivo::NoEsNumero, numeroLinea_, 0};
        case Conversion::FueraDeCampo:
            break;
        }
        return ErrorArchivo{FalloArchivo::FueraDeCampo, numeroLinea_, 0};
    }

    std::int64_t numeroLinea_ = 0;
};

void DibujoLeido::AnadirA(figuras& lista) const {
    AnalizadorTzl::DestinoFiguras destino(lista);
    destino.Reservar(registros_.size());
    for (const Registro& r : registros_)
        destino.Agregar({r.color, r.xf, r.xi, r.yf, r.yi, r.radio, tipos_[r.tipo]});
}

figuras DibujoLeido::Figuras() const {
    figuras lista;
    AnadirA(lista);
    return lista;
}

namespace {

//! Opens a drawing file for reading: plain files only, so that a folder or a device is refused
//! rather than read. Sets datos to the file's status.
std::optional<ErrorArchivo> Abrir(const std::string& ruta, int& fd, struct stat& datos) {
    // Non-blocking, so that a FIFO picked by mistake cannot hang the program on open.
    fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return ErrorArchivo{FalloArchivo::NoSeLee, 0, errno};
    if (::fstat(fd, &datos) != 0) return ErrorArchivo{FalloArchivo::NoSeLee, 0, errno};
    if (!S_ISREG(datos.st_mode))
        return ErrorArchivo{FalloArchivo::NoSeLee, 0, S_ISDIR(datos.st_mode) ? EISDIR : EINVAL};
    return std::nullopt;
}

template <class Destino>
std::optional<ErrorArchivo> LeerArchivo(const std::string& ruta, Destino& destino) {
    int fd = -1;
    struct stat datos {};
    const auto error = Abrir(ruta, fd, datos);
    const Descriptor archivo(fd);
    if (error) return error;
    LineasEnArchivo lineas(archivo.fd());
    return AnalizadorTzl::Leer(lineas, static_cast<std::uint64_t>(datos.st_size), destino);
}

} // namespace

LecturaDibujo LeerDibujo(std::string_view bytes) {
    LecturaDibujo resultado;
    AnalizadorTzl::DestinoCompacto destino(resultado.dibujo);
    LineasEnMemoria lineas(bytes);
    resultado.error = AnalizadorTzl::Leer(lineas, bytes.size(), destino);
    if (resultado.error) resultado.dibujo = {};
    return resultado;
}

LecturaDibujo Cargar(const std::string& ruta) {
    LecturaDibujo resultado;
    AnalizadorTzl::DestinoCompacto destino(resultado.dibujo);
    resultado.error = LeerArchivo(ruta, destino);
    if (resultado.error) resultado.dibujo = {};
    return resultado;
}

} // namespace trazalia
