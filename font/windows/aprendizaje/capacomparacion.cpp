#include "windows/aprendizaje/capacomparacion.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace trazalia {

namespace {

constexpr QRgb ColorOtro = qRgb(150, 60, 255);
constexpr QRgb ColorSoloOtro = qRgb(255, 40, 40);
//! Between the dashes of the red outline: red alone vanishes on the red axes.
constexpr QRgb ColorSoloOtroEntre = qRgb(255, 220, 0);
//! The dashes of that outline, in screen pixels: red, then as long in yellow.
constexpr qreal TrazoSoloOtro = 2;
constexpr QRgb ColorSoloPropio = qRgb(30, 140, 255);
constexpr QRgb ColorPasoOtro = qRgb(255, 255, 255);
//! The most and the least of the other colour: a pixel at full intensity, one at none.
constexpr int AlfaPleno = 210;
constexpr int AlfaMinimo = 30;
//! Screen pixels around a square that its outline may touch.
constexpr int Margen = 3;

} // namespace

void CapaComparacion::Mostrar(std::shared_ptr<const DatosComparacion> datos,
                              trazalia::Origen origen, std::size_t paso) {
    origen_ = origen;
    paso_ = paso;
    if (datos == datos_) return;
    datos_ = std::move(datos);
    desde_.clear();
    porFilas_.clear();
    if (!datos_ || datos_->otro.pixeles.empty()) return;
    // One counting pass over the rows, as the comparison orders its sets.
    const auto& pixeles = datos_->otro.pixeles;
    const auto [menor, mayor] = std::minmax_element(
        pixeles.begin(), pixeles.end(),
        [](const PixelAlgoritmo& a, const PixelAlgoritmo& b) { return a.y < b.y; });
    y0_ = menor->y;
    const auto filas = static_cast<std::size_t>(std::int64_t{mayor->y} - y0_ + 1);
    desde_.assign(filas + 1, 0);
    for (const PixelAlgoritmo& p : pixeles)
        ++desde_[static_cast<std::size_t>(p.y - y0_) + 1];
    for (std::size_t f = 0; f < filas; ++f)
        desde_[f + 1] += desde_[f];
    porFilas_.resize(pixeles.size());
    std::vector<std::uint32_t> libre(desde_.begin(), desde_.end() - 1);
    for (std::size_t i = 0; i < pixeles.size(); ++i)
        porFilas_[libre[static_cast<std::size_t>(pixeles[i].y - y0_)]++] =
            static_cast<std::uint32_t>(i);
}

template <class F>
void CapaComparacion::CadaPixel(std::int64_t yMenor, std::int64_t yMayor, F&& f) const {
    const auto filas = static_cast<std::int64_t>(desde_.size()) - 1;
    const std::int64_t desde = std::max<std::int64_t>(yMenor - y0_, 0);
    const std::int64_t hasta = std::min<std::int64_t>(yMayor - y0_, filas - 1);
    for (std::int64_t fila = desde; fila <= hasta; ++fila)
        for (std::uint32_t k = desde_[static_cast<std::size_t>(fila)];
             k < desde_[static_cast<std::size_t>(fila) + 1]; ++k)
            f(datos_->otro.pixeles[porFilas_[k]]);
}

