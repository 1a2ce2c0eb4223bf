#include "transforms/simetria.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "transforms/aplicar.h"

#include <string>

namespace trazalia {

using E = EstadoComando;

namespace {

//! Mirrors the selection with `mapa` and ends the command; a refusal keeps it waiting in 92.
void Reflejar(Motor& m, const MapaPunto& mapa, const std::string& eco) {
    if (!AplicarASeleccion(m, [&mapa](Figura& f) { return MapearFigura(f, mapa); })) return;
    m.TextoEstado("");
    m.EcoConsola(eco);
    m.Estado = E::SimFin;
    PasoSimetria(m);
}

//! A half turn about (cx, cy).
MapaPunto PorCentro(double cx, double cy) {
    return [cx, cy](std::int16_t x, std::int16_t y) {
        return std::optional<PuntoMundo>(PuntoMundo{cx - (x - cx), cy - (y - cy)});
    };
}

} // namespace

void PasoSimetria(Motor& m) {
    switch (m.Estado) {
    case E::SimEspera: m.EscribirConsola(texto::PromptFigura); break;
    case E::SimCentro: m.EscribirConsola(texto::PromptSimetria); break;
    case E::SimFin:
        m.RedibujarCambios();
        m.Estado = E::Reposo;
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void SimetriaPress(Motor& m, double px, double py) {
    if (m.Estado != E::SimCentro) return;
    m.Xi = m.MundoX(px);
    m.Yi = m.MundoY(py);
    Reflejar(m, PorCentro(m.Xi, m.Yi), " -> Simetria en(" + TextoPar(m.Xi, m.Yi) + ")");
}

bool SimetriaEntrada(Motor& m, const EntradaConsola& e) {
    if (m.Estado != E::SimCentro) return false;
    switch (e.TipoEntrada) {
    case TipoDeEntrada::Coo:
        Reflejar(m, PorCentro(e.ValorX, e.ValorY),
                 " -> Simetria en (" + TextoPar(e.ValorX, e.ValorY) + ")");
        return true;
    case TipoDeEntrada::Eje: {
        const bool enX = e.TextoEje == "X", enY = e.TextoEje == "Y";
        const double sx = enX ? 1 : -1, sy = enY ? 1 : -1;
        const MapaPunto eje = [sx, sy](std::int16_t x, std::int16_t y) {
            return std::optional<PuntoMundo>(PuntoMundo{sx * x, sy * y});
        };
        // "YX" is the same half turn as "XY" and is named so.
        const char* nombre = enX ? "X" : enY ? "Y" : "XY";
        Reflejar(m, eje, std::string(" -> Simetria en (") + nombre + ")");
        return true;
    }
    default: return false;
    }
}

} // namespace trazalia
