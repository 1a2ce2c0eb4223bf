#pragma once
//! Shapes to try the rasterising algorithms on: seeded random ones, short and over the whole
//! 16-bit range, and the degenerate and extreme ones; with exact whole-number arithmetic for the
//! references that check them.

#include "apoyo/formas.h"
#include "canvas/referencia.h"

#include <cstdint>
#include <random>
#include <vector>

namespace trazalia::prueba {

using i64 = std::int64_t;

//! a / b rounded down (b > 0).
inline i64 DivisionAbajo(i64 a, i64 b) {
    const i64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

inline int Entre(std::mt19937& azar, int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(azar);
}

//! Lines of one point, along the axes and the diagonals, across the whole 16-bit range.
inline std::vector<Figura> LineasExtremas() {
    const int m = -32768, M = 32767;
    return {FiguraDePrueba("l", 0, 0, 0, 0),     FiguraDePrueba("l", m, m, m, m),
            FiguraDePrueba("l", M, M, M, M),     FiguraDePrueba("l", -5, 3, 7, 3),
            FiguraDePrueba("l", 7, 3, -5, 3),    FiguraDePrueba("l", 2, -9, 2, 4),
            FiguraDePrueba("l", 2, 4, 2, -9),    FiguraDePrueba("l", -4, -4, 6, 6),
            FiguraDePrueba("l", 6, -4, -4, 6),   FiguraDePrueba("l", m, m, M, M),
            FiguraDePrueba("l", M, m, m, M),     FiguraDePrueba("l", m, 0, M, 1),
            FiguraDePrueba("l", M, M, m, M - 1), FiguraDePrueba("l", 0, m, 1, M),
            FiguraDePrueba("l", m, m, M, M - 1), FiguraDePrueba("l", -8192, -8192, 8191, 8191)};
}

//! The extreme lines, `cortas` random lines within 40 of the origin and `largas` anywhere.
inline std::vector<Figura> LineasDePrueba(unsigned semilla, int cortas, int largas) {
    std::mt19937 azar(semilla);
    std::vector<Figura> lineas = LineasExtremas();
    for (int i = 0; i < cortas; ++i)
        lineas.push_back(FiguraDePrueba("l", Entre(azar, -40, 40), Entre(azar, -40, 40),
                                        Entre(azar, -40, 40), Entre(azar, -40, 40)));
    for (int i = 0; i < largas; ++i)
        lineas.push_back(FiguraDePrueba("l", Entre(azar, -32768, 32767), Entre(azar, -32768, 32767),
                                        Entre(azar, -32768, 32767), Entre(azar, -32768, 32767)));
    return lineas;
}

//! Radius 0, 1 and 2, negative radii, the largest circle at the corners of the range, `cortos`
//! random circles of radius up to 60 and `largos` of any radius anywhere.
inline std::vector<Figura> CirculosDePrueba(unsigned semilla, int cortos, int largos) {
    std::mt19937 azar(semilla);
    std::vector<Figura> circulos{FiguraDePrueba("c", 0, 0, 0, 0, 0),
                                 FiguraDePrueba("c", 3, -2, 0, 0, 1),
                                 FiguraDePrueba("c", -1, 5, 0, 0, 2),
                                 FiguraDePrueba("c", 4, 4, 0, 0, -3),
                                 FiguraDePrueba("c", 0, 0, 0, 0, -32768),
                                 FiguraDePrueba("c", 0, 0, 0, 0, 32767),
                                 FiguraDePrueba("c", 32767, -32768, 0, 0, 32767),
                                 FiguraDePrueba("c", 0, 0, 0, 0, 8191)};
    for (int i = 0; i < cortos; ++i)
        circulos.push_back(FiguraDePrueba("c", Entre(azar, -40, 40), Entre(azar, -40, 40), 0, 0,
                                          Entre(azar, 0, 60)));
    for (int i = 0; i < largos; ++i)
        circulos.push_back(FiguraDePrueba("c", Entre(azar, -32768, 32767),
                                          Entre(azar, -32768, 32767), 0, 0, Entre(azar, 0, 32767)));
    return circulos;
}

} // namespace trazalia::prueba
