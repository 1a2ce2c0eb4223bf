#include "aprendizaje/algoritmos/dda.h"

#include "shapes/numeros.h"

#include <algorithm>
#include <cstdint>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! The textbook DDA takes as many steps as the longer side, adds dx / steps and dy / steps to a
//! running x and y, and rounds each with (int)(v + 0.5): halves go up (and, below zero, the cast
//! truncates toward zero instead). Here both are rounded half to even, the program's rule for
//! every value that becomes a whole number. An exact half is the one place where the DDA can
//! part from Bresenham, whose tie always goes forward along the walk; elsewhere both take the
//! nearest pixel. The running values gather the rounding error of their additions, far less
//! than the 1 / (2·steps) that separates a half from any other value the line takes, so only an
//! exact half can come out either way.
void RecorrerDda(const Figura& figura, Registro& registro) {
    const i64 x1 = figura.FiguraPosXi, y1 = figura.FiguraPosYi;
    const i64 dx = i64{figura.FiguraPosXf} - x1, dy = i64{figura.FiguraPosYf} - y1;
    const i64 pasos = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    registro.Reservar(static_cast<std::size_t>(pasos) + 1, static_cast<std::size_t>(pasos) + 1);
    auto x = static_cast<double>(x1), y = static_cast<double>(y1);
    registro.Paso({x, y});
    registro.Pixel(x1, y1);
    if (pasos == 0) return;
    const double incX = static_cast<double>(dx) / static_cast<double>(pasos);
    const double incY = static_cast<double>(dy) / static_cast<double>(pasos);
    for (i64 paso = 1; paso <= pasos; ++paso) {
        x += incX;
        y += incY;
        registro.Paso({x, y});
        registro.Pixel(static_cast<i64>(RedondearPar(x)), static_cast<i64>(RedondearPar(y)));
    }
}

} // namespace

// Per step: the loop's count; two additions and two roundings; the loop's test.
constinit const FichaAlgoritmo FichaDda{
    .clave = "dda",
    .nombre = "DDA",
    .figura = TipoFigura::Linia,
    .valores = {"x", "y"},
    .operaciones = {.sumasEnteras = 1,
                    .multiplicacionesEnteras = 0,
                    .operacionesFlotantes = 4,
                    .comparaciones = 1},
    .recorrer = RecorrerDda,
};

} // namespace trazalia
