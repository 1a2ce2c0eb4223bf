#pragma once
//! The driver's side of the port: dialogs and the exit question are answered from queues that
//! the script fills, in the order the script gave the answers.

#include "commands/puerto.h"
#include "lenguaje/cola.h"
#include "script/borrador.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trazalia::guion {

class PuertoGuion : public Puerto, public ColaRespuestas {
public:
    //! From now on the files chosen to be written go to `borrador`, and those chosen to be
    //! read are looked for there first (--solo-lectura); null: where the answers say.
    void Desviar(Borrador* borrador) { borrador_ = borrador; }
    //! Where a read of `ruta` goes: the path itself, or its place in the scratch folder.
    [[nodiscard]] std::string Lectura(const std::string& ruta) {
        return borrador_ ? borrador_->Lectura(ruta) : ruta;
    }

    //! Where a write of `ruta` goes: the path itself, or (--solo-lectura) its place in the
    //! scratch folder, which a notice then tells, naming `que` ("save") and `ruta`.
    [[nodiscard]] std::string Escritura(const std::string& ruta, const char* que);
    //! Guardar writes the drawing's own file `archivo` without asking the port: under
    //! --solo-lectura that file is the scratch folder's copy, and a notice names the path it
    //! stands for.
    void AvisarGuardarPropio(const std::string& archivo);
    //! The results' dialog, when an answer waits for it: the path chosen (not yet diverted),
    //! or nothing when it was cancelled.
    [[nodiscard]] std::optional<std::string> DialogoResultados() {
        return SiguienteDialogo("results dialog");
    }
    //! A dialog with no answer queued is cancelled, and a notice says so.
    std::string DialogoGuardar() override;
    std::optional<std::string> DialogoAbrir() override;
    std::optional<std::string> DialogoExportar() override;
    //! A question with no answer queued is answered Cancel, as closing the box would, and a
    //! notice says so.
    Respuesta PreguntarGuardar() override;
    void Terminar() override { terminado_ = true; }
    void EnfocarConsola() override {}
    //! There is no window to show help or about in.
    void MostrarAyuda() override {}
    void MostrarAcerca() override {}

    [[nodiscard]] bool Terminado() const { return terminado_; }

private:
    //! The notice of a write of `ruta` sent to the scratch folder.
    void AvisarDesvio(const char* que, const std::string& ruta);

    bool terminado_ = false;
    Borrador* borrador_ = nullptr;
};

} // namespace trazalia::guion
