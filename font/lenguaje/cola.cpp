/*
 * Pops the front of each answer queue in the order answers were queued. An empty queue answers
 * Cancel and leaves a sentence in avisos_ for TomarAvisos.
 */
#include "lenguaje/cola.h"

namespace trazalia::guion {

std::optional<std::string> ColaRespuestas::SiguienteDialogo(const char* cual) {
    if (dialogos_.empty()) {
        // For example, SiguienteDialogo("save dialog") on an empty queue notes that the save
        // dialog was cancelled.
        avisos_.push_back(std::string(cual) + " cancelled: no dialog line was given before it");
        return std::nullopt;
    }
    auto ruta = std::move(dialogos_.front());
    dialogos_.pop_front();
    return ruta;
}

Respuesta ColaRespuestas::SiguienteRespuesta() {
    if (respuestas_.empty()) {
        avisos_.emplace_back("exit question answered Cancel: no answer line was given before it");
        return Respuesta::Cancelar;
    }
    const Respuesta r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

} // namespace trazalia::guion
