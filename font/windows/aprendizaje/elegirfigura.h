#pragma once
//! Picking a shape of the drawing on the canvas, for the trace: a tool of the canvas panel that
//! the trace dock turns on and off. The next click picks the shape nearest to it and ends the
//! picking; the command in progress never sees that click, nor an Esc that ends the picking.

#include "windows/lienzo/herramientalienzo.h"

#include <QObject>
#include <QPointer>

namespace trazalia {

class Motor;
class PanelLienzo;

class ElegirFigura : public QObject, public HerramientaLienzo {
    Q_OBJECT
public:
    ElegirFigura(const Motor& motor, PanelLienzo& panel, QObject* parent = nullptr);
    ~ElegirFigura() override;

    [[nodiscard]] bool Activa() const { return activa_; }
    //! On (never with an empty drawing) or off: installed on the panel, with a pointing hand
    //! for a pointer, or taken off it. Tells what it became, also when nothing changed.
    void Activar(bool activa);

    void Pulsado(QPointF posicion) override;
    void Esc() override;

signals:
    //! A shape was picked: its 1-based position in the drawing.
    void elegida(int posicion);
    //! Picking is on or off now.
    void activada(bool activa);

private:
    const Motor& motor_;
    //! The window may take the panel down before the dock that owns this tool.
    QPointer<PanelLienzo> panel_;
    bool activa_ = false;
};

} // namespace trazalia
