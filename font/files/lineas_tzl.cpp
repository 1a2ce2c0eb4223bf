/*
 * Refills the buffer of LineasEnArchivo for Siguiente. The unfinished line moves to the front, and
 * a buffer that it fills is doubled. One read then appends more bytes.
 */
#include "files/lineas_tzl.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace trazalia {

bool LineasEnArchivo::Leer() {
    const std::size_t pendiente = fin_ - inicio_;
    if (inicio_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + inicio_, pendiente);
        buscado_ -= inicio_;
        fin_ = pendiente;
        inicio_ = 0;
    }
    // Only reached when one line fills the whole buffer, for example 256 KiB growing to 512 KiB.
    if (fin_ == capacidad_) {
        auto mayor = std::make_unique_for_overwrite<char[]>(capacidad_ * 2);
        std::memcpy(mayor.get(), buffer_.get(), fin_);
        buffer_ = std::move(mayor);
        capacidad_ *= 2;
    }
    ssize_t leidos;
    do
        leidos = ::read(fd_, buffer_.get() + fin_, capacidad_ - fin_);
    while (leidos < 0 && errno == EINTR);
    if (leidos < 0) {
        error_ = errno;
        return false;
    }
    // A read of zero bytes is the end of the file, and Siguiente then gives the unfinished tail as
    // the last line.
    if (leidos == 0) agotado_ = true;
    fin_ += static_cast<std::size_t>(leidos);
    return true;
}

} // namespace trazalia
