#include "script/puerto_guion.h"

namespace trazalia::guion {

std::optional<std::string> PuertoGuion::SiguienteDialogo() {
    if (dialogos_.empty()) return std::nullopt;
    auto ruta = std::move(dialogos_.front());
    dialogos_.pop_front();
    return ruta;
}

std::string PuertoGuion::DialogoGuardar() {
    return SiguienteDialogo().value_or("");
}

std::optional<std::string> PuertoGuion::DialogoAbrir() {
    return SiguienteDialogo();
}

std::optional<std::string> PuertoGuion::DialogoExportar() {
    return SiguienteDialogo();
}

Respuesta PuertoGuion::PreguntarGuardar() {
    if (respuestas_.empty()) return Respuesta::Cancelar;
    const Respuesta r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

} // namespace trazalia::guion
