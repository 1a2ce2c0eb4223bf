#include "files/documento.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"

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
}

void FlujoCargar(Motor& m) {
    const std::string ruta = m.puerto.DialogoAbrir();
    if (ruta == "Cancelado") {
        m.TextoEstado(texto::ArchivoErroneo);
        return;
    }
    CargarRuta(m, ruta);
}

void CargarRuta(Motor& m, const std::string& ruta) {
    // The whole file is read and checked before the drawing is touched.
    LecturaCompacta leido = CargarCompacto(ruta);
    if (!leido) {
        m.TextoEstado(texto::ArchivoErroneo);
        return;
    }
    m.LimpiarLienzo();
    // The old shapes go before the new ones are made, so the two never fill memory together.
    m.ListaFiguras.Vaciar();
    leido.dibujo.AnadirA(m.ListaFiguras);
    leido = {};
    m.TextoEstado(texto::ArchivoRecuperado);
    if (m.Estado == EstadoComando::Reposo) m.Redibujar();
    // A command in progress ends here; a circle waiting for its radius lost its shape with the
    // old drawing, so the cancel takes none of the loaded ones.
    m.Anular();
}

void NuevoDibujo(Motor& m) {
    m.LimpiarLienzo();
    m.ListaFiguras.Vaciar();
    m.Anular();
}

void LimpiarTodo(Motor& m) {
    // The command in progress goes on; shapes it selected stay in Seleccion, out of the drawing.
    m.LimpiarLienzo();
    m.ListaFiguras.Vaciar();
}

void Cexit(Motor& m) {
    m.Conf = 0;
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
        m.Conf = 1;
        break;
    }
}

} // namespace trazalia
