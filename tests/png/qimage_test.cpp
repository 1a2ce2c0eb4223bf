// The driver's PNG files read back by an independent decoder, Qt's: the same pixels.

#include "script/ejecucion.h"
#include "script/png.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace trazalia::guion {
namespace {

namespace fs = std::filesystem;

// Writes the canvas with GuardarPng, where nullopt means success, and loads it with QImage, naming
// the format. The file is removed before any assertion can return, so a failure leaves nothing
// behind. The image is converted to Format_RGB32 so that every pixel is compared in a single
// packed form, whatever format the decoder produced.
void MismosPixeles(const Lienzo& lienzo, const char* nombre) {
    const fs::path ruta =
        fs::temp_directory_path() / (std::string("trazalia_qimage_") + nombre + ".png");
    ASSERT_EQ(GuardarPng(ruta, lienzo), std::nullopt);
    const QImage imagen(QString::fromStdString(ruta.string()), "PNG");
    fs::remove(ruta);
    ASSERT_FALSE(imagen.isNull()) << nombre;
    ASSERT_EQ(imagen.width(), lienzo.Ancho());
    ASSERT_EQ(imagen.height(), lienzo.Alto());
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < lienzo.Alto(); ++y)
        for (int x = 0; x < lienzo.Ancho(); ++x)
            ASSERT_EQ(rgb.pixel(x, y), lienzo.Pixel(x, y))
                << nombre << ": pixel (" << x << ", " << y << ")";
}

// An odd-sized canvas with a circle, a corner-to-corner line and a point. Each line must apply
// with an empty text result before the pixels are checked.
TEST(PngConQt, ADrawingReadsBackPixelForPixel) {
    Sesion sesion(641, 479);
    std::ostringstream nada;
    for (const char* linea : {"menu MNCircumferencia", "type 0,0", "type 200", "type 30,-40",
                              "type 17", "esc", "menu MNLinia", "type -320,-239", "type 320,239",
                              "esc", "menu MNPunto", "type 5,5", "esc"})
        ASSERT_EQ(sesion.Aplicar(*AnalizarLinea(linea).evento, nada), "") << linea;
    MismosPixeles(sesion.motor.Vista().lienzo, "dibujo");
}

// Edge shapes for the encoder: a single pixel, one row 257 wide, one column 300 tall, and random
// colours. The seed comes from the size, so each canvas repeats from run to run, and the mask
// keeps 24 bits of colour.
TEST(PngConQt, NoiseAndThinCanvasesReadBack) {
    struct Caso {
        const char* nombre;
        int ancho, alto;
    };
    for (const Caso& c : {Caso{"uno", 1, 1}, Caso{"fila", 257, 1}, Caso{"columna", 1, 300},
                          Caso{"ruido", 200, 150}}) {
        Lienzo lienzo;
        lienzo.Redimensionar(c.ancho, c.alto);
        std::mt19937 azar(static_cast<unsigned>(c.ancho * 31 + c.alto));
        for (int y = 0; y < c.alto; ++y)
            for (int x = 0; x < c.ancho; ++x)
                lienzo.PonerPixel(x, y, static_cast<std::int32_t>(azar() & 0xFFFFFFu));
        MismosPixeles(lienzo, c.nombre);
    }
}

} // namespace
} // namespace trazalia::guion
