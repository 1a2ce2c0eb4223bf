#pragma once
//! The few calls of the file system that the native program and the browser's engine make in
//! different ways. The browser's file system belongs to one program: nobody else writes there,
//! files have no owner and links are not followed; what the durable replacement does with these
//! calls is the same in both.

#include <cstdint>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace trazalia::sistema {

//! A second descriptor of the open folder `carpetaFd`, for listing it; -1 (errno set) when none.
[[nodiscard]] int DuplicarCarpeta(int carpetaFd);

//! Takes the exclusive lock of an open file: 0, or -1 with errno (EWOULDBLOCK when `esperar` is
//! false and another holder has it). Where no other program can hold it, it is always free.
[[nodiscard]] int Bloquear(int fd, bool esperar);

//! What tells this process from another that writes in the same folder at the same second.
[[nodiscard]] std::uint64_t Proceso();

//! The file that the symbolic link `ruta` names in the end; nothing for a dangling link.
[[nodiscard]] std::optional<std::string> Enlazado(const std::string& ruta);

//! The temporary open as `fd` takes the owner (where the system allows) and the mode of the
//! file `previo` it replaces.
void CopiarDueno(int fd, const struct stat& previo);

} // namespace trazalia::sistema
