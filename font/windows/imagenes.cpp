#include "windows/imagenes.h"

#include <QString>

#include <array>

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
    static constexpr std::array<const char*, ImagenesBarra> Nombres = {
        "punto.png",      "linia.png",   "circulo.png",  "eliminar.png", "modificar.png",
        "traslacion.png", "escalar.png", "simetria.png", "rotar.png",    "anular.png",
        "deshacer.png",   "rehacer.png",
    };
    if (numero < 1 || numero > ImagenesBarra) return {};
    return QIcon(Ruta(Nombres[static_cast<std::size_t>(numero - 1)]));
}

QPixmap Presentacion() {
    return QPixmap(Ruta("presentacion.png"));
}

QPixmap Emblema() {
    return QPixmap(Ruta("emblema.png"));
}

} // namespace trazalia::imagenes
