#pragma once
//! Picking a step of the trace on the canvas: a tool of the canvas panel that the trace dock
//! turns on and off ("Elegir paso"). While it is on, a click on a pixel of the traced shape
//! chooses the step that sets it, so that its row of the table is selected; the command in
//! progress never sees these clicks. Esc, or the button again, ends the picking.

#include "aprendizaje/traza.h"
#include "windows/lienzo/herramientalienzo.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <memory>
#include <optional>

namespace trazalia {

class PanelLienzo;

class ElegirPaso : public QObject, public HerramientaLienzo {
    Q_OBJECT
public:
    explicit ElegirPaso(PanelLienzo& panel, QObject* parent = nullptr);
    ~ElegirPaso() override;

    //! The trace whose steps are picked, and the step shown (a pixel it sets stays with it).
    void Mostrar(std::shared_ptr<const Traza> traza) { traza_ = std::move(traza); }
    void Actual(std::size_t paso) { actual_ = paso; }

    [[nodiscard]] bool Activa() const { return activa_; }
    //! On (never without a trace) or off. Tells what it became, also when nothing changed.
    void Activar(bool activa);

    //! The step that sets canvas pixel (x, y): `actual` when it is one of them, otherwise the
    //! first; none when no step sets it.
    [[nodiscard]] static std::optional<std::size_t> PasoDePixel(const Traza& traza, std::int64_t x,
                                                                std::int64_t y, std::size_t actual);

    void Pulsado(QPointF posicion) override;
    void Esc() override;

signals:
    //! A click on the canvas pixel (x, y) while picking, whatever lies there.
    void pixelPulsado(std::int64_t x, std::int64_t y);
    //! That pixel is set by step `paso` of the trace.
    void elegido(std::size_t paso);
    void activada(bool activa);

private:
    QPointer<PanelLienzo> panel_;
    std::shared_ptr<const Traza> traza_;
    std::size_t actual_ = 0;
    bool activa_ = false;
};

} // namespace trazalia
