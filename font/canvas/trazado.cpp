#include "canvas/trazado.h"

#include "canvas/lienzo.h"
#include "canvas/octantes.h"
#include "canvas/recta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! Circles of at most this many steps that cross the band's edge clip pixel by pixel; above it,
//! finding the visible runs of steps costs less than walking the invisible ones.
constexpr i64 PasosSinTramos = 24;

//! The bits of `Copias` that enable every copy.
constexpr unsigned TodasLasCopias = (1u << CopiasOctante.size()) - 1;

//! Steps `desde` to `hasta` of the octant walk, v being the offset of the running pixel from the
//! centre row before the first of them.
template <class Poner> i64 Recorrer(i64 R2, i64 desde, i64 hasta, i64 v, Poner&& poner) {
    for (i64 u = desde; u <= hasta; ++u) {
        const i64 d = DecisionOctante(u, v, R2);
        v = FilaTrasPaso(v, d);
        poner(u, v, d);
    }
    return v;
}

//! The smallest u >= 1 with 2u² > D.
i64 MenorConDobleCuadradoMayor(i64 D) {
    if (D < 2) return 1;
    auto u = static_cast<i64>(std::sqrt(static_cast<double>(D) / 2.0)) + 1;
    while (u > 1 && 2 * (u - 1) * (u - 1) > D)
        --u;
    while (2 * u * u <= D)
        ++u;
    return u;
}

//! Where the walk of a circle of radius R > 0 stands after any step, without walking there.
//! A step keeps v while G(v) = v² + (v − 1)² <= 2(R² − u²), so the ideal offset after step u is
//! the largest v with that property. While 8u² + 1 <= 4R² the ideal falls by at most one per
//! step and the walk, which falls by at most one, never lags it: v after step u is
//! min(R, ideal). Past that (the last two or three steps at most) the walk is replayed.
class Octante {
public:
    Octante(int R, i64 pasos) : R_(R), R2_(static_cast<i64>(R) * R), pasos_(pasos) {
        seguro_ = static_cast<i64>(std::sqrt((4.0 * static_cast<double>(R2_) - 1.0) / 8.0));
        while (seguro_ > 0 && 8 * seguro_ * seguro_ + 1 > 4 * R2_)
            --seguro_;
        while (8 * (seguro_ + 1) * (seguro_ + 1) + 1 <= 4 * R2_)
            ++seguro_;
        seguro_ = std::min(seguro_, pasos_);
    }

    [[nodiscard]] i64 R2() const { return R2_; }

    //! The offset v after step u (R before the first step).
    [[nodiscard]] i64 VTras(i64 u) const {
        if (u <= seguro_) return std::min<i64>(R_, Ideal(2 * R2_ - 2 * u * u));
        i64 v = VTras(seguro_);
        Recorrer(R2_, seguro_ + 1, u, v, [&](i64, i64 nueva, i64) { v = nueva; });
        return v;
    }

