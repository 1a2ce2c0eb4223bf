#include "files/documento.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"

#include <string_view>

namespace trazalia {

namespace {

//! True when the name ends in "tzl" in any letter case ("dibujo.TZL", "dibujotzl").
bool TerminaEnTzl(std::string_view ruta) {
    if (ruta.size() < 3) return false;
    const std::string_view fin = ruta.substr(ruta.size() - 3);
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return minuscula(fin[0]) == 't' && minuscula(fin[1]) == 'z' && minuscula(fin[2]) == 'l';
}

//! While it lives, the drawing reads as a save should write it: without the line or circle
//! that a command has not finished, and with every selected shape in the colour it has when
//! not selected, so that the selection of the moment is not stored as a colour that no
//! command would take away again.
class DibujoParaGuardar {
public:
    explicit DibujoParaGuardar(Motor& m) : m_(m), sinTerminar_(m.FiguraSinTerminar()) {
        if (sinTerminar_) m_.ListaFiguras.Remove(m_.ListaFiguras.Count());
        for (const FiguraPtr& f : m_.Seleccion) f->FiguraColor = ColorBlanco;
    }
    ~DibujoParaGuardar() {
        for (const FiguraPtr& f : m_.Seleccion) f->FiguraColor = ColorSeleccion;
        if (sinTerminar_) m_.ListaFiguras.Add(sinTerminar_);
    }
    DibujoParaGuardar(const DibujoParaGuardar&) = delete;
    DibujoParaGuardar& operator=(const DibujoParaGuardar&) = delete;

    [[nodiscard]] const figuras& Dibujo() const { return m_.ListaFiguras; }

private:
    Motor& m_;
    FiguraPtr sinTerminar_;
};

} // namespace

bool FlujoGuardar(Motor& m) {
    std::string ruta = m.puerto.DialogoGuardar();
    if (ruta.empty()) {
        m.TextoEstado(texto::ArchivoErroneo);
        return false;
    }
    // A name typed without the extension still saves, as a drawing file.
    if (!TerminaEnTzl(ruta)) ruta += ".tzl";
    const EscrituraDibujo escrito = [&m, &ruta] {
        const DibujoParaGuardar dibujo(m);
        return Guardar(dibujo.Dibujo(), ruta);
    }();
    m.TextoEstado(escrito ? texto::PartidaGuardada : texto::ArchivoErroneo);
    return static_cast<bool>(escrito);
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
        // The program ends only once the drawing is safe; a save that did not happen returns
        // to the drawing as Cancel does, with the status text of the failed save.
        if (FlujoGuardar(m))
            m.Terminar();
        else
            m.Conf = 1;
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
