/*
 * Writes the canvas pixels as a PNG through ReemplazarCon; a canvas with no width or height
 * returns EINVAL before any file is touched.
 */
#include "commands/imagen.h"

#include "canvas/png.h"
#include "files/reemplazo.h"

#include <cerrno>

namespace trazalia {

int EscribirImagen(const std::string& ruta, const Lienzo& lienzo) {
    if (lienzo.Ancho() < 1 || lienzo.Alto() < 1) return EINVAL;
    return ReemplazarCon(ruta, [&lienzo](std::ostream& salida) {
        return EscribirPng(salida, lienzo.Ancho(), lienzo.Alto(), lienzo.Pixeles());
    });
}

} // namespace trazalia
