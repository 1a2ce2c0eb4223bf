#include "canvas/vista.h"

#include "shapes/numeros.h"

namespace trazalia {

void LimpiarLienzo(Lienzo& lienzo, std::int16_t oX, std::int16_t oY) {
    lienzo.Limpiar();
    lienzo.Linea(oX, 0, oX, lienzo.Alto(), ColorEjes);
    lienzo.Linea(0, oY, lienzo.Ancho(), oY, ColorEjes);
}

void Redibujar(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY) {
    // The canvas side is at most Lienzo::LadoMaximo, so half of it always fits.
    oX = static_cast<std::int16_t>(RedondearPar(lienzo.Ancho() / 2.0));
    oY = static_cast<std::int16_t>(RedondearPar(lienzo.Alto() / 2.0));
    LimpiarLienzo(lienzo, oX, oY);
    for (const FiguraPtr& figura : dibujo) figura->Draw(lienzo, oX, oY);
}

std::string TextoPosicion(double x, double y, int ancho, int alto) {
    const double X = RedondearPar(x - ancho / 2.0);
    const double Y = RedondearPar(alto / 2.0 - y);
    return "( " + TextoNumero(X) + " , " + TextoNumero(Y) + " )";
}

} // namespace trazalia
