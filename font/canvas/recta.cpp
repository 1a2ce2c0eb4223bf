#include "canvas/recta.h"

#include <algorithm>
#include <cstddef>

namespace trazalia {

namespace {

//! Quotient rounded up, for a positive divisor.
template <class Entero> Entero DivTecho(Entero n, Entero d) {
    return n >= 0 ? (n + d - 1) / d : -(-n / d);
}

//! The line walk in closed form. Along the major axis (the longer one, x on a tie) the walk moves
//! one pixel per step; after i steps it has moved floor((2·menor·i + mayor) / (2·mayor)) pixels
//! along the minor axis, a half going forward. That is exactly what the usual error-term
//! Bresenham loop does, and it lets the walk start at the first step inside the band.
//! `Entero` must hold 2·mayor·menor without overflow.
template <class Entero>
void LineaRecortada(const Banda& banda, Entero x1, Entero y1, Entero x2, Entero y2,
                    std::uint32_t pixel) {
    const LadosRectaDe<Entero> lados = LadosDeRecta(x1, y1, x2, y2);
    const int sx = lados.sx, sy = lados.sy;
    const bool xMayor = lados.xMayor;
    const Entero mayor = lados.Mayor(), menor = lados.Menor();
    if (mayor == 0) {
        const auto x = static_cast<std::int64_t>(x1), y = static_cast<std::int64_t>(y1);
        if (banda.Dentro(x, y)) *banda.Direccion(x, y) = pixel;
        return;
    }
    const Entero inicioMayor = xMayor ? x1 : y1, inicioMenor = xMayor ? y1 : x1;
    const int sMayor = lados.SignoMayor(), sMenor = lados.SignoMenor();

    // Steps whose major coordinate is inside, then minor offsets that are inside, both within
    // the line.
    const Tramo<Entero> enMayor =
        xMayor ? banda.EnColumnas(inicioMayor, sMayor) : banda.EnFilas(inicioMayor, sMayor);
    const Tramo<Entero> enMenor =
        xMayor ? banda.EnFilas(inicioMenor, sMenor) : banda.EnColumnas(inicioMenor, sMenor);
    Entero i0 = std::max<Entero>(enMayor.desde, 0), i1 = std::min(enMayor.hasta, mayor);
    const Entero j0 = std::max<Entero>(enMenor.desde, 0), j1 = std::min(enMenor.hasta, menor);
    if (i0 > i1 || j0 > j1) return;
    if (menor > 0) {
        // The steps whose minor offset lies in [j0, j1]: the inverse of the floor above.
        i0 = std::max(i0, DivTecho<Entero>(2 * mayor * j0 - mayor, 2 * menor));
        i1 = std::min(i1, DivTecho<Entero>(2 * mayor * j1 + mayor, 2 * menor) - 1);
        if (i0 > i1) return;
    }

    // One pixel per step. The visible steps are cut into two halves walked side by side: each
    // step of a walk waits on the one before, and two independent walks keep the core busy.
    // (Writing a run of pixels per row does not pay: most lines are too steep for long runs.)
    const auto dosMayor = static_cast<std::int64_t>(2 * mayor);
    const auto dosMenor = static_cast<std::int64_t>(2 * menor);
    const std::ptrdiff_t fila = banda.Ancho();
    const std::ptrdiff_t avance = xMayor ? sx : sy * fila, lado = xMayor ? sy * fila : sx;
    //! The pixel of step i, and the remainder 2·menor·i + mayor mod 2·mayor that goes with it.
    const auto pixelDelPaso = [&](Entero i, std::int64_t& resto) {
        const Entero numerador = 2 * menor * i + mayor;
        const Entero j = numerador / (2 * mayor);
        resto = static_cast<std::int64_t>(numerador % (2 * mayor));
        const Entero x = x1 + sx * (xMayor ? i : j), y = y1 + sy * (xMayor ? j : i);
        return banda.Direccion(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
    };
    const auto pasos = static_cast<std::int64_t>(i1 - i0) + 1;
    const std::int64_t mitad = pasos / 2;
    std::int64_t restoA = 0, restoB = 0;
    std::uint32_t* a = pixelDelPaso(i0, restoA);
    std::uint32_t* b = pixelDelPaso(i0 + static_cast<Entero>(mitad), restoB);
    for (std::int64_t k = 0; k < mitad; ++k) {
        *a = pixel;
        *b = pixel;
        restoA += dosMenor;
        restoB += dosMenor;
        const bool pasoA = restoA >= dosMayor, pasoB = restoB >= dosMayor;
        restoA -= pasoA ? dosMayor : 0;
        restoB -= pasoB ? dosMayor : 0;
        a += avance + (pasoA ? lado : 0);
        b += avance + (pasoB ? lado : 0);
    }
    if (pasos % 2 != 0) *b = pixel; // the last step, which the second half has one more of
}

} // namespace

void DibujarRecta(Banda& banda, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::uint32_t pixel) {
    // Canvas-sized numbers take the 64-bit walk; anything larger the 128-bit setup.
    constexpr std::int64_t Limite = std::int64_t{1} << 29;
    const auto cerca = [](std::int64_t v) { return v > -Limite && v < Limite; };
    if (cerca(x1) && cerca(y1) && cerca(x2) && cerca(y2))
        LineaRecortada<std::int64_t>(banda, x1, y1, x2, y2, pixel);
    else
        LineaRecortada<__int128>(banda, x1, y1, x2, y2, pixel);
}

} // namespace trazalia
