#include "canvas/vista.h"

#include "canvas/trazado.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace trazalia {

namespace {

//! Below this many shapes, or this many pixels, a second thread costs more than it saves.
constexpr std::int32_t FigurasParaHilos = 2000;
constexpr std::int64_t PixelesParaHilos = 256 * 256;
//! Bands are at least this many rows high.
constexpr int FilasPorBandaMinimas = 64;

void DibujarEjes(Banda& banda, int ancho, int alto, int oX, int oY) {
    const std::uint32_t pixel = Lienzo::PixelDeColor(ColorEjes);
    banda.Linea(oX, 0, oX, alto, pixel);
    banda.Linea(0, oY, ancho, oY, pixel);
}

//! Clear, axes and every shape in list order, all clipped to one band: within its rows the band
//! ends up exactly as a redraw of the whole canvas would leave them.
void DibujarBanda(Banda banda, int alto, const figuras& dibujo, int oX, int oY) {
    banda.Limpiar(Lienzo::PixelFondo);
    DibujarEjes(banda, banda.Ancho(), alto, oX, oY);
    for (const FiguraPtr& figura : dibujo)
        DibujarFigura(*figura, banda, oX, oY);
}

void CalcularOrigen(const Lienzo& lienzo, std::int16_t& oX, std::int16_t& oY) {
    // The canvas side is at most Lienzo::LadoMaximo, so half of it always fits.
    oX = static_cast<std::int16_t>(RedondearPar(lienzo.Ancho() / 2.0));
    oY = static_cast<std::int16_t>(RedondearPar(lienzo.Alto() / 2.0));
}

} // namespace

void LimpiarLienzo(Lienzo& lienzo, std::int16_t oX, std::int16_t oY) {
    lienzo.Limpiar();
    Banda banda = lienzo.Entera();
    DibujarEjes(banda, lienzo.Ancho(), lienzo.Alto(), oX, oY);
}

int BandasRedibujo(const Lienzo& lienzo, const figuras& dibujo) {
    const auto pixeles = static_cast<std::int64_t>(lienzo.Ancho()) * lienzo.Alto();
    if (dibujo.Count() < FigurasParaHilos || pixeles < PixelesParaHilos) return 1;
    const int nucleos = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(std::min(nucleos, lienzo.Alto() / FilasPorBandaMinimas), 1, 4);
}

void RedibujarEnBandas(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY,
                       int bandas) {
    CalcularOrigen(lienzo, oX, oY);
    const int alto = lienzo.Alto();
    bandas = std::clamp(bandas, 1, std::max(alto, 1));
    const auto filaInicial = [&](int i) {
        return static_cast<int>(static_cast<std::int64_t>(alto) * i / bandas);
    };
    // The calling thread draws the first band; helpers draw the rest. Should a helper fail to
    // start, its band is drawn here instead.
    std::vector<std::thread> ayudantes;
    std::vector<int> pendientes;
    ayudantes.reserve(static_cast<std::size_t>(bandas));
    pendientes.reserve(static_cast<std::size_t>(bandas));
    for (int i = 1; i < bandas; ++i) {
        const Banda banda = lienzo.Filas(filaInicial(i), filaInicial(i + 1));
        try {
            ayudantes.emplace_back(DibujarBanda, banda, alto, std::cref(dibujo), oX, oY);
        } catch (const std::system_error&) {
            pendientes.push_back(i);
        }
    }
    DibujarBanda(lienzo.Filas(filaInicial(0), filaInicial(1)), alto, dibujo, oX, oY);
    for (const int i : pendientes)
        DibujarBanda(lienzo.Filas(filaInicial(i), filaInicial(i + 1)), alto, dibujo, oX, oY);
    for (std::thread& ayudante : ayudantes)
        ayudante.join();
}

void Redibujar(Lienzo& lienzo, const figuras& dibujo, std::int16_t& oX, std::int16_t& oY) {
    RedibujarEnBandas(lienzo, dibujo, oX, oY, BandasRedibujo(lienzo, dibujo));
}

std::string TextoPosicion(double x, double y, int ancho, int alto) {
    const double X = RedondearPar(x - ancho / 2.0);
    const double Y = RedondearPar(alto / 2.0 - y);
    return "( " + TextoNumero(X) + " , " + TextoNumero(Y) + " )";
}

} // namespace trazalia
