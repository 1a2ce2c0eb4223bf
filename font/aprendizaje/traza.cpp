#include "aprendizaje/traza.h"

#include "canvas/octantes.h"
#include "canvas/recta.h"

#include <algorithm>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! Builds a trace one step at a time. Every coordinate fits 32 bits: a 16-bit origin plus a
//! 16-bit position plus a 16-bit radius.
class Constructor {
public:
    Constructor(Traza& traza, int ancho, int alto) : traza_(traza), ancho_(ancho), alto_(alto) {}

    void Paso(i64 u, i64 v, std::optional<i64> decision, Avance avance) {
        traza_.pasos.push_back(
            {u, v, decision, avance, static_cast<std::uint32_t>(traza_.pixeles.size()), 0});
    }
    void Pixel(i64 x, i64 y) {
        const bool dentro = x >= 0 && y >= 0 && x < ancho_ && y < alto_;
        traza_.pixeles.push_back(
            {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), dentro});
        ++traza_.pasos.back().cuantos;
    }

private:
    Traza& traza_;
    i64 ancho_;
    i64 alto_;
};

void TrazarPunto(Constructor& c, i64 x, i64 y) {
    const i64 desplazamientos[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const auto& [dx, dy] : desplazamientos) {
        c.Paso(0, 0, std::nullopt, Avance::Ninguno);
        c.Pixel(x + dx, y + dy);
    }
}

//! Bresenham's loop with its error term: one step along the longer axis every time, and one
//! along the shorter one too when the term is not negative (a tie goes forward).
void TrazarLinea(Constructor& c, i64 x, i64 y, i64 x2, i64 y2) {
    const LadosRecta l = LadosDeRecta(x, y, x2, y2);
    c.Paso(0, 0, std::nullopt, Avance::Ninguno);
    c.Pixel(x, y);
    i64 e = l.PrimerError();
    for (i64 paso = 1; paso <= l.Mayor(); ++paso) {
        const bool ambos = e >= 0;
        if (l.xMayor || ambos) x += l.sx;
        if (!l.xMayor || ambos) y += l.sy;
        c.Paso(0, 0, e, ambos ? Avance::DosEjes : Avance::UnEje);
        c.Pixel(x, y);
        e += ambos ? l.IncrementoDiagonal() : l.IncrementoRecto();
    }
}

//! The circle: the axis pixels, then the octant walk from the lowest point, one step at a time,
//! each setting its copies.
void TrazarCirculo(Constructor& c, i64 cx, i64 cy, i64 R) {
    c.Paso(0, R, std::nullopt, Avance::Ninguno);
    c.Pixel(cx + R, cy);
    c.Pixel(cx - R, cy);
    c.Pixel(cx, cy + R);
    c.Pixel(cx, cy - R);
    const i64 pasos = PasosOctante(cx, R);
    for (i64 u = 1, v = R; u <= pasos; ++u) {
        const i64 d = DecisionOctante(u, v, R * R);
        v = FilaTrasPaso(v, d);
        c.Paso(u, v, d, d > 0 ? Avance::DosEjes : Avance::UnEje);
        for (const CopiaOctante& copia : CopiasOctante)
            c.Pixel(cx + copia.Dx(u, v), cy + copia.Dy(u, v));
    }
}

} // namespace

Traza Trazar(const Figura& figura, Origen origen) {
    Traza traza;
    traza.tipo = figura.Tipo();
    traza.x1 = origen.PixelX(figura.FiguraPosXi);
    traza.y1 = origen.PixelY(figura.FiguraPosYi);
    Constructor c(traza, origen.Ancho(), origen.Alto());
    switch (traza.tipo) {
    case TipoFigura::Punto:
        traza.pasos.reserve(5);
        traza.pixeles.reserve(5);
        TrazarPunto(c, traza.x1, traza.y1);
        break;
    case TipoFigura::Linia: {
        traza.x2 = origen.PixelX(figura.FiguraPosXf);
        traza.y2 = origen.PixelY(figura.FiguraPosYf);
        const auto pasos =
            static_cast<std::size_t>(LadosDeRecta(traza.x1, traza.y1, traza.x2, traza.y2).Mayor()) +
            1;
        traza.pasos.reserve(pasos);
        traza.pixeles.reserve(pasos);
        TrazarLinea(c, traza.x1, traza.y1, traza.x2, traza.y2);
        break;
    }
    case TipoFigura::Circulo: {
        traza.radio = figura.FiguraRadio;
        // The turns of eight pixels, after the step of four.
        const auto vueltas = static_cast<std::size_t>(PasosOctante(traza.x1, traza.radio));
        traza.pasos.reserve(vueltas + 1);
        traza.pixeles.reserve(8 * vueltas + 4);
        TrazarCirculo(c, traza.x1, traza.y1, traza.radio);
        break;
    }
    case TipoFigura::Otro:
        break;
    }
    return traza;
}

} // namespace trazalia
