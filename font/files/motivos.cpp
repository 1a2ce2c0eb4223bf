/*
 * Turns an errno value or an ErrorArchivo into a Spanish sentence for the user. MotivoFallo uses
 * MensajeSistema for failures that carry a system code, and it puts the line number first for
 * failures that have one.
 */
#include "files/motivos.h"

#include <cerrno>

namespace trazalia {

std::string MensajeSistema(int codigo) {
    switch (codigo) {
    case ENOENT:
        return "no existe el archivo o la carpeta";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case EISDIR:
        return "es una carpeta, no un archivo";
    case EACCES:
    case EPERM:
        return "no hay permiso de acceso";
    case EROFS:
        return "el sistema de archivos es de solo lectura";
    case ENOSPC:
    case EDQUOT:
        return "no queda espacio en el disco";
    case EFBIG:
        return "el archivo es demasiado grande";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    // Any other code is shown by its number; for example, 5 gives "error del sistema (código 5)".
    default:
        return "error del sistema (código " + std::to_string(codigo) + ")";
    }
}

std::string MotivoFallo(const ErrorArchivo& error) {
    const auto sistema = [&error](const char* que) {
        // A code of 0 means no system error was recorded, so only the fixed sentence is returned,
        // with no colon.
        return error.codigo != 0 ? std::string(que) + ": " + MensajeSistema(error.codigo)
                                 : std::string(que);
    };
    // "Línea 4: " before what is wrong there; a fault of no line in particular starts upper case.
    const auto enLinea = [&error](std::string que) {
        if (error.linea > 0) return "L\xC3\xADnea " + std::to_string(error.linea) + ": " + que;
        // Upper-cases the first byte by ASCII arithmetic; each message passed in here starts with
        // a lowercase ASCII letter.
        que[0] = static_cast<char>(que[0] - 'a' + 'A');
        return que;
    };
    switch (error.fallo) {
    case FalloArchivo::NoSeLee:
        return sistema("No se puede leer el archivo");
    case FalloArchivo::Truncado:
        return enLinea("el archivo termina antes de tiempo");
    case FalloArchivo::NoEsNumero:
        return enLinea("se esperaba un n\xC3\xBAmero");
    case FalloArchivo::FueraDeCampo:
        return enLinea("n\xC3\xBAmero fuera de rango");
    case FalloArchivo::LineaDemasiadoLarga:
        return enLinea("l\xC3\xADnea demasiado larga");
    case FalloArchivo::NoSeEscribe:
        return sistema("No se puede guardar el archivo");
    }
    // Reached only for a value outside the enumerators listed above; the reason is then empty.
    return {};
}

} // namespace trazalia