void CapaComparacion::Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) {
    if (!datos_ || !datos_->ficha) return;
    QRect zona(visibles.x0, visibles.y0, visibles.x1 - visibles.x0, visibles.y1 - visibles.y0);
    if (pintor.hasClipping())
        zona &= pintor.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (zona.isEmpty()) return;
    const auto lienzo = [&](std::int64_t x, std::int64_t y) {
        return QPoint(static_cast<int>(std::clamp<std::int64_t>(origen_.PixelX(x), -1, 1 << 30)),
                      static_cast<int>(std::clamp<std::int64_t>(origen_.PixelY(y), -1, 1 << 30)));
    };
    const bool ampliado = aumento >= 4;
    // Magnified, the other's pixel is a smaller square inside the program's, so both show.
    const double dentro = ampliado ? 0.22 : 0.0;

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    const auto& otro = datos_->otro;
    // Canvas rows top to bottom are world rows from origin row − top down to origin row − bottom.
    const std::int64_t yMayor = origen_.MundoPixelY(zona.top()),
                       yMenor = origen_.MundoPixelY(zona.bottom());
    CadaPixel(yMenor, yMayor, [&](const PixelAlgoritmo& p) {
        const QPoint c = lienzo(p.x, p.y);
        if (!zona.contains(c)) return;
        QColor color(ColorOtro);
        color.setAlpha(AlfaMinimo +
                       static_cast<int>(std::lround((AlfaPleno - AlfaMinimo) * p.intensidad)));
        pintor.fillRect(QRectF(c.x() + dentro, c.y() + dentro, 1 - 2 * dentro, 1 - 2 * dentro),
                        color);
    });
    // Where the two differ: outlined when magnified, coloured whole when not. A second colour
    // fills the gaps of a dashed outline.
    const auto marcar = [&](const std::vector<PixelMundo>& pixeles, QRgb rgb,
                            std::optional<QRgb> entre) {
        QPen pluma{QColor(rgb)};
        pluma.setWidth(2);
        pluma.setCosmetic(true);
        QPen fondo = pluma;
        if (entre) {
            fondo.setColor(QColor(*entre));
            pluma.setDashPattern({TrazoSoloOtro, TrazoSoloOtro});
        }
        pintor.setBrush(ampliado ? QBrush(Qt::NoBrush) : QBrush(QColor(rgb)));
        const double borde = ampliado ? 1.0 / aumento : 0.0;
        // The sets come top row first: only the rows shown are visited.
        const auto primero =
            std::lower_bound(pixeles.begin(), pixeles.end(), yMayor,
                             [](const PixelMundo& p, std::int64_t y) { return p.y > y; });
        for (auto p = primero; p != pixeles.end() && p->y >= yMenor; ++p) {
            const QPoint c = lienzo(p->x, p->y);
            if (!zona.contains(c)) continue;
            const QRectF cuadro(c.x() + borde, c.y() + borde, 1 - 2 * borde, 1 - 2 * borde);
            if (ampliado && entre) {
                pintor.setPen(fondo);
                pintor.drawRect(cuadro);
            }
            pintor.setPen(ampliado ? pluma : Qt::NoPen);
            pintor.drawRect(cuadro);
        }
    };
    marcar(datos_->comparacion.soloPropios, ColorSoloPropio, std::nullopt);
    // The pixels only the other lights often sit on the axes, which are red too.
    marcar(datos_->comparacion.soloOtros, ColorSoloOtro, ColorSoloOtroEntre);
    // The other walk's current step.
    if (ampliado && paso_ < otro.pasos.size()) {
        QPen pluma{QColor(ColorPasoOtro)};
        pluma.setWidth(1);
        pluma.setStyle(Qt::DotLine);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.setBrush(Qt::NoBrush);
        for (const PixelAlgoritmo& p : otro.PixelesDe(paso_)) {
            const QPoint c = lienzo(p.x, p.y);
            if (zona.contains(c))
                pintor.drawRect(
                    QRectF(c.x() + dentro, c.y() + dentro, 1 - 2 * dentro, 1 - 2 * dentro));
        }
    }
    pintor.restore();
}

QRegion CapaComparacion::Region(const Lente& lente, std::size_t paso) const {
    QRegion region;
    if (!datos_ || paso >= datos_->otro.pasos.size()) return region;
    const int m = lente.Aumento();
    const QRect vista(0, 0, lente.AnchoVista(), lente.AltoVista());
    for (const PixelAlgoritmo& p : datos_->otro.PixelesDe(paso)) {
        const std::int64_t x = origen_.PixelX(p.x), y = origen_.PixelY(p.y);
        if (x < 0 || y < 0 || x >= lente.AnchoLienzo() || y >= lente.AltoLienzo()) continue;
        const QRect cuadro(static_cast<int>(lente.VistaX(static_cast<int>(x))) - Margen,
                           static_cast<int>(lente.VistaY(static_cast<int>(y))) - Margen,
                           m + 2 * Margen, m + 2 * Margen);
        if (cuadro.intersects(vista)) region += cuadro & vista;
    }
    return region;
}

} // namespace trazalia
