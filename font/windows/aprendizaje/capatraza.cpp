#include "windows/aprendizaje/capatraza.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace trazalia {

namespace {

//! Transparency of the squares: the current step's stand out, the earlier ones only tint.
constexpr int AlfaActual = 200;
constexpr int AlfaAnterior = 80;
//! Screen pixels around a square that its outline may touch.
constexpr int Margen = 2;
//! Up to this many squares a repaint takes each one alone.
constexpr std::size_t CuadrosSueltos = 256;

//! The eight copies in the order a circle's step sets them: (+u, +v), (+u, −v), (−u, +v),
//! (−u, −v), (+v, +u), (+v, −u), (−v, +u), (−v, −u).
constexpr std::array<QRgb, 8> ColoresOctante = {
    qRgb(230, 60, 60),  qRgb(240, 150, 30), qRgb(220, 210, 40), qRgb(70, 190, 70),
    qRgb(40, 200, 210), qRgb(60, 110, 240), qRgb(150, 80, 230), qRgb(230, 70, 200),
};
constexpr QRgb ColorUnico = qRgb(255, 140, 0);
constexpr QRgb ColorDeEjes = qRgb(160, 160, 160);
constexpr QRgb ColorCurva = qRgb(0, 230, 255);

//! Above this radius on the screen, in screen pixels, a whole ellipse costs the painter far more
//! than the few arcs that the view shows.
constexpr double RadioElipse = 4096;

//! The ideal circle. A large one is drawn only where it crosses the view, as short polylines
//! through points a canvas pixel apart.
void PintarCircunferencia(QPainter& pintor, QPointF centro, double r,
                          const Lente::Rectangulo& visibles, int aumento) {
    if (r * aumento <= RadioElipse) {
        pintor.drawEllipse(centro, r, r);
        return;
    }
    const QRectF vista(visibles.x0 - 2, visibles.y0 - 2, visibles.x1 - visibles.x0 + 4,
                       visibles.y1 - visibles.y0 + 4);
    // Nothing to draw when the whole view lies inside the circle or the circle misses it.
    const double dx = std::max({vista.left() - centro.x(), 0.0, centro.x() - vista.right()});
    const double dy = std::max({vista.top() - centro.y(), 0.0, centro.y() - vista.bottom()});
    const double lejosX =
        std::max(std::abs(vista.left() - centro.x()), std::abs(vista.right() - centro.x()));
    const double lejosY =
        std::max(std::abs(vista.top() - centro.y()), std::abs(vista.bottom() - centro.y()));
    if (std::hypot(dx, dy) > r || std::hypot(lejosX, lejosY) < r) return;
    constexpr double Pi = 3.14159265358979;
    const double paso = 1.0 / r; // a canvas pixel along the circle
    // A view that leaves the centre out sees the circle only within the angle its corners span.
    double desde = 0, hasta = 2 * Pi;
    if (!vista.contains(centro)) {
        const QPointF esquinas[] = {vista.topLeft(), vista.topRight(), vista.bottomLeft(),
                                    vista.bottomRight()};
        const double base = std::atan2(esquinas[0].y() - centro.y(), esquinas[0].x() - centro.x());
        desde = hasta = 0;
        for (const QPointF& e : esquinas) {
            double a = std::atan2(e.y() - centro.y(), e.x() - centro.x()) - base;
            a = std::remainder(a, 2 * Pi);
            desde = std::min(desde, a);
            hasta = std::max(hasta, a);
        }
        desde += base;
        hasta += base;
    }
    QPolygonF tramo;
    const auto cerrar = [&] {
        if (tramo.size() > 1) pintor.drawPolyline(tramo);
        tramo.clear();
    };
    const auto pasos = static_cast<long>(std::ceil((hasta - desde) / paso));
    for (long i = 0; i <= pasos; ++i) {
        const double a = std::min(desde + static_cast<double>(i) * paso, hasta);
        const QPointF p(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (vista.contains(p))
            tramo << p;
        else
            cerrar();
    }
    cerrar();
}

} // namespace

void CapaTraza::Mostrar(std::shared_ptr<const Traza> traza, std::size_t paso) {
    traza_ = std::move(traza);
    paso_ = paso;
}

QColor CapaTraza::Color(const Traza& traza, std::size_t paso, std::size_t k) {
    if (traza.tipo != TipoFigura::Circulo) return QColor(ColorUnico);
    if (paso == 0) return QColor(ColorDeEjes);
    return QColor(ColoresOctante[k % ColoresOctante.size()]);
}

void CapaTraza::Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) {
    if (!traza_ || traza_->pasos.empty()) return;
    const Traza& t = *traza_;
    const std::size_t actual = std::min(paso_, t.pasos.size() - 1);
    // Only the squares that this paint can show: the view, and within it what needs repainting.
    QRect zona(visibles.x0, visibles.y0, visibles.x1 - visibles.x0, visibles.y1 - visibles.y0);
    if (pintor.hasClipping())
        zona &= pintor.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (zona.isEmpty() && !curva_) return;
    const auto pintarPaso = [&](std::size_t paso, int alfa) {
        const auto pixeles = t.PixelesDe(paso);
        for (std::size_t k = 0; k < pixeles.size(); ++k) {
            const PixelTraza& p = pixeles[k];
            if (!p.dentro || !zona.contains(p.x, p.y)) continue;
            QColor color = Color(t, paso, k);
            color.setAlpha(alfa);
            pintor.fillRect(QRectF(p.x, p.y, 1, 1), color);
        }
    };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t paso = 0; paso < actual; ++paso)
        pintarPaso(paso, AlfaAnterior);
    pintarPaso(actual, AlfaActual);
    // Magnified, each square of the current step also gets an outline, so that it shows on
    // pixels of its own colour.
    if (aumento >= 4) {
        QPen pluma(QColor(255, 255, 255));
        pluma.setWidth(2);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.setBrush(Qt::NoBrush);
        const double borde = 1.0 / aumento;
        for (const PixelTraza& p : t.PixelesDe(actual))
            if (p.dentro && zona.contains(p.x, p.y))
                pintor.drawRect(QRectF(p.x + borde, p.y + borde, 1 - 2 * borde, 1 - 2 * borde));
    }
    if (curva_) PintarCurva(pintor, t, visibles, aumento);
    pintor.restore();
}

