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
    std::string ruta = SiguienteDialogo("save dialog").value_or("");
    // The empty path is the dialog's cancel, whatever folder it would be in.
    if (borrador_ && !ruta.empty()) return borrador_->Escritura(ruta);
    return ruta;
}

std::optional<std::string> PuertoGuion::DialogoAbrir() {
    auto ruta = SiguienteDialogo("open dialog");
    if (ruta) return Lectura(*ruta);
    return ruta;
}

std::optional<std::string> PuertoGuion::DialogoExportar() {
    auto ruta = SiguienteDialogo("export dialog");
    if (borrador_ && ruta && !ruta->empty()) return borrador_->Escritura(*ruta);
    return ruta;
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
