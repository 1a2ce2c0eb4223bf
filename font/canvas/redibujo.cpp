#include "canvas/redibujo.h"

#include "canvas/hilos.h"
#include "canvas/recta.h"
#include "canvas/trazado.h"
#include "shapes/intento.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace trazalia {

namespace {

//! Below this many shapes, a canvas of this many pixels, or drawings that set fewer pixels than
//! this, a second thread (with its own buffer to clear and lay over) costs more than it saves.
constexpr std::int32_t FigurasParaHilos = 2000;
constexpr std::int64_t PixelesParaHilos = 256 * 256;
//! Above this many pixels (beyond a 4K screen) the spare buffers would cost too much memory.
constexpr std::int64_t PixelesMaximosParaHilos = 4096 * 4096;
constexpr double TrabajoParaHilos = 4e6;
constexpr int PartesMaximas = 4;
//! Shapes looked at to estimate the work of a drawing.
constexpr std::size_t MuestrasTrabajo = 2048;

//! The mark of a pixel that no shape of a part drew: every screen pixel has an opaque alpha byte,
//! so none is 0.
constexpr std::uint32_t SinPintar = 0;

void DibujarEjes(Banda& banda, int ancho, int alto, Origen origen) {
    const std::uint32_t pixel = Lienzo::PixelDeColor(ColorEjes);
    DibujarRecta(banda, origen.X(), 0, origen.X(), alto, pixel);
    DibujarRecta(banda, 0, origen.Y(), ancho, origen.Y(), pixel);
}

//! Shapes [desde, hasta) of the drawing, in list order.
void DibujarFiguras(Banda& banda, const figuras& dibujo, std::size_t desde, std::size_t hasta,
                    Origen origen, const Seleccionadas& seleccionadas) {
    const auto inicio = dibujo.begin() + static_cast<std::ptrdiff_t>(desde);
    const auto fin = dibujo.begin() + static_cast<std::ptrdiff_t>(hasta);
    for (auto f = inicio; f != fin; ++f)
        DibujarFigura(**f, banda, origen, ColorMostrado(**f, seleccionadas));
}

//! The band's rows from the start: background, axes, then shapes [0, hasta) in list order.
void PintarBanda(Banda& banda, const figuras& dibujo, std::size_t hasta, int ancho, int alto,
                 Origen origen, const Seleccionadas& seleccionadas) {
    banda.Limpiar(Lienzo::PixelFondo);
    DibujarEjes(banda, ancho, alto, origen);
    DibujarFiguras(banda, dibujo, 0, hasta, origen, seleccionadas);
}

Origen CalcularOrigen(const Lienzo& lienzo) {
    return Origen::DeLienzo(lienzo.Ancho(), lienzo.Alto());
}

//! The pixels of the part of a segment inside the canvas, about: the segment is cut to the
//! canvas (Liang-Barsky) and measured along its longer axis.
double LargoVisible(double x1, double y1, double x2, double y2, int ancho, int alto) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const auto cortar = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!cortar(-dx, x1) || !cortar(dx, ancho - x1) || !cortar(-dy, y1) || !cortar(dy, alto - y1))
        return 0;
    return (t1 - t0) * std::max(std::abs(dx), std::abs(dy)) + 1;
}

