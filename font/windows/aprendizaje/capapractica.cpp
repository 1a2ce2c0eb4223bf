#include "windows/aprendizaje/capapractica.h"

#include "canvas/redibujo.h"
#include "commands/motor.h"
#include "windows/aprendizaje/capatraza.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <limits>

namespace trazalia {

namespace {

constexpr QRgb ColorUltimo = qRgb(80, 220, 120);

//! The part of the view this paint must fill: the pixels shown, and of them what needs repainting.
QRect Zona(const QPainter& pintor, const Lente::Rectangulo& visibles) {
    QRect zona(visibles.x0, visibles.y0, visibles.x1 - visibles.x0, visibles.y1 - visibles.y0);
    if (pintor.hasClipping())
        zona &= pintor.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    return zona;
}

} // namespace

void CapaPractica::Actualizar(const Motor& motor) {
    const Practica* practica = motor.UltimaPractica();
    const std::int32_t n = practica ? practica->NumeroFigura() : 0;
    if (!motor.Practicando() || n < 1 || n > motor.ListaFiguras.Count()) {
        clave_.reset();
        traza_ = {};
        tapados_.clear();
        ultimo_.clear();
        mostrados_ = 0;
        return;
    }
    const Figura& figura = *motor.ListaFiguras.Item(n);
    Clave clave{practica, figura, motor.OrigenMundo()};
    if (clave_ != clave) {
        clave_ = std::move(clave);
        Tapar(motor, n);
    }
    mostrados_ = std::min(practica->PasosMostrados(), traza_.pasos.size());
    ultimo_.clear();
    if (mostrados_ > 0)
        for (const PixelTraza& p : traza_.PixelesDe(mostrados_ - 1))
            if (p.dentro) ultimo_.push_back(p);
}

void CapaPractica::Tapar(const Motor& motor, std::int32_t n) {
    const Lienzo& lienzo = motor.Vista().lienzo;
    const Figura& figura = *motor.ListaFiguras.Item(n);
    const Origen& origen = motor.OrigenMundo();
    // The practice's own trace while the origin is the one it began at: the shape is traced once.
    const Practica& practica = *motor.UltimaPractica();
    traza_ = practica.OrigenTrazado() == origen ? practica.Trazado() : Trazar(figura, origen);
    tapados_.clear();
    // The shape's rows as the drawing without it paints them.
    figuras sin;
    sin.Reservar(static_cast<std::size_t>(motor.ListaFiguras.Count()));
    for (std::int32_t i = 1; i <= motor.ListaFiguras.Count(); ++i)
        if (i != n) sin.Add(motor.ListaFiguras.Item(i));
    FilasCambiadas filas;
    filas.Anadir(figura, origen);
    Lienzo debajo;
    debajo.Redimensionar(lienzo.Ancho(), lienzo.Alto());
    RedibujarFilas(debajo, sin, origen, filas, motor.SeleccionLienzo());
    // Each canvas pixel once, at the first step that sets it; a pixel that a later shape paints
    // over, or where the shape's colour is what lies under it anyway, needs no cover.
    std::vector<std::size_t> primero(lienzo.Pixeles().size(),
                                     std::numeric_limits<std::size_t>::max());
    for (std::size_t paso = 0; paso < traza_.pasos.size(); ++paso) {
        for (const PixelTraza& p : traza_.PixelesDe(paso)) {
            if (!p.dentro) continue;
            const auto i =
                static_cast<std::size_t>(p.y) * static_cast<std::size_t>(lienzo.Ancho()) +
                static_cast<std::size_t>(p.x);
            if (primero[i] <= paso) continue;
            primero[i] = paso;
            if (lienzo.Pixel(p.x, p.y) != debajo.Pixel(p.x, p.y))
                tapados_.push_back({p.x, p.y, debajo.Pixel(p.x, p.y), paso});
        }
    }
}

void CapaPractica::CapaTapa::Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int) {
    const CapaPractica& c = practica_;
    if (c.tapados_.empty()) return;
    const QRect zona = Zona(pintor, visibles);
    if (zona.isEmpty()) return;
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    for (const Tapado& t : c.tapados_)
        if (t.paso >= c.mostrados_ && zona.contains(t.x, t.y))
            pintor.fillRect(QRectF(t.x, t.y, 1, 1), QColor::fromRgb(t.debajo));
    pintor.restore();
}

void CapaPractica::Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) {
    if (!clave_) return;
    // Magnified, the step just given is outlined, so that the learner sees where it landed.
    if (aumento >= 4 && !ultimo_.empty()) {
        const QRect zona = Zona(pintor, visibles);
        pintor.save();
        pintor.setRenderHint(QPainter::Antialiasing, false);
        QPen pluma{QColor(ColorUltimo)};
        pluma.setWidth(2);
        pluma.setCosmetic(true);
        pintor.setPen(pluma);
        pintor.setBrush(Qt::NoBrush);
        const double borde = 1.0 / aumento;
        for (const PixelTraza& p : ultimo_)
            if (zona.contains(p.x, p.y))
                pintor.drawRect(QRectF(p.x + borde, p.y + borde, 1 - 2 * borde, 1 - 2 * borde));
        pintor.restore();
    }
    if (curva_) CapaTraza::PintarCurva(pintor, traza_, visibles, aumento);
}

} // namespace trazalia
