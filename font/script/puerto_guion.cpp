#include "script/puerto_guion.h"

#include "lenguaje/cita.h"

#include <limits>

namespace trazalia::guion {

void PuertoGuion::AvisarDesvio(const char* que, const std::string& ruta) {
    // The whole path, escaped as a quotation is: a path is not cut short.
    Avisar("--solo-lectura: the " + std::string(que) + " to " +
           Citar(ruta, Comillas::Simples, std::numeric_limits<std::size_t>::max()) +
           " was diverted to the scratch folder");
}

std::string PuertoGuion::Escritura(const std::string& ruta, const char* que) {
    if (!borrador_) return ruta;
    AvisarDesvio(que, ruta);
    return borrador_->Escritura(ruta);
}

void PuertoGuion::AvisarGuardarPropio(const std::string& archivo) {
    if (!borrador_ || archivo.empty()) return;
    AvisarDesvio("save", borrador_->Original(archivo).value_or(archivo));
}

std::string PuertoGuion::DialogoGuardar() {
    std::string ruta = SiguienteDialogo("save dialog").value_or("");
    // The empty path is the dialog's cancel, whatever folder it would be in.
    if (!ruta.empty()) return Escritura(ruta, "save");
    return ruta;
}

std::optional<std::string> PuertoGuion::DialogoAbrir() {
    auto ruta = SiguienteDialogo("open dialog");
    if (ruta) return Lectura(*ruta);
    return ruta;
}

std::optional<std::string> PuertoGuion::DialogoExportar() {
    auto ruta = SiguienteDialogo("export dialog");
    if (ruta && !ruta->empty()) return Escritura(*ruta, "picture");
    return ruta;
}

Respuesta PuertoGuion::PreguntarGuardar() {
    return SiguienteRespuesta();
}

} // namespace trazalia::guion
