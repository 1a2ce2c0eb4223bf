#include "script/puerto_guion.h"

namespace trazalia::guion {

std::optional<std::string> PuertoGuion::SiguienteDialogo(const char* cual) {
    if (dialogos_.empty()) {
        avisos_.push_back(std::string(cual) + " cancelled: no dialog line was given before it");
        return std::nullopt;
    }
    auto ruta = std::move(dialogos_.front());
    dialogos_.pop_front();
    return ruta;
}

std::string PuertoGuion::DialogoGuardar() {
    return SiguienteDialogo("save dialog").value_or("");
}

std::optional<std::string> PuertoGuion::DialogoAbrir() {
    return SiguienteDialogo("open dialog");
}

std::optional<std::string> PuertoGuion::DialogoExportar() {
    return SiguienteDialogo("export dialog");
}

Respuesta PuertoGuion::PreguntarGuardar() {
    if (respuestas_.empty()) {
        avisos_.emplace_back("exit question answered Cancel: no answer line was given before it");
        return Respuesta::Cancelar;
    }
    const Respuesta r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

} // namespace trazalia::guion
