/*
 * Explains one step of a trace over the magnified canvas. Decision asks DecidirPaso for the step's
 * two candidates and, for a circle, picks which of its copies to draw. Pintar draws the candidates
 * and the curve in canvas units through the view's transform, then resets the transform to write
 * the words at screen size. SitiosRotulo measures the words and proposes four places for them, and
 * SitioRotulo picks one that the view holds and the walk's next pixels leave clear. Region repeats
 * the same placement from the Lente alone, so that a step change repaints exactly what Pintar
 * covers.
 */
#include "windows/aprendizaje/capaporque.h"

#include "aprendizaje/traza_texto.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace trazalia {

namespace {

constexpr QRgb ColorElegido = qRgb(40, 200, 60);
constexpr QRgb ColorCandidato = qRgb(255, 220, 0);
constexpr QRgb ColorMedio = qRgb(255, 60, 200);
constexpr QRgb ColorCurva = qRgb(0, 230, 255);
constexpr QRgb FondoRotulo = qRgba(20, 20, 20, 200);
constexpr QRgb FondoEmpate = qRgba(170, 0, 0, 220);
//! Screen pixels: the room around the squares for their outlines, the gap before the words, the
//! words' inner margin, the midpoint's radius.
constexpr int Margen = 3;
constexpr int Hueco = 6;
constexpr int Relleno = 3;
constexpr double RadioMedio = 3.5;
//! Canvas pixels of the true curve drawn on either side of the candidates.
constexpr double Alrededor = 1.0;

struct Caja {
    std::int64_t x0, y0, x1, y1; //!< canvas pixels [x0, x1] x [y0, y1], both ends included
};

// The smallest box holding both candidates; for example, candidates (5, 7) and (6, 6) give [5, 6]
// x [6, 7].
Caja CajaDe(const DecisionPaso& d) {
    const auto& [a, b] = d.candidatos;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

QString N(std::int64_t v) {
    return QString::number(v);
}

} // namespace

void CapaPorque::Mostrar(std::shared_ptr<const Traza> traza, std::size_t paso) {
    traza_ = std::move(traza);
    paso_ = paso;
}

std::optional<DecisionPaso> CapaPorque::Decision(std::size_t paso) const {
    // No trace, or a step past the last one, decides nothing; Pintar and Region then draw and
    // repaint nothing.
    if (!traza_ || paso >= traza_->pasos.size()) return std::nullopt;
    std::size_t copia = CopiaExplicada;
    if (traza_->tipo == TipoFigura::Circulo) {
        const auto pixeles = traza_->PixelesDe(paso);
        // Only when the explained copy exists and lies off the canvas is it replaced, by the first
        // copy on the canvas; with no copy on the canvas, CopiaExplicada stays.
        if (copia < pixeles.size() && !pixeles[copia].dentro)
            for (std::size_t k = 0; k < pixeles.size(); ++k)
                if (pixeles[k].dentro) {
                    copia = k;
                    break;
                }
    }
    return DecidirPaso(*traza_, paso, copia);
}

// One line normally, for example a value of -3 gives the decision's name followed by " = -3 < 0";
// on a tie, two lines, the second being the tie rule.
QStringList CapaPorque::Rotulo(std::size_t paso) const {
    if (!traza_) return {};
    const auto d = Decision(paso);
    if (!d) return {};
    const std::string_view decision = NombreDecision(traza_->tipo);
    const QString nombre =
        QString::fromUtf8(decision.data(), static_cast<qsizetype>(decision.size()));
    if (d->Empate())
        return {nombre + QStringLiteral(" = 0: empate"),
                QString::fromStdString(ReglaEmpate(*traza_))};
    return {nombre + QStringLiteral(" = ") + N(d->valor) +
            (d->valor > 0 ? QStringLiteral(" > 0") : QStringLiteral(" < 0"))};
}

// Only the horizontal edges are checked. The fallback keeps the place under the squares but slides
// it left until its right edge meets the view's, never past the view's left edge; for example, in
// view 0..799 a width of 100 at left 750 moves to left 700.
QRect CapaPorque::Sitios::En(const QRect& vista) const {
    if (derecha.right() <= vista.right()) return derecha;
    if (izquierda.left() >= vista.left()) return izquierda;
    return debajo.translated(
        std::max(vista.left(), vista.right() - debajo.width() + 1) - debajo.left(), 0);
}

// For example, two lines whose wider one is 120 wide, with a line spacing of 15, give 126 x 36.
// The places under and over the squares share the right place's left edge.
CapaPorque::Sitios CapaPorque::SitiosRotulo(const QStringList& lineas, const QRect& cuadros) const {
    const QFontMetrics medidas(fuente_);
    int ancho = 0;
    for (const QString& linea : lineas)
        ancho = std::max(ancho, medidas.horizontalAdvance(linea));
    ancho += 2 * Relleno;
    const auto alto = static_cast<int>(lineas.size()) * medidas.lineSpacing() + 2 * Relleno;
    return {QRect(cuadros.right() + 1 + Hueco, cuadros.top(), ancho, alto),
            QRect(cuadros.left() - Hueco - ancho, cuadros.top(), ancho, alto),
            QRect(cuadros.right() + 1 + Hueco, cuadros.bottom() + 1 + Hueco, ancho, alto),
            QRect(cuadros.right() + 1 + Hueco, cuadros.top() - Hueco - alto, ancho, alto)};
}

QRect CapaPorque::SitioRotulo(const Sitios& sitios, const QRect& vista, std::size_t paso,
                              int aumento, QPoint desplazamiento) const {
    const QRect dentro = sitios.En(vista);
    // A magnification of zero or less would divide by zero below, so it keeps the En choice.
    if (!traza_ || aumento <= 0) return dentro;
    // Each step moves the walk a canvas pixel at least along its longer axis: the steps
    // beyond these lie farther from the candidates than the words reach.
    const auto alcance = static_cast<std::size_t>(
        (sitios.derecha.width() + sitios.derecha.height() + 2 * Hueco) / aumento + 2);
    // For example, a right place of 126 x 36 at magnification 8 reaches (126 + 36 + 12) / 8 + 2 =
    // 23 steps past the current one.
    const std::size_t hasta = std::min(traza_->pasos.size(), paso + 1 + alcance);
    // Canvas pixel to view coordinate, clamped to ±2^24 so that a far pixel at a large
    // magnification still fits an int.
    const auto vistaDe = [&](std::int32_t lienzo, int despl) {
        return static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{lienzo} * aumento + despl, -(1 << 24), 1 << 24));
    };
    // A place is free when no on-canvas square of the steps that follow, up to hasta, intersects
    // it.
    const auto libre = [&](const QRect& sitio) {
        for (std::size_t siguiente = paso + 1; siguiente < hasta; ++siguiente)
            for (const PixelTraza& p : traza_->PixelesDe(siguiente)) {
                const QRect cuadro(vistaDe(p.x, desplazamiento.x()),
                                   vistaDe(p.y, desplazamiento.y()), aumento, aumento);
                if (p.dentro && cuadro.intersects(sitio)) return false;
            }
        return true;
    };
    // The places under and over the squares are moved to the column En settled on, so they follow
    // its slide into the view.
    const QRect debajo = sitios.debajo.translated(dentro.left() - sitios.debajo.left(), 0);
    const QRect encima = sitios.encima.translated(dentro.left() - sitios.encima.left(), 0);
    // The view holds the words beside the squares as Sitios::En judges it, the words under or
    // over them whole.
    const std::array<std::pair<QRect, bool>, 4> orden = {{
        {sitios.derecha, sitios.derecha.right() <= vista.right()},
        {sitios.izquierda, sitios.izquierda.left() >= vista.left()},
        {debajo, vista.contains(debajo)},
        {encima, vista.contains(encima)},
    }};
    for (const auto& [sitio, cabe] : orden)
        if (cabe && libre(sitio)) return sitio;
    // With every fitting place covering a later pixel, the words go where En puts them, even over
    // those pixels.
    return dentro;
}