    //! The first step (1..pasos) after which v <= w; pasos + 1 when there is none.
    [[nodiscard]] i64 PrimeroConVHasta(i64 w) const {
        if (w >= R_) return 1;
        if (w < 0) return pasos_ + 1;
        // min(R, ideal) <= w < R exactly when G(w + 1) > 2R² − 2u².
        const i64 u = MenorConDobleCuadradoMayor(2 * R2_ - G(w + 1));
        if (u <= seguro_) return u;
        i64 v = VTras(seguro_);
        for (i64 paso = seguro_ + 1; paso <= pasos_; ++paso) {
            Recorrer(R2_, paso, paso, v, [&](i64, i64 nueva, i64) { v = nueva; });
            if (v <= w) return paso;
        }
        return pasos_ + 1;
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
    i64 pasos_;
    i64 seguro_ = 0;
};

//! The copies of a walk step, unclipped: bit k of `copias` enables copy k of CopiasOctante;
//! `centro` is the index of the centre pixel (which may lie outside the canvas) and every enabled
//! copy lands inside the band.
template <unsigned Todas> struct Copias {
    std::uint32_t* origen;
    i64 centro;
    i64 fila;
    std::uint32_t pixel;
    unsigned copias = Todas;
    void operator()(i64 u, i64 v, i64) const {
        PonerCopias(u, v, std::make_index_sequence<CopiasOctante.size()>{});
    }
    template <std::size_t... K> void PonerCopias(i64 u, i64 v, std::index_sequence<K...>) const {
        // Locals: the stores below could otherwise alias the members and force reloads.
        std::uint32_t* const o = origen + centro;
        const std::uint32_t p = pixel;
        const unsigned activas = Todas | copias;
        const i64 f = fila;
        (Poner<K>(o, activas, u, v, f, p), ...);
    }
    template <std::size_t K>
    static void Poner(std::uint32_t* o, unsigned activas, i64 u, i64 v, i64 fila, std::uint32_t p) {
        constexpr CopiaOctante copia = CopiasOctante[K];
        if ((Todas >> K & 1u) || (activas >> K & 1u)) o[copia.Dy(u, v) * fila + copia.Dx(u, v)] = p;
    }
};

//! The eight copies of a walk step, each clipped to the band on its own.
struct OchoRecortados {
    Banda& banda;
    i64 cx, cy;
    std::uint32_t pixel;
    void operator()(i64 u, i64 v, i64) const {
        for (const CopiaOctante& copia : CopiasOctante)
            banda.PonerPixel(cx + copia.Dx(u, v), cy + copia.Dy(u, v), pixel);
    }
};

//! A circle that crosses the band's edge. Along the walk u grows and v never grows, so each copy
//! lands in the band during one run of steps, found in closed form. The walk is cut where any
//! copy starts or stops landing; each piece is walked, from the state the walk would have
//! reached there, setting only the copies that land, unclipped.
void CirculoPorTramos(Banda& banda, i64 cx, i64 cy, int R, i64 pasos, std::uint32_t pixel) {
    using Pasos = Tramo<i64>;
    const Octante octante(R, pasos);
    const i64 vFinal = octante.VTras(pasos);

    // The steps whose v lies in a range, for the four ranges that copies can ask for.
    const auto pasosConV = [&](Pasos vs) {
        vs.desde = std::max(vs.desde, vFinal);
        vs.hasta = std::min<i64>(vs.hasta, R);
        if (vs.desde > vs.hasta) return Pasos{1, 0};
        return Pasos{vs.hasta >= R ? 1 : octante.PrimeroConVHasta(vs.hasta),
                     vs.desde <= vFinal ? pasos : octante.PrimeroConVHasta(vs.desde - 1) - 1};
    };
    const Pasos uEnX[2] = {banda.EnColumnas(cx, 1), banda.EnColumnas(cx, -1)};
    const Pasos uEnY[2] = {banda.EnFilas(cy, 1), banda.EnFilas(cy, -1)};
    const Pasos vEnY[2] = {pasosConV(uEnY[0]), pasosConV(uEnY[1])};
    const Pasos vEnX[2] = {pasosConV(uEnX[0]), pasosConV(uEnX[1])};
    const auto corte = [](Pasos a, Pasos b) {
        return Pasos{std::max<i64>({a.desde, b.desde, 1}), std::min(a.hasta, b.hasta)};
    };
    // Per copy: u on x with v on y, or v on x with u on y when the copy swaps the axes. Index 0
    // of each pair is the positive direction.
    Pasos tramos[CopiasOctante.size()];
    for (std::size_t k = 0; k < CopiasOctante.size(); ++k) {
        const CopiaOctante& copia = CopiasOctante[k];
        const std::size_t ix = copia.sx > 0 ? 0 : 1, iy = copia.sy > 0 ? 0 : 1;
        tramos[k] = copia.cambiada ? corte(vEnX[ix], uEnY[iy]) : corte(uEnX[ix], vEnY[iy]);
    }

    Copias<0> algunas{banda.Direccion(0, 0), cy * banda.Ancho() + cx, banda.Ancho(), pixel};
    const Copias<TodasLasCopias> todas{algunas.origen, algunas.centro, algunas.fila, pixel};
    i64 u = pasos + 1, fin = 0;
    for (const Pasos& t : tramos) {
        if (t.desde > t.hasta) continue;
        u = std::min(u, t.desde);
        fin = std::max(fin, t.hasta);
    }
    i64 hecho = -1, vHecho = 0; // the walk stands at v = vHecho after step hecho
    while (u <= fin) {
        // The copies that land from step u on, and the step where that set changes next.
        unsigned copias = 0;
        i64 cambio = fin + 1;
        for (unsigned k = 0; k < CopiasOctante.size(); ++k) {
            const Pasos& t = tramos[k];
            if (t.desde > t.hasta) continue;
            if (t.desde > u) {
                cambio = std::min(cambio, t.desde);
            } else if (t.hasta >= u) {
                copias |= 1u << k;
                cambio = std::min(cambio, t.hasta + 1);
            }
        }
        if (copias != 0) {
            // A piece that follows the one just walked goes on from where that one stopped.
            const i64 v = u - 1 == hecho ? vHecho : octante.VTras(u - 1);
            algunas.copias = copias;
            vHecho = copias == TodasLasCopias ? Recorrer(octante.R2(), u, cambio - 1, v, todas)
                                              : Recorrer(octante.R2(), u, cambio - 1, v, algunas);
            hecho = cambio - 1;
        }
        u = cambio;
    }
}

void DibujarCirculo(Banda& banda, i64 cx, i64 cy, int R, std::uint32_t pixel) {
    banda.PonerPixel(cx + R, cy, pixel);
    banda.PonerPixel(cx - R, cy, pixel);
    banda.PonerPixel(cx, cy + R, pixel);
    banda.PonerPixel(cx, cy - R, pixel);
    const i64 pasos = PasosOctante(cx, R);
    if (pasos <= 0) return; // a zero or negative radius has no walk

    // Every pixel of the walk lies within R of the centre along both axes (u <= pasos <= R).
    const i64 x0 = 0, x1 = banda.Ancho() - 1, y0 = banda.Fila0(), y1 = banda.Fila1() - 1;
    if (cx + R < x0 || cx - R > x1 || cy + R < y0 || cy - R > y1) return;
    const i64 R2 = static_cast<i64>(R) * R;
    if (cx - R >= x0 && cx + R <= x1 && cy - R >= y0 && cy + R <= y1) {
        Recorrer(R2, 1, pasos, R,
                 Copias<TodasLasCopias>{banda.Direccion(0, 0), cy * banda.Ancho() + cx,
                                        banda.Ancho(), pixel});
        return;
    }
    if (pasos <= PasosSinTramos) {
        Recorrer(R2, 1, pasos, R, OchoRecortados{banda, cx, cy, pixel});
        return;
    }
    CirculoPorTramos(banda, cx, cy, R, pasos, pixel);
}

} // namespace

