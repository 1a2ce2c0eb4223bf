#pragma once
//! The references that the rasterisers and the trace are checked against. They are written in
//! another form than the walks they check: each decides, pixel by pixel, whether a shape sets it,
//! from the geometric rule that the walk realises (the line's equation, the circle's nearest row),
//! and shares no code with the program. A fault of the walks, or of the facts they share, cannot
//! hide behind a copy of the same loop. Slow on purpose.

#include "canvas/lienzo.h"
#include "canvas/origen.h"
#include "shapes/figura.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace trazalia::prueba {

struct LienzoPlano {
    LienzoPlano(int w, int h)
        : ancho(w), alto(h), pixeles(static_cast<std::size_t>(w) * h, Lienzo::PixelFondo) {}
    void Poner(std::int64_t x, std::int64_t y, std::int32_t color) {
        if (x < 0 || y < 0 || x >= ancho || y >= alto) return;
        pixeles[static_cast<std::size_t>(y) * ancho + x] = Lienzo::PixelDeColor(color);
    }
    int ancho;
    int alto;
    std::vector<std::uint32_t> pixeles;
};

// ---- The line.

//! The line from (x1, y1) to (x2, y2) as its equation. Along the longer axis (x on a tie) the line
//! has one pixel at each whole position from one end to the other. Across it, the pixel whose
//! centre lies within half a pixel of the ideal line through the two ends, a half going on towards
//! the end: with i the distance from the start along the longer axis (of length `mayor`) and j the
//! distance across (the shorter, `menor`), both counted towards the end, the ideal line passes at
//! j = menor·i / mayor, and the pixel is the one with −mayor <= 2·menor·i − 2·mayor·j < mayor.
class RectaReferencia {
public:
    RectaReferencia(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
        : x1_(x1), y1_(y1), sx_(x2 < x1 ? -1 : 1), sy_(y2 < y1 ? -1 : 1),
          xMayor_(Abs(x2 - x1) >= Abs(y2 - y1)), mayor_(std::max(Abs(x2 - x1), Abs(y2 - y1))),
          menor_(std::min(Abs(x2 - x1), Abs(y2 - y1))) {}

    [[nodiscard]] bool XMayor() const { return xMayor_; }
    [[nodiscard]] std::int64_t Mayor() const { return mayor_; }
    [[nodiscard]] std::int64_t Menor() const { return menor_; }
    //! The distances i along and j across of a canvas pixel, and back.
    [[nodiscard]] std::int64_t Largo(std::int64_t x, std::int64_t y) const {
        return xMayor_ ? sx_ * (x - x1_) : sy_ * (y - y1_);
    }
    [[nodiscard]] std::int64_t Traves(std::int64_t x, std::int64_t y) const {
        return xMayor_ ? sy_ * (y - y1_) : sx_ * (x - x1_);
    }
    [[nodiscard]] std::pair<std::int64_t, std::int64_t> Pixel(std::int64_t i,
                                                              std::int64_t j) const {
        return xMayor_ ? std::pair{x1_ + sx_ * i, y1_ + sy_ * j}
                       : std::pair{x1_ + sx_ * j, y1_ + sy_ * i};
    }

    //! Whether the line sets pixel (x, y).
    [[nodiscard]] bool Pone(std::int64_t x, std::int64_t y) const {
        if (mayor_ == 0) return x == x1_ && y == y1_;
        const std::int64_t i = Largo(x, y), j = Traves(x, y);
        if (i < 0 || i > mayor_) return false;
        const __int128 desvio =
            2 * static_cast<__int128>(menor_) * i - 2 * static_cast<__int128>(mayor_) * j;
        return -mayor_ <= desvio && desvio < mayor_;
    }

private:
    static std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

    std::int64_t x1_, y1_, sx_, sy_;
    bool xMayor_;
    std::int64_t mayor_, menor_;
};

//! The line's pixels on the canvas. Every column of the canvas (every row, for a steep line) is
//! asked for its two pixels around the ideal line, menor·i / mayor rounded down and up; the others
//! lie a pixel or more off it and the rule takes none of them.
inline void LineaPlana(LienzoPlano& l, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2, std::int32_t color) {
    const RectaReferencia recta(x1, y1, x2, y2);
    const std::int64_t lado = recta.XMayor() ? l.ancho : l.alto;
    for (std::int64_t p = 0; p < lado; ++p) {
        const std::int64_t i = recta.XMayor() ? recta.Largo(p, y1) : recta.Largo(x1, p);
        if (i < 0 || i > recta.Mayor()) continue;
        const std::int64_t abajo =
            recta.Mayor() == 0 ? 0
                               : static_cast<std::int64_t>(static_cast<__int128>(recta.Menor()) *
                                                           i / recta.Mayor());
        for (const std::int64_t j : {abajo, abajo + 1}) {
            const auto [x, y] = recta.Pixel(i, j);
            if (recta.Pone(x, y)) l.Poner(x, y, color);
        }
    }
}

// ---- The circle.

//! The circle of radius R about canvas column cx, as a rule that says which offsets (a, b) from
//! its centre it sets (x to the right, y down).
//!
//! Its four axis pixels lie |R| from the centre. The rest are the eight symmetric copies
//! (±u, ±v), (±v, ±u) of one pixel (u, V(u)) per column u = 1, 2, ... of the octant below the
//! centre, for as long as the column before, cx + u − 1, lies left of cx + R / 1.4142: a real
//! number, the algorithm's own bound, compared as it states it (the sum in double, so that with
//! a large column the rounding can take a column off).
//!
//! The row V(u), from the distance rule. A step of the walk, standing v rows from the centre,
//! takes (u, v) or (u, v − 1) by the sign of the sum of their errors u² + w² − R²; when the two
//! lie on both sides of the circle, that takes the one whose error is smaller in size. So where
//! the walk can follow the circle, column u gets its nearest row: the w >= 0 with the least
//! |u² + w² − R²| (`MasCercana`; never a tie, as R² − u² − w² and (w + 1)² − (R² − u²) add to the
//! odd 2w + 1). But the walk comes at most one row nearer the centre per column: where the circle
//! comes two rows nearer in one column (only at the last step, past the 45-degree point: radii 2,
//! 3, 23, 64, 781, 2174 and 26531 of the 16-bit ones) the walk comes one row nearer, and would go
//! on one row per column until it met the nearest row again. The walk is never nearer the centre
//! than the nearest row, as nearest rows only come nearer from one column to the next; both
//! together, with column 0 at the lowest point R, V(u) = max(MasCercana(u), V(u − 1) − 1): the
//! farthest of the rows reached by coming one row nearer per column from the nearest row of any
//! column k <= u, V(u) = max over k <= u of MasCercana(k) − (u − k).
class CirculoReferencia {
public:
    CirculoReferencia(std::int64_t cx, std::int64_t R) : R_(R) {
        filas_.push_back(R);
        const double fin = static_cast<double>(cx) + static_cast<double>(R) / 1.4142;
        std::int64_t techo = R; // max over k <= u of MasCercana(k) + k
        for (std::int64_t u = 1; static_cast<double>(cx + u - 1) < fin; ++u) {
            techo = std::max(techo, MasCercana(u) + u);
            filas_.push_back(techo - u);
        }
    }