//! About how many pixels the drawing sets on the canvas, from an even sample of its shapes:
//! shapes far outside cost next to nothing, long lines and large circles the most.
double TrabajoEstimado(const figuras& dibujo, int ancho, int alto, Origen origen) {
    const auto cantidad = static_cast<std::size_t>(dibujo.Count());
    const std::size_t muestras = std::min(cantidad, MuestrasTrabajo);
    const double techo = 2.0 * (ancho + alto);
    double pixeles = 0;
    for (std::size_t k = 0; k < muestras; ++k) {
        // Spread over the list with a fractional step, so that a drawing that repeats its kinds
        // in a short cycle is not sampled on one kind only.
        const std::size_t i = k * cantidad / muestras;
        const Figura& f = *dibujo.Item(static_cast<std::int32_t>(i + 1));
        const double x1 = origen.LienzoX(f.FiguraPosXi), y1 = origen.LienzoY(f.FiguraPosYi);
        const auto fuera = [&](double xa, double ya, double xb, double yb) {
            return std::max(xa, xb) < 0 || std::min(xa, xb) >= ancho || std::max(ya, yb) < 0 ||
                   std::min(ya, yb) >= alto;
        };
        switch (f.Tipo()) {
        case TipoFigura::Punto:
            if (!fuera(x1 - 1, y1 - 1, x1 + 1, y1 + 1)) pixeles += 5;
            break;
        case TipoFigura::Linia:
            pixeles += LargoVisible(x1, y1, origen.LienzoX(f.FiguraPosXf),
                                    origen.LienzoY(f.FiguraPosYf), ancho, alto);
            break;
        case TipoFigura::Circulo: {
            const double r = std::abs(f.FiguraRadio);
            if (!fuera(x1 - r, y1 - r, x1 + r, y1 + r)) pixeles += std::min(5.66 * r + 4, techo);
            break;
        }
        case TipoFigura::Otro:
            break;
        }
    }
    return muestras == 0 ? 0 : pixeles * static_cast<double>(cantidad) / muestras;
}

} // namespace

void LimpiarLienzo(Lienzo& lienzo, const Origen& origen) {
    lienzo.Limpiar();
    Banda banda = lienzo.Entera();
    DibujarEjes(banda, lienzo.Ancho(), lienzo.Alto(), origen);
}

int PartesRedibujo(const Lienzo& lienzo, const figuras& dibujo) {
    const auto pixeles = static_cast<std::int64_t>(lienzo.Ancho()) * lienzo.Alto();
    if (dibujo.Count() < FigurasParaHilos || pixeles < PixelesParaHilos ||
        pixeles > PixelesMaximosParaHilos)
        return 1;
    const Origen origen = CalcularOrigen(lienzo);
    if (TrabajoEstimado(dibujo, lienzo.Ancho(), lienzo.Alto(), origen) < TrabajoParaHilos) return 1;
    const int nucleos = Nucleos();
    return std::clamp(nucleos, 1, PartesMaximas);
}

Origen RedibujarEnPartes(Lienzo& lienzo, const figuras& dibujo, int partes,
                         const Seleccionadas& seleccionadas) {
    const Origen origen = CalcularOrigen(lienzo);
    const auto cantidad = static_cast<std::size_t>(dibujo.Count());
    const std::size_t pixeles = lienzo.Pixeles().size();
    partes = std::clamp(partes, 1, PartesMaximas);
    if (static_cast<std::int64_t>(pixeles) > PixelesMaximosParaHilos) partes = 1;

    // The canvas itself takes the background, the axes and the first run of shapes. Each later
    // run is drawn on a spare buffer of its own that starts unpainted; laid over the canvas in
    // order wherever they painted, the runs give exactly the picture of one pass in list order.
    std::vector<std::uint32_t*> capas;
    if (partes > 1 && pixeles > 0 && cantidad >= static_cast<std::size_t>(partes)) {
        const bool reservadas = Intentar<std::bad_alloc>([&] {
            capas.push_back(lienzo.Entera().Direccion(0, 0));
            for (int p = 1; p < partes; ++p)
                capas.push_back(lienzo.Borrador(p - 1).data());
        });
        if (!reservadas) capas.clear(); // no room for the spare buffers: one pass does the same
    }
    const int ancho = lienzo.Ancho(), alto = lienzo.Alto();
    if (capas.size() < 2) {
        Banda banda = lienzo.Entera();
        PintarBanda(banda, dibujo, cantidad, ancho, alto, origen, seleccionadas);
        return origen;
    }
    EnHilos(partes, [&](int p) {
        Banda banda(capas[static_cast<std::size_t>(p)], ancho, 0, alto);
        if (p == 0) {
            PintarBanda(banda, dibujo, cantidad / partes, ancho, alto, origen, seleccionadas);
            return;
        }
        banda.Limpiar(SinPintar);
        DibujarFiguras(banda, dibujo, cantidad * p / partes, cantidad * (p + 1) / partes, origen,
                       seleccionadas);
    });
    EnHilos(partes, [&](int p) {
        const std::size_t desde = pixeles * p / partes, hasta = pixeles * (p + 1) / partes;
        std::uint32_t* const destino = capas[0];
        for (std::size_t c = 1; c < capas.size(); ++c) {
            const std::uint32_t* const capa = capas[c];
            for (std::size_t i = desde; i < hasta; ++i) {
                const std::uint32_t pixel = capa[i];
                destino[i] = pixel != SinPintar ? pixel : destino[i];
            }
        }
    });
    return origen;
}