void CapaTraza::PintarCurva(QPainter& pintor, const Traza& t, const Lente::Rectangulo& visibles,
                            int aumento) {
    pintor.save();
    QPen pluma{QColor(ColorCurva)};
    pluma.setWidthF(1.5);
    pluma.setCosmetic(true);
    pintor.setPen(pluma);
    pintor.setBrush(Qt::NoBrush);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    // Pixel (x, y) is the unit square at (x, y): the ideal shape runs through the centres.
    const QPointF inicio(static_cast<double>(t.x1) + 0.5, static_cast<double>(t.y1) + 0.5);
    if (t.tipo == TipoFigura::Circulo && t.radio != 0)
        PintarCircunferencia(pintor, inicio, std::abs(static_cast<double>(t.radio)), visibles,
                             aumento);
    else if (t.tipo == TipoFigura::Linia)
        pintor.drawLine(inicio,
                        QPointF(static_cast<double>(t.x2) + 0.5, static_cast<double>(t.y2) + 0.5));
    pintor.restore();
}

QRegion CapaTraza::Region(const Lente& lente, std::size_t desde, std::size_t hasta) const {
    if (!traza_ || traza_->pasos.empty()) return {};
    if (desde > hasta) std::swap(desde, hasta);
    hasta = std::min(hasta, traza_->pasos.size() - 1);
    const int m = lente.Aumento();
    const QRect vista(0, 0, lente.AnchoVista(), lente.AltoVista());
    std::vector<QRect> cuadros;
    QRect caja;
    for (std::size_t paso = desde; paso <= hasta; ++paso)
        for (const PixelTraza& p : traza_->PixelesDe(paso)) {
            if (!p.dentro) continue;
            const QRect cuadro = QRect(static_cast<int>(lente.VistaX(p.x)) - Margen,
                                       static_cast<int>(lente.VistaY(p.y)) - Margen, m + 2 * Margen,
                                       m + 2 * Margen) &
                                 vista;
            if (cuadro.isEmpty()) continue;
            caja |= cuadro;
            if (cuadros.size() <= CuadrosSueltos) cuadros.push_back(cuadro);
        }
    // A jump across many steps repaints the rectangle around their squares: a region of
    // thousands of squares would cost more to build than the screen pixels it spares.
    if (cuadros.size() > CuadrosSueltos) return caja;
    QRegion region;
    for (const QRect& cuadro : cuadros)
        region += cuadro;
    return region;
}

} // namespace trazalia
