/*
 * Writes the canvas for --png and turns any failure into words: an empty canvas is refused before
 * writing, and a nonzero code from EscribirImagen becomes the system's message.
 */
#include "script/png.h"

#include "commands/imagen.h"
#include "files/motivos.h"

namespace trazalia::guion {

std::optional<std::string> GuardarPng(const std::string& ruta, const Lienzo& lienzo) {
    if (lienzo.Ancho() < 1 || lienzo.Alto() < 1)
        return "the canvas is " + std::to_string(lienzo.Ancho()) + " x " +
               std::to_string(lienzo.Alto()) + " pixels; a PNG needs at least 1 x 1";
    if (const int error = EscribirImagen(ruta, lienzo))
        return "cannot write " + ruta + ": " + MensajeSistema(error);
    return std::nullopt;
}

} // namespace trazalia::guion
