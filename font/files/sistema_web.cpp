#include "files/sistema.h"

#include <cerrno>

#include <fcntl.h>

namespace trazalia::sistema {

int DuplicarCarpeta(int carpetaFd) {
    // WASI has no dup; the folder opened again through itself is the same folder.
    return ::openat(carpetaFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int Bloquear(int, bool) {
    // One program owns this file system: no writer of another process can hold a temporary.
    return 0;
}

std::uint64_t Proceso() {
    return 0; // one program: the random part of a name tells the writers apart
}

std::optional<std::string> Enlazado(const std::string&) {
    // The links of the browser's file system are not followed: the save replaces the link.
    return std::nullopt;
}

void CopiarDueno(int, const struct stat&) {
    // Files there have no owner and no mode to keep.
}

} // namespace trazalia::sistema
