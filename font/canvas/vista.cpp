#include "canvas/vista.h"

#include "canvas/trazado.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace trazalia {

namespace {

//! Below this many shapes, or this many pixels, a second thread costs more than it saves.
constexpr std::int32_t FigurasParaHilos = 2000;
constexpr std::int64_t PixelesParaHilos = 256 * 256;
constexpr int PartesMaximas = 4;

//! The mark of a pixel that no shape of a part drew: every screen pixel has an opaque alpha byte,
//! so none is 0.
constexpr std::uint32_t SinPintar = 0;

void DibujarEjes(Banda& banda, int ancho, int alto, int oX, int oY) {
    const std::uint32_t pixel = Lienzo::PixelDeColor(ColorEjes);
    banda.Linea(oX, 0, oX, alto, pixel);
    banda.Linea(0, oY, ancho, oY, pixel);
}

//! Shapes [desde, hasta) of the drawing, in list order.
void DibujarFiguras(Banda& banda, const figuras& dibujo, std::size_t desde, std::size_t hasta,
                    int oX, int oY) {
    const auto inicio = dibujo.begin() + static_cast<std::ptrdiff_t>(desde);
    const auto fin = dibujo.begin() + static_cast<std::ptrdiff_t>(hasta);
    for (auto f = inicio; f != fin; ++f)
        DibujarFigura(**f, banda, oX, oY);
}

void CalcularOrigen(const Lienzo& lienzo, std::int16_t& oX, std::int16_t& oY) {
    // The canvas side is at most Lienzo::LadoMaximo, so half of it always fits.
    oX = static_cast<std::int16_t>(RedondearPar(lienzo.Ancho() / 2.0));
    oY = static_cast<std::int16_t>(RedondearPar(lienzo.Alto() / 2.0));
}

//! Runs tarea(0) .. tarea(n - 1), tarea(0) on this thread and the others on threads of their own;
//! a task whose thread cannot start runs here after tarea(0). Returns when all have ended.
void EnHilos(int n, const std::function<void(int)>& tarea) {
    std::vector<std::thread> hilos;
    std::vector<int> aqui;
    hilos.reserve(static_cast<std::size_t>(n));
    aqui.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i < n; ++i) {
        try {
            hilos.emplace_back(tarea, i);
        } catch (const std::system_error&) {
            aqui.push_back(i);
        }
    }
    tarea(0);
    for (const int i : aqui)
        tarea(i);
    for (std::thread& hilo : hilos)
        hilo.join();
}

} // namespace

void LimpiarLienzo(Lienzo& lienzo, std::int16_t oX, std::int16_t oY) {
    lienzo.Limpiar();
    Banda banda = lienzo.Entera();
    DibujarEjes(banda, lienzo.Ancho(), lienzo.Alto(), oX, oY);
}

int PartesRedibujo(const Lienzo& lienzo, const figuras& dibujo) {
    const auto pixeles = static_cast<std::int64_t>(lienzo.Ancho()) * lienzo.Alto();
    if (dibujo.Count() < FigurasParaHilos || pixeles < PixelesParaHilos) return 1;
    const int nucleos = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(nucleos, 1, PartesMaximas);
}

void RedibujarEnPartes(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY,
                       int partes) {
    CalcularOrigen(lienzo, oX, oY);
    const auto cantidad = static_cast<std::size_t>(dibujo.Count());
    const std::size_t pixeles = lienzo.Pixeles().size();
    partes = std::clamp(partes, 1, PartesMaximas);
    if (partes == 1 || pixeles == 0 || cantidad < static_cast<std::size_t>(partes)) {
        LimpiarLienzo(lienzo, oX, oY);
        Banda banda = lienzo.Entera();
        DibujarFiguras(banda, dibujo, 0, cantidad, oX, oY);
        return;
    }

    // Part 0 is the canvas itself: background, axes and the first shapes. Each later part draws
    // the next shapes on a spare buffer of its own that starts unpainted; laid over the canvas
    // in order wherever it painted, the parts give exactly the picture of one pass in list order.
    std::vector<std::uint32_t*> capas{lienzo.Entera().Direccion(0, 0)};
    for (int p = 1; p < partes; ++p)
        capas.push_back(lienzo.Borrador(p - 1).data());
    const int ancho = lienzo.Ancho(), alto = lienzo.Alto();
    const int x = oX, y = oY;
    EnHilos(partes, [&](int p) {
        Banda banda(capas[static_cast<std::size_t>(p)], ancho, 0, alto);
        if (p == 0) {
            banda.Limpiar(Lienzo::PixelFondo);
            DibujarEjes(banda, ancho, alto, x, y);
        } else {
            banda.Limpiar(SinPintar);
        }
        DibujarFiguras(banda, dibujo, cantidad * p / partes, cantidad * (p + 1) / partes, x, y);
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
}

void Redibujar(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY) {
    RedibujarEnPartes(lienzo, dibujo, oX, oY, PartesRedibujo(lienzo, dibujo));
}

std::string TextoPosicion(double x, double y, int ancho, int alto) {
    const double X = RedondearPar(x - ancho / 2.0);
    const double Y = RedondearPar(alto / 2.0 - y);
    return "( " + TextoNumero(X) + " , " + TextoNumero(Y) + " )";
}

} // namespace trazalia
