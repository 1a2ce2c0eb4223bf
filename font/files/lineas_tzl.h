#pragma once
//! The lines of a drawing's text, from memory or read a block at a time from an open file, for
//! the reader: each without its line end, and the bytes not yet taken for a reader that takes a
//! number line straight from them.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace trazalia {

//! No line of a drawing comes near this; a file with a longer one is something else (a
//! picture, a video), and it is not read into memory whole to find that out.
inline constexpr std::size_t LineaMaxima = 16 * 1024 * 1024;

//! A CR just before the LF belongs to the line end; so does a last CR where the file was cut
//! between the two.
inline std::string_view SinRetorno(std::string_view linea) {
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    return linea;
}

//! The lines of a text already in memory.
class LineasEnMemoria {
public:
    explicit LineasEnMemoria(std::string_view texto) : resto_(texto) {}

    //! The next line without its line end; false after the last. A last line without a line
    //! end counts as a line.
    [[nodiscard]] bool Siguiente(std::string_view& linea) {
        if (resto_.empty()) return false;
        const char* inicio = resto_.data();
        const auto* lf = static_cast<const char*>(std::memchr(inicio, '\n', resto_.size()));
        const std::size_t largo = lf ? static_cast<std::size_t>(lf - inicio) : resto_.size();
        resto_.remove_prefix(lf ? largo + 1 : largo);
        linea = SinRetorno({inicio, largo});
        return true;
    }
    [[nodiscard]] int Error() const { return 0; }

    //! The bytes not yet taken, for readers that take a line straight from them.
    [[nodiscard]] const char* Inicio() const { return resto_.data(); }
    [[nodiscard]] const char* Fin() const { return resto_.data() + resto_.size(); }
    void Avanzar(const char* hasta) {
        resto_.remove_prefix(static_cast<std::size_t>(hasta - Inicio()));
    }

private:
    std::string_view resto_;
};

//! The lines of an open file, read a block at a time so that a big file never sits in memory
//! whole next to the drawing it is about to replace.
class LineasEnArchivo {
public:
    explicit LineasEnArchivo(int fd)
        : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(Bloque)) {}

    //! As LineasEnMemoria::Siguiente; also false when reading fails (Error() tells).
    [[nodiscard]] bool Siguiente(std::string_view& linea) {
        for (;;) {
            char* const datos = buffer_.get();
            if (const auto* lf = static_cast<const char*>(
                    std::memchr(datos + buscado_, '\n', fin_ - buscado_))) {
                const std::size_t largo = static_cast<std::size_t>(lf - datos) - inicio_;
                linea = SinRetorno({datos + inicio_, largo});
                inicio_ = buscado_ = inicio_ + largo + 1;
                return true;
            }
            buscado_ = fin_;
            if (agotado_) {
                if (inicio_ == fin_) return false;
                linea = SinRetorno({datos + inicio_, fin_ - inicio_});
                inicio_ = buscado_ = fin_;
                return true;
            }
            if (fin_ - inicio_ > LineaMaxima) {
                // Too long for a drawing: the piece read is enough to tell.
                linea = {datos + inicio_, fin_ - inicio_};
                inicio_ = buscado_ = fin_;
                return true;
            }
            if (!Leer()) return false;
        }
    }
    [[nodiscard]] int Error() const { return error_; }

    //! As in LineasEnMemoria: the bytes read and not yet taken.
    [[nodiscard]] const char* Inicio() const { return buffer_.get() + inicio_; }
    [[nodiscard]] const char* Fin() const { return buffer_.get() + fin_; }
    void Avanzar(const char* hasta) {
        inicio_ = static_cast<std::size_t>(hasta - buffer_.get());
        buscado_ = std::max(buscado_, inicio_);
    }

private:
    static constexpr std::size_t Bloque = 256 * 1024;

    //! More bytes after the unfinished line, which moves to the front; a line longer than the
    //! buffer doubles it.
    bool Leer();

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacidad_ = Bloque;
    std::size_t inicio_ = 0;  //!< start of the next line
    std::size_t buscado_ = 0; //!< bytes before this hold no LF after inicio_
    std::size_t fin_ = 0;     //!< end of the bytes read
    bool agotado_ = false;
    int error_ = 0;
};

} // namespace trazalia
