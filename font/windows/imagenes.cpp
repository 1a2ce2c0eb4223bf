#include "windows/imagenes.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <array>
#include <cmath>
#include <string>

// The resources live in a static library: nothing would pull their registration in by itself.
static void RegistrarRecursos() {
    static const bool hecho = [] {
        Q_INIT_RESOURCE(recursos);
        return true;
    }();
    (void)hecho;
}

namespace trazalia::imagenes {

namespace {

QString Ruta(const char* nombre) {
    RegistrarRecursos();
    return QStringLiteral(":/imagenes/") + QLatin1String(nombre);
}

} // namespace

QIcon Programa() {
    QIcon icono;
    for (const char* nombre : {"trazalia16.png", "trazalia32.png", "trazalia48.png"})
        icono.addFile(Ruta(nombre));
    return icono;
}

QIcon Barra(int numero) {
    const std::string_view nombre = NombreImagen(numero);
    if (nombre.empty()) return {};
    return QIcon(Ruta(std::string(nombre).c_str()));
}

QIcon Traza() {
    // The colours of generar.sh: the dark blue tile, white pixels, the blue of the selection
    // for the current step, red for the ideal curve.
    const QColor fondo(0x1f, 0x3a, 0x5f), borde(0x0b, 0x16, 0x26), blanco(Qt::white);
    const QColor azul(0x4a, 0xa3, 0xff), rojo(0xe2, 0x3b, 0x3b);
    QPixmap imagen(32, 32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(borde, 1));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    // The pixels of an arc around (5, 27): the steps walked dimmed, the current one outlined,
    // the rest white, and the ideal arc through their centres.
    constexpr double Radio = 20, Lado = 5.5;
    constexpr int Pixeles = 6, Actual = 3;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < Pixeles; ++i) {
        const double angulo = (90.0 - 18.0 * i) * 3.14159265 / 180.0;
        const QRectF cuadro(5 + Radio * std::cos(angulo) - Lado / 2,
                            27 - Radio * std::sin(angulo) - Lado / 2, Lado, Lado);
        QColor color = i == Actual ? azul : blanco;
        if (i < Actual) color.setAlphaF(0.5);
        p.setPen(i == Actual ? QPen(blanco, 1) : Qt::NoPen);
        p.setBrush(color);
        p.drawRect(cuadro);
    }
    QPainterPath arco(QPointF(5, 27 - Radio));
    arco.arcTo(QRectF(5 - Radio, 27 - Radio, 2 * Radio, 2 * Radio), 90, -90);
    p.setPen(QPen(rojo, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arco);
    p.end();
    return QIcon(imagen);
}

QPixmap Presentacion() {
    return QPixmap(Ruta("presentacion.png"));
}

QPixmap Emblema() {
    return QPixmap(Ruta("emblema.png"));
}

} // namespace trazalia::imagenes
