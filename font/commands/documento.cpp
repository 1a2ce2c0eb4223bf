#include "commands/documento.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"

#include <optional>
#include <string>
#include <string_view>

namespace trazalia {

void FlujoGuardar(Motor& m) {
    const std::string ruta = m.puerto.DialogoGuardar();
    if (ruta.empty()) {
        m.TextoEstado(texto::ArchivoErroneo);
        return;
    }
    // Only the last three characters count, letter case included: "dibujo.TZL" is no drawing
    // name and is passed over without a word.
    if (!std::string_view(ruta).ends_with("tzl")) return;
    const EscrituraDibujo escrito = Guardar(m.ListaFiguras, ruta);
    m.TextoEstado(escrito ? texto::PartidaGuardada : texto::ArchivoErroneo);
    if (escrito) m.MarcarGuardado();
}

void FlujoCargar(Motor& m) {
    const std::optional<std::string> ruta = m.puerto.DialogoAbrir();
    if (!ruta) {
        m.TextoEstado(texto::ArchivoErroneo);
        return;
    }
    // The whole file is read and checked before the drawing is touched.
    LecturaDibujo leido = Cargar(*ruta);
    if (!leido) {
        m.TextoEstado(texto::ArchivoErroneo);
        return;
    }
    m.ReemplazarDibujo([&leido](figuras& lista) { leido.dibujo.AnadirA(lista); });
    leido = {};
    m.TextoEstado(texto::ArchivoRecuperado);
    // A command in progress ends here; a circle waiting for its radius lost its shape with the
    // old drawing, so the cancel takes none of the loaded ones.
    m.Anular();
    m.MarcarGuardado();
}

void NuevoDibujo(Motor& m) {
    m.ReemplazarDibujo();
    m.Anular();
    m.MarcarGuardado();
}

void LimpiarTodo(Motor& m) {
    // The command in progress goes on; shapes it selected stay in Seleccion, out of the drawing.
    m.ReemplazarDibujo();
}

void Cexit(Motor& m) {
    switch (m.puerto.PreguntarGuardar()) {
    case Respuesta::Si:
        // The program ends whatever the save did, also when nothing was saved.
        FlujoGuardar(m);
        m.Terminar();
        break;
    case Respuesta::No:
        m.Terminar();
        break;
    case Respuesta::Cancelar:
        break;
    }
}

} // namespace trazalia
