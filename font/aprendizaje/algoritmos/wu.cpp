#include "aprendizaje/algoritmos/wu.h"

#include <cstdint>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! Wu walks the longer axis a and keeps the fraction of the shorter one b where the line crosses
//! each column: the pixel on the near side gets 1 − f, the one beyond gets f. Wu's paper keeps f
//! in a fixed-point accumulator and takes the intensities from its top bits; here it is the
//! exact fraction f / n in whole numbers, so the intensities are exact and every column sums to
//! 1. The ends of a line lie on pixel centres, so each end pixel is covered by half a column
//! only and gets 1/2 (the end-gap weighting of Wu's line); a pixel of intensity 0 is not lit.
void RecorrerWu(const Figura& figura, Registro& registro) {
    const i64 x1 = figura.FiguraPosXi, y1 = figura.FiguraPosYi;
    const i64 x2 = figura.FiguraPosXf, y2 = figura.FiguraPosYf;
    const i64 dx = x2 - x1, dy = y2 - y1;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) {
        // Both half columns of the ends cover the one pixel.
        registro.Paso({static_cast<double>(x1), static_cast<double>(y1)});
        registro.Pixel(x1, y1);
        return;
    }
    const bool empinada = ady > adx;
    const i64 n = empinada ? ady : adx, m = empinada ? adx : ady;
    const i64 sa = (empinada ? dy : dx) < 0 ? -1 : 1, sb = (empinada ? dx : dy) < 0 ? -1 : 1;
    const auto paso = [&](i64 a, double b) {
        const auto fa = static_cast<double>(a);
        registro.Paso(empinada ? ValoresPaso{b, fa} : ValoresPaso{fa, b});
    };
    const auto pixel = [&](i64 a, i64 b, double intensidad) {
        if (empinada)
            registro.Pixel(b, a, intensidad);
        else
            registro.Pixel(a, b, intensidad);
    };
    const i64 a1 = empinada ? y1 : x1, b1 = empinada ? x1 : y1;
    const i64 a2 = empinada ? y2 : x2, b2 = empinada ? x2 : y2;
    registro.Reservar(static_cast<std::size_t>(n) + 1, 2 * static_cast<std::size_t>(n));

    paso(a1, static_cast<double>(b1));
    pixel(a1, b1, 0.5);
    // The true line crosses column a at b + sb·f / n, 0 <= f < n.
    i64 a = a1, b = b1, f = 0;
    const auto dn = static_cast<double>(n);
    for (i64 k = 1; k < n; ++k) {
        a += sa;
        f += m;
        if (f >= n) {
            f -= n;
            b += sb;
        }
        paso(a, static_cast<double>(b) + static_cast<double>(sb * f) / dn);
        pixel(a, b, static_cast<double>(n - f) / dn);
        if (f > 0) pixel(a, b + sb, static_cast<double>(f) / dn);
    }
    paso(a2, static_cast<double>(b2));
    pixel(a2, b2, 0.5);
}

} // namespace

// Per column: the count, the column, the fraction and its carry into b, n − f; the two
// intensities' divisions; the loop's test, the carry's and whether the far pixel is lit.
constinit const FichaAlgoritmo FichaWu{
    .clave = "wu",
    .nombre = "Línea de Wu (suavizada)",
    .figura = TipoFigura::Linia,
    .valores = {"x", "y"},
    .operaciones = {.sumasEnteras = 6,
                    .multiplicacionesEnteras = 0,
                    .operacionesFlotantes = 2,
                    .comparaciones = 3},
    .recorrer = RecorrerWu,
    .conIntensidades = true,
};

} // namespace trazalia
