#include "commands/documento.h"

#include "commands/imagen.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "files/archivo_tzl.h"
#include "files/motivos.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace trazalia {

namespace {

//! True when the name ends in `fin` (lower case) in any letter case ("dibujo.TZL", "dibujotzl").
bool TerminaEn(std::string_view ruta, std::string_view fin) {
    if (ruta.size() < fin.size()) return false;
    const std::string_view cola = ruta.substr(ruta.size() - fin.size());
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < fin.size(); ++i)
        if (minuscula(cola[i]) != fin[i]) return false;
    return true;
}

constexpr std::string_view SinArchivo = "No se eligi\xC3\xB3 ning\xC3\xBAn archivo";

//! The drawing as a save writes it: without the line or circle that a command has not
//! finished, and with every selected shape in the colour it has when not selected, so that the
//! selection of the moment is not stored as a colour that no command would take away again.
//! The drawing itself is not touched; in the usual case it is written as it is.
const figuras& ParaGuardar(const Motor& m, figuras& copia) {
    const FiguraPtr sinTerminar = m.FiguraSinTerminar();
    if (!sinTerminar && m.Seleccion.Count() == 0) return m.ListaFiguras;
    std::unordered_set<const Figura*> seleccionadas;
    for (const FiguraPtr& f : m.Seleccion)
        seleccionadas.insert(f.get());
    copia.Reservar(static_cast<std::size_t>(m.ListaFiguras.Count()));
    for (const FiguraPtr& f : m.ListaFiguras) {
        if (f == sinTerminar) continue;
        if (!seleccionadas.contains(f.get())) {
            copia.Add(f);
            continue;
        }
        auto blanca = std::make_shared<Figura>(*f);
        blanca->FiguraColor = ColorBlanco;
        copia.Add(std::move(blanca));
    }
    return copia;
}

//! The drawing into the file at ruta, which becomes its own once written.
bool GuardarEn(Motor& m, const std::string& ruta) {
    figuras copia;
    const EscrituraDibujo escrito = Guardar(ParaGuardar(m, copia), ruta);
    if (!escrito) {
        m.TextoEstado(texto::ArchivoErroneo, MotivoFallo(*escrito.error));
        return false;
    }
    m.MarcarGuardado(ruta);
    m.TextoEstado(texto::PartidaGuardada);
    return true;
}

} // namespace

std::string ArchivoDibujo(std::string ruta) {
    // A name typed without the extension still saves, as a drawing file.
    if (!TerminaEn(ruta, "tzl")) ruta += ".tzl";
    return ruta;
}

std::string ArchivoImagen(std::string ruta) {
    if (!TerminaEn(ruta, ".png")) ruta += ".png";
    return ruta;
}

bool FlujoGuardar(Motor& m) {
    const std::string ruta = m.Exterior().DialogoGuardar();
    if (ruta.empty()) {
        m.TextoEstado(texto::ArchivoErroneo, std::string(SinArchivo));
        return false;
    }
    return GuardarEn(m, ArchivoDibujo(ruta));
}

bool GuardarActual(Motor& m) {
    if (m.Vista().archivo.empty()) return FlujoGuardar(m);
    return GuardarEn(m, m.Vista().archivo);
}

void FlujoExportar(Motor& m) {
    const std::optional<std::string> elegida = m.Exterior().DialogoExportar();
    // A cancelled picture leaves everything as it was.
    if (!elegida || elegida->empty()) return;
    const std::string ruta = ArchivoImagen(*elegida);
    if (const int error = EscribirImagen(ruta, m.Vista().lienzo)) {
        m.TextoEstado(texto::ArchivoErroneo,
                      "No se puede exportar la imagen: " + MensajeSistema(error));
        return;
    }
    m.TextoEstado(texto::ImagenExportada);
}

void FlujoCargar(Motor& m) {
    const std::optional<std::string> ruta = m.Exterior().DialogoAbrir();
    if (!ruta) {
        m.TextoEstado(texto::ArchivoErroneo, std::string(SinArchivo));
        return;
    }
    CargarRuta(m, *ruta);
}

void CargarRuta(Motor& m, const std::string& ruta) {
    // The whole file is read and checked before the drawing is touched.
    LecturaDibujo leido = Cargar(ruta);
    if (!leido) {
        m.TextoEstado(texto::ArchivoErroneo, MotivoFallo(*leido.error));
        return;
    }
    m.ReemplazarDibujo([&leido](figuras& lista) { leido.dibujo.AnadirA(lista); });
    leido = {};
    m.TextoEstado(texto::ArchivoRecuperado);
    // A command in progress ends here; a circle waiting for its radius lost its shape with the
    // old drawing, so the cancel takes none of the loaded ones.
    m.Anular();
    m.AbrirDocumento(ruta);
}

void NuevoDibujo(Motor& m) {
    m.ReemplazarDibujo();
    m.Anular();
    m.AbrirDocumento({});
}

void LimpiarTodo(Motor& m) {
    // The command in progress goes on; shapes it selected stay in Seleccion, out of the drawing.
    m.ReemplazarDibujo();
}

void Cexit(Motor& m) {
    switch (m.Exterior().PreguntarGuardar()) {
    case Respuesta::Si:
        // The program ends only once the drawing is safe; a save that did not happen returns
        // to the drawing as Cancel does, with the status text of the failed save.
        if (FlujoGuardar(m)) m.Terminar();
        break;
    case Respuesta::No:
        m.Terminar();
        break;
    case Respuesta::Cancelar:
        break;
    }
}

} // namespace trazalia