    //! The columns of the octant: u = 1 .. Columnas().
    [[nodiscard]] std::int64_t Columnas() const {
        return static_cast<std::int64_t>(filas_.size()) - 1;
    }
    //! V(u) for u = 0 .. Columnas().
    [[nodiscard]] std::int64_t Fila(std::int64_t u) const {
        return filas_[static_cast<std::size_t>(u)];
    }
    //! Whether the circle sets the pixel at offsets (a, b) from its centre.
    [[nodiscard]] bool Pone(std::int64_t a, std::int64_t b) const {
        const std::int64_t A = a < 0 ? -a : a, B = b < 0 ? -b : b, r = R_ < 0 ? -R_ : R_;
        if ((A == r && B == 0) || (A == 0 && B == r)) return true;
        return EnElOctante(A, B) || EnElOctante(B, A);
    }
    //! The error u² + w² − R² of the pixel (u, w).
    [[nodiscard]] std::int64_t Error(std::int64_t u, std::int64_t w) const {
        return u * u + w * w - R_ * R_;
    }

private:
    [[nodiscard]] bool EnElOctante(std::int64_t u, std::int64_t w) const {
        return u >= 1 && u <= Columnas() && w == Fila(u);
    }
    //! The w >= 0 with the least |u² + w² − R²|, for 0 <= u <= R (the octant's columns are at
    //! most R).
    [[nodiscard]] std::int64_t MasCercana(std::int64_t u) const {
        const std::int64_t t = R_ * R_ - u * u;
        auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(t)));
        while (s * s > t)
            --s;
        while ((s + 1) * (s + 1) <= t)
            ++s;
        return t - s * s < (s + 1) * (s + 1) - t ? s : s + 1;
    }

    std::int64_t R_;
    std::vector<std::int64_t> filas_;
};

