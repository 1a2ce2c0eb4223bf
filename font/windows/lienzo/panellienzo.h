#pragma once
//! The canvas on the screen: shows the engine's pixel buffer through the pixel lens, with the
//! view's layers over it, and passes the mouse and its own size on, in canvas pixels. The
//! canvas is always the size of the whole panel, whatever the magnification: the scroll bars
//! of a magnified view take part of the panel, never part of the canvas.

#include "commands/motor.h"
#include "windows/lienzo/lente.h"
#include "windows/lienzo/rejilla.h"

#include <QPointF>
#include <QSize>
#include <QWidget>

#include <vector>

class QScrollBar;

namespace trazalia {

class CapaLienzo;
class HerramientaLienzo;

class PanelLienzo : public QWidget {
    Q_OBJECT
public:
    //! Shows `motor`'s canvas; its origin is what a resize keeps at the centre of the view.
    explicit PanelLienzo(const Motor& motor, QWidget* parent = nullptr);

    [[nodiscard]] const Lente& lente() const { return lente_; }
    //! The magnification as the status bar shows it: "400 %".
    [[nodiscard]] QString TextoAumento() const;

    // The view items of the menu.
    void Acercar();
    void Alejar();
    void TamanoReal();
    void MostrarRejilla(bool visible);
    //! A magnification of Lente::Aumentos, keeping the centre of the view.
    void Ampliar(int aumento);
    //! Scrolls the magnified canvas to these offsets (kept within range).
    void Desplazar(int x, int y);
    //! The largest magnification that shows canvas pixels `r` whole (Lente::AumentoQueMuestra).
    [[nodiscard]] int AumentoQueMuestra(const Lente::Rectangulo& r);
    //! Magnified by `aumento` onto the middle of canvas pixels `r`.
    void Encuadrar(const Lente::Rectangulo& r, int aumento);

    //! Layers are painted in the order added, over the grid; the panel does not own them.
    void AnadirCapa(CapaLienzo* capa);
    //! A layer painted before every other one, the grid included: what stands in for canvas
    //! pixels (a shape hidden for a practice) keeps the grid over it like any pixel.
    void AnadirCapaBajoRejilla(CapaLienzo* capa);
    void QuitarCapa(CapaLienzo* capa);

    //! The tool that takes the canvas's clicks from now on, in place of any other; null gives
    //! them back to the engine. The panel does not own it.
    void PonerHerramienta(HerramientaLienzo* herramienta) { herramienta_ = herramienta; }
    [[nodiscard]] HerramientaLienzo* Herramienta() const { return herramienta_; }
    //! Esc goes to the tool first: true when there was one to take it.
    bool EscHerramienta();

signals:
    void pulsado(QPointF posicion);
    void soltado(QPointF posicion);
    void movido(QPointF posicion);
    void redimensionado(QSize tamanyo);
    void aumentoCambiado(int aumento);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] QPointF EnLienzo(QPointF enVista) const;
    //! Brings the lens to the panel's size; true when it changed.
    bool AjustarMedidas();
    //! After any change of magnification or offset: bars, status and picture follow.
    void Actualizar(int aumentoAntes);
    void ColocarBarras();

    const Motor& motor_;
    Lente lente_;
    RejillaPixeles rejilla_;
    std::vector<CapaLienzo*> capas_;
    HerramientaLienzo* herramienta_ = nullptr;
    QScrollBar* barraH_ = nullptr;
    QScrollBar* barraV_ = nullptr;
    //! The Ctrl+wheel turn not yet worth a whole step.
    int giroZoom_ = 0;
    //! A middle-button drag moving the view: where it started and the offsets then.
    bool arrastrando_ = false;
    //! Buttons pressed during that drag, or taken by the tool: their releases are theirs too.
    Qt::MouseButtons tragados_;
    QPointF inicioArrastre_;
    int desplInicioX_ = 0;
    int desplInicioY_ = 0;
};

} // namespace trazalia