void DibujarFigura(const Figura& figura, Banda& banda, Origen origen, std::int32_t color) {
    const i64 xi = origen.PixelX(figura.FiguraPosXi);
    const i64 yi = origen.PixelY(figura.FiguraPosYi);
    const std::uint32_t pixel = Lienzo::PixelDeColor(color);
    switch (figura.Tipo()) {
    case TipoFigura::Punto:
        banda.PonerPixel(xi, yi, pixel);
        banda.PonerPixel(xi + 1, yi, pixel);
        banda.PonerPixel(xi - 1, yi, pixel);
        banda.PonerPixel(xi, yi - 1, pixel);
        banda.PonerPixel(xi, yi + 1, pixel);
        break;
    case TipoFigura::Linia:
        DibujarRecta(banda, xi, yi, origen.PixelX(figura.FiguraPosXf),
                     origen.PixelY(figura.FiguraPosYf), pixel);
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
    Recorrer(static_cast<i64>(R) * R, 1, PasosOctante(cx, R), R, [&](i64 u, i64 v, i64 d) {
        pasos.push_back({d, u, v});
    });
    return pasos;
}

void DibujarFigura(const Figura& figura, Lienzo& lienzo, Origen origen, std::int32_t color) {
    Banda banda = lienzo.Entera();
    DibujarFigura(figura, banda, origen, color);
}

} // namespace trazalia
