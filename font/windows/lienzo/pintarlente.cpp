/*
 * Paints one frame of the lens: the bar corner, a background where the buffer does not match the
 * lens, the visible buffer pixels scaled without smoothing, then the layers under a transform that
 * maps canvas pixels to view positions.
 */
#include "windows/lienzo/pintarlente.h"

#include "canvas/lienzo.h"
#include "windows/lienzo/capalienzo.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace trazalia {

void PintarLente(QPainter& pintor, const Lienzo& lienzo, const Lente& lente,
                 std::span<CapaLienzo* const> capas, const QColor& esquina) {
    const int m = lente.Aumento();
    const int ancho = lente.AnchoLienzo(), alto = lente.AltoLienzo();
    const QRect vista(0, 0, lente.AnchoVista(), lente.AltoVista());
    // Fills the square from the view's bottom right corner to the panel's, between the two bars.
    if (lente.ConBarras())
        pintor.fillRect(
            QRect(vista.width(), vista.height(), ancho - vista.width(), alto - vista.height()),
            esquina);
    if (lienzo.Ancho() != ancho || lienzo.Alto() != alto)
        pintor.fillRect(vista, QColor::fromRgb(Lienzo::PixelFondo));
    Lente::Rectangulo visibles = lente.Visibles();
    // Clipped to the buffer as well, so the image source never reads past it.
    visibles.x1 = std::min(visibles.x1, lienzo.Ancho());
    visibles.y1 = std::min(visibles.y1, lienzo.Alto());
    if (visibles.Vacio()) return;
    // The buffer already holds 0xFFRRGGBB pixels: one image over it, no copy, no conversion.
    const QImage imagen(reinterpret_cast<const uchar*>(lienzo.Pixeles().data()), lienzo.Ancho(),
                        lienzo.Alto(), static_cast<qsizetype>(lienzo.Ancho()) * 4,
                        QImage::Format_RGB32);
    // Clip, transform and render hint are undone before returning to the caller.
    pintor.save();
    pintor.setClipRect(vista);
    if (m == 1) {
        pintor.drawImage(0, 0, imagen);
    } else {
        // Only the visible pixels, each scaled to its square; never smoothed.
        const QRect fuente(visibles.x0, visibles.y0, visibles.x1 - visibles.x0,
                           visibles.y1 - visibles.y0);
        // Starts at the view position of the first visible pixel, which is negative when that
        // pixel is partly scrolled off; the clip trims it.
        const QRect destino(static_cast<int>(lente.VistaX(visibles.x0)),
                            static_cast<int>(lente.VistaY(visibles.y0)), fuente.width() * m,
                            fuente.height() * m);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
        pintor.drawImage(destino, imagen, fuente);
    }
    // Translate, then scale: a layer's canvas point x lands at x * m - DesplX, as VistaX gives.
    pintor.translate(-lente.DesplX(), -lente.DesplY());
    pintor.scale(m, m);
    for (CapaLienzo* capa : capas)
        capa->Pintar(pintor, visibles, m);
    pintor.restore();
}

} // namespace trazalia
