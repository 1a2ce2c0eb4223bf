#pragma once
//! Why a file could not be read or written, in words for the user.

#include "files/archivo_tzl.h"

#include <string>

namespace trazalia {

//! "Línea 5: se esperaba un número", or the system's message for a file that could not be
//! opened or written.
[[nodiscard]] std::string MotivoFallo(const ErrorArchivo& error);

//! The system's message for an errno value.
[[nodiscard]] std::string MensajeSistema(int codigo);

} // namespace trazalia