Origen Redibujar(Lienzo& lienzo, const figuras& dibujo, const Seleccionadas& seleccionadas) {
    return RedibujarEnPartes(lienzo, dibujo, PartesRedibujo(lienzo, dibujo), seleccionadas);
}

void FilasCambiadas::Anadir(const Figura& figura, const Origen& origen) {
    const std::int64_t y1 = origen.PixelY(figura.FiguraPosYi);
    std::int64_t arriba = y1, abajo = y1;
    switch (figura.Tipo()) {
    case TipoFigura::Punto:
        arriba = y1 - 1;
        abajo = y1 + 1;
        break;
    case TipoFigura::Linia: {
        const std::int64_t y2 = origen.PixelY(figura.FiguraPosYf);
        arriba = std::min(y1, y2);
        abajo = std::max(y1, y2);
        break;
    }
    case TipoFigura::Circulo: {
        // A negative radius sets its four end pixels at the same distance.
        const std::int64_t r = std::abs(static_cast<std::int64_t>(figura.FiguraRadio));
        arriba = y1 - r;
        abajo = y1 + r;
        break;
    }
    case TipoFigura::Otro:
        return;
    }
    desde_ = std::min(desde_, arriba);
    hasta_ = std::max(hasta_, abajo);
}

void RedibujarFilasEnPartes(Lienzo& lienzo, const figuras& dibujo, const Origen& origen,
                            const FilasCambiadas& filas, int partes,
                            const Seleccionadas& seleccionadas) {
    if (filas.Vacias()) return;
    const int alto = lienzo.Alto(), ancho = lienzo.Ancho();
    const auto desde = static_cast<int>(std::clamp<std::int64_t>(filas.Desde(), 0, alto));
    const auto hasta = static_cast<int>(std::clamp<std::int64_t>(filas.Hasta() + 1, desde, alto));
    const auto cantidad = static_cast<std::size_t>(dibujo.Count());
    partes = std::clamp(partes, 1, PartesMaximas);
    // Each thread takes some of the rows and walks the whole list over them: the pixels are
    // those of one pass, with no buffer to lay over.
    EnHilos(partes, [&](int p) {
        Banda banda = lienzo.Filas(desde + (hasta - desde) * p / partes,
                                   desde + (hasta - desde) * (p + 1) / partes);
        PintarBanda(banda, dibujo, cantidad, ancho, alto, origen, seleccionadas);
    });
}

void RedibujarFilas(Lienzo& lienzo, const figuras& dibujo, const Origen& origen,
                    const FilasCambiadas& filas, const Seleccionadas& seleccionadas) {
    const bool muchas = filas.Visibles(lienzo.Alto()) * lienzo.Ancho() >= PixelesParaHilos;
    RedibujarFilasEnPartes(lienzo, dibujo, origen, filas,
                           muchas ? PartesRedibujo(lienzo, dibujo) : 1, seleccionadas);
}

std::string TextoPosicion(double x, double y, const Origen& origen) {
    return "( " + TextoNumero(origen.PuntoX(x)) + " , " + TextoNumero(origen.PuntoY(y)) + " )";
}

} // namespace trazalia
