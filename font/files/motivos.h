#pragma once
//! Why a file could not be read or written, in words for the user.

#include "files/archivo_tzl.h"

#include <string>

namespace trazalia {

//! "Línea 5: se esperaba un número", or "No se puede leer el archivo: " with the reason of the
//! system's error for a file that could not be opened or written.
[[nodiscard]] std::string MotivoFallo(const ErrorArchivo& error);

//! The reason of a system error (an errno value) in Spanish, in lower case to follow a colon:
//! "no existe el archivo o la carpeta". The one wording of file errors for the status panel, the
//! trace's table and the driver; the errors a user meets have words of their own, any other
//! one is named by its number.
[[nodiscard]] std::string MensajeSistema(int codigo);

} // namespace trazalia
