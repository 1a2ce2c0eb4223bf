#include "shapes/figura.h"

#include "canvas/lienzo.h"
#include "canvas/trazado.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! Circles with more steps than this that cross the band's edge walk only their visible steps;
//! below it, finding those steps costs more than walking them all.
constexpr i64 PasosSinBusqueda = 256;

//! The steps of the octant walk: x runs from cx while x < cx + R / 1.4142 (a real bound, strictly
//! less). Computed with the same double sum as the walk's own test, so the rounding agrees.
i64 PasosCirculo(i64 cx, int R) {
    const double xEnd = static_cast<double>(cx) + R / 1.4142;
    if (!(static_cast<double>(cx) < xEnd)) return 0;
    return static_cast<i64>(std::ceil(xEnd)) - cx;
}

//! Steps `desde` to `hasta` of the octant walk, v being the offset of the running pixel from the
//! centre row before the first of them. The decision value is the sum of the signed errors of
//! the two candidate pixels, recomputed from the squares at every step (64-bit: 2·R² of a 16-bit
//! radius needs 32 bits).
template <class Poner> void Recorrer(i64 R2, i64 desde, i64 hasta, i64 v, Poner&& poner) {
    for (i64 u = desde; u <= hasta; ++u) {
        const i64 d = 2 * u * u + (v - 1) * (v - 1) + v * v - 2 * R2;
        if (d > 0) --v;
        poner(u, v, d);
    }
}

//! Where the walk of a circle of radius R > 0 stands after any step, without walking there.
//! A step keeps v while G(v) = v² + (v − 1)² <= 2(R² − u²), so the ideal offset after step u is
//! the largest v with that property. While 8u² + 1 <= 4R² the ideal falls by at most one per
//! step and the walk, which falls by at most one, never lags it; past that (the last two or
//! three steps at most) the walk is replayed.
class Octante {
public:
    explicit Octante(int R) : R_(R), R2_(static_cast<i64>(R) * R) {
        seguro_ = static_cast<i64>(std::sqrt((4.0 * static_cast<double>(R2_) - 1.0) / 8.0));
        while (seguro_ > 0 && 8 * seguro_ * seguro_ + 1 > 4 * R2_)
            --seguro_;
        while (8 * (seguro_ + 1) * (seguro_ + 1) + 1 <= 4 * R2_)
            ++seguro_;
    }

    [[nodiscard]] i64 R2() const { return R2_; }

    //! The offset v after step u (R before the first step).
    [[nodiscard]] i64 VTras(i64 u) const {
        if (u <= seguro_) return std::min<i64>(R_, Ideal(2 * R2_ - 2 * u * u));
        i64 v = VTras(seguro_);
        Recorrer(R2_, seguro_ + 1, u, v, [&](i64, i64 nueva, i64) { v = nueva; });
        return v;
    }

private:
    static i64 G(i64 v) { return v * v + (v - 1) * (v - 1); }
    //! The largest v >= 0 with G(v) <= t, for t >= 1.
    static i64 Ideal(i64 t) {
        auto v = static_cast<i64>((1.0 + std::sqrt(2.0 * static_cast<double>(t) - 1.0)) / 2.0);
        while (v > 0 && G(v) > t)
            --v;
        while (G(v + 1) <= t)
            ++v;
        return v;
    }

    i64 R_;
    i64 R2_;
    i64 seguro_ = 0;
};

//! The offsets w with lo <= c + s·w <= hi (s is 1 or -1), as [w0, w1].
struct Tramo {
    i64 desde;
    i64 hasta;
};
Tramo Alcance(i64 c, i64 s, i64 lo, i64 hi) {
    return s > 0 ? Tramo{lo - c, hi - c} : Tramo{c - hi, c - lo};
}

//! The smallest u in [lo, hi] for which `cumple` holds, `cumple` being false and then true along
//! the range; hi + 1 when it never holds.
template <class Predicado> i64 Primero(i64 lo, i64 hi, Predicado&& cumple) {
    i64 fin = hi + 1;
    while (lo < fin) {
        const i64 medio = lo + (fin - lo) / 2;
        if (cumple(medio))
            fin = medio;
        else
            lo = medio + 1;
    }
    return fin;
}

//! The eight-way copies of a walk step, each clipped to the band.
struct OchoRecortados {
    Banda& banda;
    i64 cx, cy;
    std::uint32_t pixel;
    void operator()(i64 u, i64 v, i64) const {
        banda.PonerPixel(cx + u, cy + v, pixel);
        banda.PonerPixel(cx + u, cy - v, pixel);
        banda.PonerPixel(cx - u, cy + v, pixel);
        banda.PonerPixel(cx - u, cy - v, pixel);
        banda.PonerPixel(cx + v, cy + u, pixel);
        banda.PonerPixel(cx + v, cy - u, pixel);
        banda.PonerPixel(cx - v, cy + u, pixel);
        banda.PonerPixel(cx - v, cy - u, pixel);
    }
};

