/*
 * Turns picking a shape on the canvas on and off by installing this object as the panel's tool
 * with a pointing-hand cursor. On a click, Pulsado asks FiguraMasCercana for the shape nearest the
 * point, switches picking off, and then reports that shape's position.
 */
#include "windows/aprendizaje/elegirfigura.h"

#include "aprendizaje/cercana.h"
#include "commands/motor.h"
#include "windows/lienzo/panellienzo.h"

namespace trazalia {

ElegirFigura::ElegirFigura(const Motor& motor, PanelLienzo& panel, QObject* parent)
    : QObject(parent), motor_(motor), panel_(&panel) {}

ElegirFigura::~ElegirFigura() {
    // Only clears the panel's tool if it is still this one, so a tool installed since stays.
    if (panel_ && panel_->Herramienta() == this) panel_->PonerHerramienta(nullptr);
}

void ElegirFigura::Activar(bool activa) {
    // An empty drawing forces picking off.
    activa = activa && motor_.ListaFiguras.Count() > 0;
    if (activa != activa_ && panel_) {
        if (activa) {
            panel_->PonerHerramienta(this);
            panel_->setCursor(Qt::PointingHandCursor);
        } else {
            if (panel_->Herramienta() == this) panel_->PonerHerramienta(nullptr);
            panel_->unsetCursor();
        }
    }
    activa_ = activa;
    // Emitted even when nothing changed, so the dock's button always matches.
    emit activada(activa_);
}

void ElegirFigura::Pulsado(QPointF posicion) {
    const std::int32_t elegida =
        FiguraMasCercana(motor_.ListaFiguras, motor_.OrigenMundo(), posicion.x(), posicion.y());
    // Switched off before reporting, so a listener of elegida already sees picking off.
    Activar(false);
    if (elegida > 0) emit this->elegida(elegida);
}

void ElegirFigura::Esc() {
    Activar(false);
}

} // namespace trazalia
