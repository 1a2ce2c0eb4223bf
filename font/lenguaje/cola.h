#pragma once
//! The answers that a script (or the page) gives before the dialog or question that takes them,
//! kept in the order they were given; what finds no answer waiting is cancelled and told as a
//! notice. The driver's port and the browser's answer from here alike.

#include "commands/puerto.h"
#include "lenguaje/entrega.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trazalia::guion {

class ColaRespuestas : public Respuestas {
public:
    //! The answer of the next file dialog, open, save or export; no path means Cancel.
    void EncolarDialogo(std::optional<std::string> ruta) override {
        dialogos_.push_back(std::move(ruta));
    }
    //! The answer of the next exit question.
    void EncolarRespuesta(Respuesta r) override { respuestas_.push_back(r); }

    //! The next dialog's answer; none waiting is Cancel, and a notice names `cual` ("save
    //! dialog").
    [[nodiscard]] std::optional<std::string> SiguienteDialogo(const char* cual);
    //! The next exit question's answer; none waiting is Cancelar, as closing the box would be,
    //! and a notice says so.
    [[nodiscard]] Respuesta SiguienteRespuesta();

    //! A notice for the user, told with the others (TomarAvisos).
    void Avisar(std::string aviso) { avisos_.push_back(std::move(aviso)); }
    //! What found no answer waiting since the last call, one sentence each; answers given after
    //! the event that needed them are told so rather than failing without a word.
    [[nodiscard]] std::vector<std::string> TomarAvisos() { return std::exchange(avisos_, {}); }

    [[nodiscard]] std::size_t DialogosPendientes() const { return dialogos_.size(); }
    [[nodiscard]] std::size_t RespuestasPendientes() const { return respuestas_.size(); }
    //! Drops the answers still waiting.
    void Olvidar() {
        dialogos_.clear();
        respuestas_.clear();
    }

protected:
    ~ColaRespuestas() = default;

private:
    std::deque<std::optional<std::string>> dialogos_;
    std::deque<Respuesta> respuestas_;
    std::vector<std::string> avisos_;
};

} // namespace trazalia::guion