//! A circle much larger than the part of it in the band: the steps whose copies can land in the
//! band form at most eight runs (u and v are both monotone along the walk); only those are
//! walked, each from the state the walk would have reached there.
void CirculoPorTramos(Banda& banda, i64 cx, i64 cy, int R, i64 pasos, std::uint32_t pixel) {
    const Octante octante(R);
    const i64 x0 = 0, x1 = banda.Ancho() - 1, y0 = banda.Fila0(), y1 = banda.Fila1() - 1;
    const i64 vFinal = octante.VTras(pasos);
    std::array<Tramo, 8> tramos{};
    std::size_t n = 0;
    // A copy puts u on one axis and v on the other, each with its own sign.
    const auto anadir = [&](Tramo us, Tramo vs) {
        us.desde = std::max<i64>(us.desde, 1);
        us.hasta = std::min(us.hasta, pasos);
        vs.desde = std::max(vs.desde, vFinal);
        vs.hasta = std::min<i64>(vs.hasta, R);
        if (us.desde > us.hasta || vs.desde > vs.hasta) return;
        // v falls along the walk: the steps with v <= vs.hasta, then those with v >= vs.desde.
        const i64 primero =
            Primero(us.desde, us.hasta, [&](i64 u) { return octante.VTras(u) <= vs.hasta; });
        const i64 ultimo =
            Primero(primero, us.hasta, [&](i64 u) { return octante.VTras(u) < vs.desde; }) - 1;
        if (primero <= ultimo) tramos[n++] = Tramo{primero, ultimo};
    };
    for (const i64 su : {1, -1}) {
        for (const i64 sv : {1, -1}) {
            anadir(Alcance(cx, su, x0, x1), Alcance(cy, sv, y0, y1));
            anadir(Alcance(cy, su, y0, y1), Alcance(cx, sv, x0, x1));
        }
    }
    // At most eight runs: an insertion sort by their first step.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && tramos[j].desde < tramos[j - 1].desde; --j)
            std::swap(tramos[j], tramos[j - 1]);
    const OchoRecortados poner{banda, cx, cy, pixel};
    i64 hecho = 0; // steps up to here are drawn
    for (std::size_t i = 0; i < n; ++i) {
        const i64 desde = std::max(tramos[i].desde, hecho + 1);
        if (desde > tramos[i].hasta) continue;
        Recorrer(octante.R2(), desde, tramos[i].hasta, octante.VTras(desde - 1), poner);
        hecho = tramos[i].hasta;
    }
}

void DibujarCirculo(Banda& banda, i64 cx, i64 cy, int R, std::uint32_t pixel) {
    banda.PonerPixel(cx + R, cy, pixel);
    banda.PonerPixel(cx - R, cy, pixel);
    banda.PonerPixel(cx, cy + R, pixel);
    banda.PonerPixel(cx, cy - R, pixel);
    const i64 pasos = PasosCirculo(cx, R);
    if (pasos <= 0) return; // a zero or negative radius has no walk

    // Every pixel of the walk lies within R of the centre along both axes (u <= pasos <= R).
    const i64 x0 = 0, x1 = banda.Ancho() - 1, y0 = banda.Fila0(), y1 = banda.Fila1() - 1;
    if (cx + R < x0 || cx - R > x1 || cy + R < y0 || cy - R > y1) return;
    const i64 R2 = static_cast<i64>(R) * R;
    if (cx - R >= x0 && cx + R <= x1 && cy - R >= y0 && cy + R <= y1) {
        std::uint32_t* const c = banda.Direccion(cx, cy);
        const std::ptrdiff_t fila = banda.Ancho();
        Recorrer(R2, 1, pasos, R, [c, fila, pixel](i64 u, i64 v, i64) {
            const std::ptrdiff_t uf = u * fila, vf = v * fila;
            c[vf + u] = pixel;
            c[-vf + u] = pixel;
            c[vf - u] = pixel;
            c[-vf - u] = pixel;
            c[uf + v] = pixel;
            c[-uf + v] = pixel;
            c[uf - v] = pixel;
            c[-uf - v] = pixel;
        });
        return;
    }
    if (pasos <= PasosSinBusqueda) {
        Recorrer(R2, 1, pasos, R, OchoRecortados{banda, cx, cy, pixel});
        return;
    }
    CirculoPorTramos(banda, cx, cy, R, pasos, pixel);
}

} // namespace

void DibujarFigura(const Figura& figura, Banda& banda, int oX, int oY) {
    const i64 xi = static_cast<i64>(oX) + figura.FiguraPosXi;
    const i64 yi = static_cast<i64>(oY) - figura.FiguraPosYi;
    const std::uint32_t pixel = Lienzo::PixelDeColor(figura.FiguraColor);
    switch (figura.Tipo()) {
    case TipoFigura::Punto:
        banda.PonerPixel(xi, yi, pixel);
        banda.PonerPixel(xi + 1, yi, pixel);
        banda.PonerPixel(xi - 1, yi, pixel);
        banda.PonerPixel(xi, yi - 1, pixel);
        banda.PonerPixel(xi, yi + 1, pixel);
        break;
    case TipoFigura::Linia:
        banda.Linea(xi, yi, static_cast<i64>(oX) + figura.FiguraPosXf,
                    static_cast<i64>(oY) - figura.FiguraPosYf, pixel);
        break;
    case TipoFigura::Circulo:
        DibujarCirculo(banda, xi, yi, figura.FiguraRadio, pixel);
        break;
    case TipoFigura::Otro:
        break;
    }
}

std::vector<PasoCirculo> RecorridoCirculo(int cx, int R) {
    std::vector<PasoCirculo> pasos;
    Recorrer(static_cast<i64>(R) * R, 1, PasosCirculo(cx, R), R, [&](i64 u, i64 v, i64 d) {
        pasos.push_back({d, u, v});
    });
    return pasos;
}

void Figura::Draw(Lienzo& lienzo, int oX, int oY) const {
    Banda banda = lienzo.Entera();
    DibujarFigura(*this, banda, oX, oY);
}

} // namespace trazalia