void CapaPorque::Pintar(QPainter& pintor, const Lente::Rectangulo&, int aumento) {
    // Below this magnification nothing is drawn, and Region reports nothing to repaint.
    if (aumento < AumentoMinimo) return;
    const auto d = Decision();
    if (!d) return;
    const Traza& t = *traza_;
    const Caja caja = CajaDe(*d);
    pintor.save();

    // The true curve, only where it passes the candidates.
    {
        pintor.save();
        // The candidates' box grown by Alrededor canvas pixels on each side; the clip is
        // intersected with the view's own clip, not replacing it.
        const QRectF cerca(static_cast<double>(caja.x0) - Alrededor,
                           static_cast<double>(caja.y0) - Alrededor,
                           static_cast<double>(caja.x1 - caja.x0 + 1) + 2 * Alrededor,
                           static_cast<double>(caja.y1 - caja.y0 + 1) + 2 * Alrededor);
        pintor.setClipRect(cerca, Qt::IntersectClip);
        QPen pluma{QColor(ColorCurva)};
        pluma.setWidthF(2);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.setRenderHint(QPainter::Antialiasing, true);
        // Canvas pixel (x, y) is the unit square at (x, y), so the true shape runs through the
        // centres.
        const QPointF inicio(static_cast<double>(t.x1) + 0.5, static_cast<double>(t.y1) + 0.5);
        if (t.tipo == TipoFigura::Linia) {
            pintor.drawLine(
                inicio, QPointF(static_cast<double>(t.x2) + 0.5, static_cast<double>(t.y2) + 0.5));
        } else {
            // A short arc around the candidates: a whole circle of a large radius would cost
            // the painter far more than the few pixels shown.
            const double r = std::abs(static_cast<double>(t.radio));
            const auto& c = d->candidatos[0];
            const double angulo = std::atan2(static_cast<double>(c.y) + 0.5 - inicio.y(),
                                             static_cast<double>(c.x) + 0.5 - inicio.x());
            // The arc spans ±4/r radians around the first candidate's direction, about four canvas
            // pixels either way, in 33 points; for example, r = 100 gives ±0.04 rad in steps of
            // 0.0025 rad.
            const double tramo = 4.0 / r;
            QPolygonF arco;
            for (int i = -16; i <= 16; ++i) {
                const double a = angulo + tramo * i / 16;
                arco << QPointF(inicio.x() + r * std::cos(a), inicio.y() + r * std::sin(a));
            }
            pintor.drawPolyline(arco);
        }
        pintor.restore();
    }

    // The candidates: the one chosen filled, the other only outlined.
    pintor.setRenderHint(QPainter::Antialiasing, false);
    // 1.5 screen pixels in canvas units, so the 3-pixel cosmetic pen stays inside its square; at
    // magnification 8 this is 0.1875.
    const double borde = 1.5 / aumento;
    for (std::size_t i = 0; i < d->candidatos.size(); ++i) {
        const auto& c = d->candidatos[i];
        const QRectF cuadro(static_cast<double>(c.x) + borde, static_cast<double>(c.y) + borde,
                            1 - 2 * borde, 1 - 2 * borde);
        QPen pluma{QColor(i == d->elegido ? ColorElegido : ColorCandidato)};
        pluma.setWidth(3);
        pluma.setCosmetic(true);
        if (i != d->elegido) pluma.setStyle(Qt::DashLine);
        pintor.setPen(pluma);
        if (i == d->elegido) {
            QColor relleno(ColorElegido);
            relleno.setAlpha(150);
            pintor.setBrush(relleno);
        } else {
            pintor.setBrush(Qt::NoBrush);
        }
        pintor.drawRect(cuadro);
    }

    // A line's midpoint: on a tie the true line runs through it, ringed.
    if (d->puntoMedio) {
        pintor.setRenderHint(QPainter::Antialiasing, true);
        const QPointF medio((*d->puntoMedio)[0], (*d->puntoMedio)[1]);
        // Divided by the magnification so the dot keeps 3.5 screen pixels at any zoom; the tie
        // ring is 2.5 times that.
        const double r = RadioMedio / aumento;
        pintor.setPen(QPen(Qt::black, 0));
        pintor.setBrush(QColor(ColorMedio));
        pintor.drawEllipse(medio, r, r);
        if (d->Empate()) {
            QPen anillo{QColor(FondoEmpate)};
            anillo.setWidth(2);
            anillo.setCosmetic(true);
            pintor.setPen(anillo);
            pintor.setBrush(Qt::NoBrush);
            pintor.drawEllipse(medio, 2.5 * r, 2.5 * r);
        }
    }

    // The words, at the size of the screen, beside the candidates.
    const QStringList lineas = Rotulo(paso_);
    // The canvas-to-screen transform is kept before resetTransform, both to map the squares' box
    // to screen pixels and to give SitioRotulo the screen offset of canvas pixel 0.
    const QTransform vista = pintor.transform();
    const QRect cuadros =
        vista
            .mapRect(QRectF(static_cast<double>(caja.x0), static_cast<double>(caja.y0),
                            static_cast<double>(caja.x1 - caja.x0 + 1),
                            static_cast<double>(caja.y1 - caja.y0 + 1)))
            .toAlignedRect();
    // The painter is clipped to the view (PintarLente).
    const QRect enVista = pintor.hasClipping()
                              ? vista.mapRect(pintor.clipBoundingRect()).toAlignedRect()
                              : QRect(0, 0, pintor.device()->width(), pintor.device()->height());
    // With no transform the text and its background are drawn in screen pixels, at the font's own
    // size whatever the magnification.
    pintor.resetTransform();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    const QRect rotulo =
        SitioRotulo(SitiosRotulo(lineas, cuadros), enVista, paso_, aumento,
                    QPoint(static_cast<int>(vista.dx()), static_cast<int>(vista.dy())));
    pintor.fillRect(rotulo, QColor::fromRgba(d->Empate() ? FondoEmpate : FondoRotulo));
    pintor.setFont(fuente_);
    pintor.setPen(Qt::white);
    pintor.drawText(rotulo.adjusted(Relleno, Relleno, -Relleno, -Relleno),
                    Qt::AlignLeft | Qt::AlignTop, lineas.join(QLatin1Char('\n')));
    pintor.restore();
}

