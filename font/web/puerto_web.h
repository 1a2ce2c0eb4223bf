#pragma once
//! The page's side of the port: the dialogs and the exit question take the answers the page
//! queued before the event, as the driver's take a script's; what the engine asks the page to
//! show (help, about, the focus) is counted for the page to see.

#include "commands/puerto.h"
#include "lenguaje/cola.h"

#include <cstdint>

namespace trazalia::web {

class PuertoWeb final : public Puerto, public guion::ColaRespuestas {
public:
    std::string DialogoGuardar() override { return SiguienteDialogo("save dialog").value_or(""); }
    std::optional<std::string> DialogoAbrir() override { return SiguienteDialogo("open dialog"); }
    std::optional<std::string> DialogoExportar() override {
        return SiguienteDialogo("export dialog");
    }
    Respuesta PreguntarGuardar() override { return SiguienteRespuesta(); }
    void Terminar() override { terminado_ = true; }
    void EnfocarConsola() override { ++foco_; }
    void MostrarAyuda() override { ++ayuda_; }
    void MostrarAcerca() override { ++acerca_; }

    [[nodiscard]] bool Terminado() const { return terminado_; }
    [[nodiscard]] std::int32_t PedidosFoco() const { return foco_; }
    [[nodiscard]] std::int32_t PedidosAyuda() const { return ayuda_; }
    [[nodiscard]] std::int32_t PedidosAcerca() const { return acerca_; }

private:
    bool terminado_ = false;
    std::int32_t foco_ = 0, ayuda_ = 0, acerca_ = 0;
};

} // namespace trazalia::web
