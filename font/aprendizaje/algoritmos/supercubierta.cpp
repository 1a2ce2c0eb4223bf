#include "aprendizaje/algoritmos/supercubierta.h"

#include <cstdint>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! After ix columns and iy rows the segment meets the next vertical border at the fraction
//! (ix + 1/2) / nx of its length and the next horizontal one at (iy + 1/2) / ny. Which comes
//! first is the sign of d = (1 + 2·ix)·ny − (1 + 2·iy)·nx: below 0 the vertical one (a step in
//! x), above 0 the horizontal one (a step in y), 0 both at once: the corner. d changes by 2·ny
//! per column and −2·nx per row, so the walk needs only additions; a 16-bit line keeps |d|
//! below 2^34, hence 64 bits. Pixels are closed squares: the segment through a corner touches
//! all four pixels there, as Dedu's supercover counts them.
void RecorrerSupercubierta(const Figura& figura, Registro& registro) {
    i64 x = figura.FiguraPosXi, y = figura.FiguraPosYi;
    const i64 x2 = figura.FiguraPosXf, y2 = figura.FiguraPosYf;
    const i64 nx = x2 > x ? x2 - x : x - x2, ny = y2 > y ? y2 - y : y - y2;
    const i64 sx = x2 < x ? -1 : 1, sy = y2 < y ? -1 : 1;
    // A corner step takes one column and one row and lights three pixels.
    const auto unidades = static_cast<std::size_t>(nx + ny);
    registro.Reservar(unidades + 1, unidades + 1 + static_cast<std::size_t>(nx < ny ? nx : ny));
    registro.Paso();
    registro.Pixel(x, y);
    i64 d = ny - nx;
    const i64 porColumna = 2 * ny, porFila = -2 * nx, porEsquina = 2 * ny - 2 * nx;
    while (x != x2 || y != y2) {
        registro.Paso({static_cast<double>(d)});
        if (d < 0) {
            x += sx;
            d += porColumna;
        } else if (d > 0) {
            y += sy;
            d += porFila;
        } else {
            const i64 x0 = x, y0 = y;
            x += sx;
            y += sy;
            d += porEsquina;
            registro.Pixel(x, y0);
            registro.Pixel(x0, y);
        }
        registro.Pixel(x, y);
    }
}

} // namespace

// Per step (a corner does most): the column, the row and d; the loop's two tests and d's two.
constinit const FichaAlgoritmo FichaSupercubierta{
    .clave = "supercubierta",
    .nombre = "Línea supercubierta",
    .figura = TipoFigura::Linia,
    .valores = {"d"},
    .operaciones = {.sumasEnteras = 3,
                    .multiplicacionesEnteras = 0,
                    .operacionesFlotantes = 0,
                    .comparaciones = 4},
    .recorrer = RecorrerSupercubierta,
};

} // namespace trazalia
