#pragma once
//! The canvas on the screen: shows the engine's pixel buffer as it is and passes the mouse and
//! its own size on, in canvas pixels.

#include <QPointF>
#include <QSize>
#include <QWidget>

namespace trazalia {

class Lienzo;

class PanelLienzo : public QWidget {
    Q_OBJECT
public:
    explicit PanelLienzo(const Lienzo& lienzo, QWidget* parent = nullptr);

signals:
    void pulsado(QPointF posicion);
    void soltado(QPointF posicion);
    void movido(QPointF posicion);
    void redimensionado(QSize tamanyo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const Lienzo& lienzo_;
};

} // namespace trazalia
