#include "windows/panellienzo.h"

#include "canvas/lienzo.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace trazalia {

PanelLienzo::PanelLienzo(const Lienzo& lienzo, QWidget* parent) : QWidget(parent), lienzo_(lienzo) {
    setObjectName(QStringLiteral("Lienzo"));
    // Every pixel comes from the buffer; Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The readout follows the pointer also with no button down.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PanelLienzo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const int ancho = lienzo_.Ancho();
    const int alto = lienzo_.Alto();
    if (ancho != width() || alto != height())
        pintor.fillRect(rect(), QColor::fromRgb(Lienzo::PixelFondo));
    if (ancho == 0 || alto == 0) return;
    // The buffer already holds 0xFFRRGGBB pixels: one image over it, no copy, no conversion.
    const QImage imagen(reinterpret_cast<const uchar*>(lienzo_.Pixeles().data()), ancho, alto,
                        static_cast<qsizetype>(ancho) * 4, QImage::Format_RGB32);
    pintor.drawImage(0, 0, imagen);
}

void PanelLienzo::resizeEvent(QResizeEvent* event) {
    emit redimensionado(event->size());
}

void PanelLienzo::mousePressEvent(QMouseEvent* event) {
    emit pulsado(event->position());
}

// While a button is down Qt keeps sending to the widget that took the press, so a release
// outside the canvas arrives here too, with a position outside it.
void PanelLienzo::mouseReleaseEvent(QMouseEvent* event) {
    emit soltado(event->position());
}

void PanelLienzo::mouseMoveEvent(QMouseEvent* event) {
    emit movido(event->position());
}

} // namespace trazalia
