/*
 * Picking a step of the trace on the canvas. Activar installs this object as the panel's tool, but
 * only while there is a trace with steps. Pulsado turns the click into a canvas pixel and always
 * reports it. It then asks PasoDePixel for the step that sets that pixel, using the trace from
 * Mostrar and the step from Actual.
 */
#include "windows/aprendizaje/elegirpaso.h"

#include "windows/lienzo/panellienzo.h"

#include <cmath>

namespace trazalia {

ElegirPaso::ElegirPaso(PanelLienzo& panel, QObject* parent) : QObject(parent), panel_(&panel) {}

ElegirPaso::~ElegirPaso() {
    if (panel_ && panel_->Herramienta() == this) panel_->PonerHerramienta(nullptr);
}

void ElegirPaso::Activar(bool activa) {
    // Without a trace, or with a trace of no steps, picking stays off.
    activa = activa && traza_ && !traza_->pasos.empty();
    if (activa != activa_ && panel_) {
        if (activa) {
            panel_->PonerHerramienta(this);
            panel_->setCursor(Qt::CrossCursor);
        } else {
            if (panel_->Herramienta() == this) panel_->PonerHerramienta(nullptr);
            panel_->unsetCursor();
        }
    }
    activa_ = activa;
    emit activada(activa_);
}

std::optional<std::size_t> ElegirPaso::PasoDePixel(const Traza& traza, std::int64_t x,
                                                   std::int64_t y, std::size_t actual) {
    const auto en = [&](std::size_t paso) {
        for (const PixelTraza& p : traza.PixelesDe(paso))
            if (p.x == x && p.y == y) return true;
        return false;
    };
    // The current step wins first. For example, if steps 2 and 5 both set the pixel, it gives 5
    // when the current step is 5, and 2 when it is 3. The bound check ignores a current step past
    // the end.
    if (actual < traza.pasos.size() && en(actual)) return actual;
    for (std::size_t paso = 0; paso < traza.pasos.size(); ++paso)
        if (en(paso)) return paso;
    return std::nullopt;
}

void ElegirPaso::Pulsado(QPointF posicion) {
    // At 1x the position keeps its fraction: the pixel is the square that holds it.
    const auto x = static_cast<std::int64_t>(std::floor(posicion.x()));
    const auto y = static_cast<std::int64_t>(std::floor(posicion.y()));
    // Sent before the trace check, so the comparison gets the click even with no trace.
    emit pixelPulsado(x, y);
    if (!traza_) return;
    if (const auto paso = PasoDePixel(*traza_, x, y, actual_)) emit elegido(*paso);
}

void ElegirPaso::Esc() {
    Activar(false);
}

} // namespace trazalia