QRegion CapaPorque::Region(const Lente& lente, std::size_t paso) const {
    // The same early returns as Pintar, so a step that draws nothing asks for no repaint.
    if (!traza_ || lente.Aumento() < AumentoMinimo) return {};
    const auto d = Decision(paso);
    if (!d) return {};
    const Caja caja = CajaDe(*d);
    const int m = lente.Aumento();
    // The squares with the curve around them, and the words.
    const auto x0 = lente.VistaX(static_cast<int>(caja.x0)) - m - Margen;
    const auto y0 = lente.VistaY(static_cast<int>(caja.y0)) - m - Margen;
    const auto x1 = lente.VistaX(static_cast<int>(caja.x1 + 1)) + m + Margen;
    const auto y1 = lente.VistaY(static_cast<int>(caja.y1 + 1)) + m + Margen;
    const QRect vista(0, 0, lente.AnchoVista(), lente.AltoVista());
    const auto acotar = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24));
    };
    QRegion region(QRect(QPoint(acotar(x0), acotar(y0)), QPoint(acotar(x1), acotar(y1))) & vista);
    // The squares' screen rectangle with inclusive edges, hence the −1, as the one Pintar maps
    // from the canvas.
    const QRect cuadros(QPoint(acotar(lente.VistaX(static_cast<int>(caja.x0))),
                               acotar(lente.VistaY(static_cast<int>(caja.y0)))),
                        QPoint(acotar(lente.VistaX(static_cast<int>(caja.x1 + 1))) - 1,
                               acotar(lente.VistaY(static_cast<int>(caja.y1 + 1))) - 1));
    // Where the painter puts the words in this view, and, should its clip round the view
    // apart, beside the squares on either side.
    const Sitios sitios = SitiosRotulo(Rotulo(paso), cuadros);
    const QRect sitio =
        SitioRotulo(sitios, vista, paso, m,
                    QPoint(static_cast<int>(lente.VistaX(0)), static_cast<int>(lente.VistaY(0))));
    // Each place is grown by a pixel and cut to the view. The right and left places are added
    // whole because Pintar judges the fit against its clip, which may differ from the view.
    for (const QRect& r : {sitio, sitios.En(vista), sitios.derecha, sitios.izquierda})
        region += r.adjusted(-1, -1, 1, 1) & vista;
    return region;
}

} // namespace trazalia
