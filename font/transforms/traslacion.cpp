#include "transforms/traslacion.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "transforms/aplicar.h"

#include <string>

namespace trazalia {

using E = EstadoComando;

namespace {

//! Moves the selection and ends the command; a refused move keeps it waiting where it is.
void Trasladar(Motor& m, double dx, double dy, const std::string& eco) {
    if (!TrasladarSeleccion(m, dx, dy)) return;
    m.TextoEstado("");
    m.EcoConsola(eco);
    m.Estado = E::TrasFin;
    PasoTraslacion(m);
}

} // namespace

void TrasladarHasta(Motor& m, double x, double y) {
    m.Xf = x;
    m.Yf = y;
    Trasladar(m, m.Xf - m.Xi, m.Yf - m.Yi, " -> Pf(" + TextoPar(x, y) + ")");
}

bool TrasladarSeleccion(Motor& m, double dx, double dy) {
    const MapaPunto desplazar = [dx, dy](std::int16_t x, std::int16_t y) {
        return std::optional<PuntoMundo>(PuntoMundo{x + dx, y + dy});
    };
    return AplicarASeleccion(m, [&desplazar](Figura& f) { return MapearFigura(f, desplazar); });
}

void PasoTraslacion(Motor& m) {
    switch (m.Estado) {
    case E::TrasEspera: m.EscribirConsola(texto::PromptFigura); break;
    case E::TrasPrimero: m.EscribirConsola(texto::PromptDesplazamiento); break;
    case E::TrasSegundo: m.EscribirConsola(texto::PromptPuntoFinal); break;
    case E::TrasFin:
        m.RedibujarCambios();
        m.Estado = E::Reposo;
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void TraslacionPress(Motor& m, double px, double py) {
    const double x = m.MundoX(px), y = m.MundoY(py);
    switch (m.Estado) {
    case E::TrasPrimero:
        m.Xi = x;
        m.Yi = y;
        m.EcoConsola(" -> Pi(" + TextoPar(x, y) + ")");
        m.Estado = E::TrasSegundo;
        PasoTraslacion(m);
        break;
    case E::TrasSegundo: TrasladarHasta(m, x, y); break;
    default: break;
    }
}

bool TraslacionEntrada(Motor& m, const EntradaConsola& e) {
    const auto t = e.TipoEntrada;
    switch (m.Estado) {
    case E::TrasPrimero: {
        if (t != TipoDeEntrada::Cop && t != TipoDeEntrada::Coo) return false;
        double dx = e.ValorX, dy = e.ValorY;
        if (t == TipoDeEntrada::Coo && m.Seleccion.Count() > 0) {
            // The typed point is where the first selected shape's first point is to go.
            const Figura& primera = *m.Seleccion.Item(1);
            dx = double(e.ValorX) - primera.FiguraPosXi;
            dy = double(e.ValorY) - primera.FiguraPosYi;
        }
        Trasladar(m, dx, dy, " -> Traslado(" + TextoPar(dx, dy) + ")");
        return true;
    }
    case E::TrasSegundo:
        if (t != TipoDeEntrada::Coo) return false;
        TrasladarHasta(m, e.ValorX, e.ValorY);
        return true;
    default: return false;
    }
}

} // namespace trazalia