//! The circle's pixels on the canvas: every pixel of its bounding square, |R| to each side of the
//! centre, asked of the rule.
inline void CirculoPlano(LienzoPlano& l, std::int64_t cx, std::int64_t cy, std::int64_t R,
                         std::int32_t color) {
    const CirculoReferencia circulo(cx, R);
    const std::int64_t r = R < 0 ? -R : R;
    for (std::int64_t y = std::max<std::int64_t>(cy - r, 0);
         y <= std::min<std::int64_t>(cy + r, l.alto - 1); ++y)
        for (std::int64_t x = std::max<std::int64_t>(cx - r, 0);
             x <= std::min<std::int64_t>(cx + r, l.ancho - 1); ++x)
            if (circulo.Pone(x - cx, y - cy)) l.Poner(x, y, color);
}

inline void FiguraPlana(LienzoPlano& l, const Figura& f, Origen origen) {
    const std::int64_t x = static_cast<std::int64_t>(origen.X()) + f.FiguraPosXi;
    const std::int64_t y = static_cast<std::int64_t>(origen.Y()) - f.FiguraPosYi;
    if (f.FiguraTipo == "p") {
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}})
            l.Poner(x + dx, y + dy, f.FiguraColor);
    } else if (f.FiguraTipo == "l") {
        LineaPlana(l, x, y, static_cast<std::int64_t>(origen.X()) + f.FiguraPosXf,
                   static_cast<std::int64_t>(origen.Y()) - f.FiguraPosYf, f.FiguraColor);
    } else if (f.FiguraTipo == "c") {
        CirculoPlano(l, x, y, f.FiguraRadio, f.FiguraColor);
    }
}

//! The empty text when both pictures agree; otherwise the first few differing pixels.
inline std::string DiferenciaPixeles(std::span<const std::uint32_t> obtenido,
                                     std::span<const std::uint32_t> esperado, int ancho) {
    if (obtenido.size() != esperado.size())
        return "sizes differ: " + std::to_string(obtenido.size()) + " vs " +
               std::to_string(esperado.size());
    std::string texto;
    int contadas = 0, total = 0;
    for (std::size_t i = 0; i < obtenido.size(); ++i) {
        if (obtenido[i] == esperado[i]) continue;
        ++total;
        if (contadas++ >= 8) continue;
        char linea[96];
        std::snprintf(linea, sizeof linea, "  (%d, %d): got %08X, want %08X\n",
                      static_cast<int>(i % ancho), static_cast<int>(i / ancho), obtenido[i],
                      esperado[i]);
        texto += linea;
    }
    if (total == 0) return {};
    return std::to_string(total) + " pixels differ, first ones:\n" + texto;
}

//! The text of a shape, for failure messages.
inline std::string Describir(const Figura& f) {
    return "kind \"" + f.FiguraTipo + "\" (" + std::to_string(f.FiguraPosXi) + ", " +
           std::to_string(f.FiguraPosYi) + ") (" + std::to_string(f.FiguraPosXf) + ", " +
           std::to_string(f.FiguraPosYf) + ") R " + std::to_string(f.FiguraRadio) + " colour " +
           std::to_string(f.FiguraColor);
}

} // namespace trazalia::prueba
