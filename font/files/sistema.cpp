#include "files/sistema.h"

#include <cstdlib>

#include <sys/file.h>
#include <unistd.h>

namespace trazalia::sistema {

int DuplicarCarpeta(int carpetaFd) {
    return ::dup(carpetaFd);
}

int Bloquear(int fd, bool esperar) {
    return ::flock(fd, esperar ? LOCK_EX : LOCK_EX | LOCK_NB);
}

std::uint64_t Proceso() {
    return static_cast<std::uint64_t>(::getpid());
}

std::optional<std::string> Enlazado(const std::string& ruta) {
    char* real = ::realpath(ruta.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string destino = real;
    std::free(real);
    return destino;
}

void CopiarDueno(int fd, const struct stat& previo) {
    // The owner can only be kept where the system allows it; the mode always can.
    if (previo.st_uid != ::geteuid() || previo.st_gid != ::getegid())
        (void)::fchown(fd, previo.st_uid, previo.st_gid);
    (void)::fchmod(fd, previo.st_mode & 07777);
}

} // namespace trazalia::sistema
