// The supercover line: its decisions and pixels on known lines, and its pixels against the
// cells whose square the segment meets, tested cell by cell in whole numbers.

#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using prueba::i64;
using Celda = std::pair<i64, i64>;

TEST(Supercubierta, DecisionesYPixelesDeLineasConocidas) {
    struct Caso {
        const char* nombre;
        Figura linea;
        std::vector<std::optional<double>> d;
        std::vector<std::vector<Celda>> pixeles;
    };
    const Caso casos[] = {
        // 8 columns and 3 rows crossed, never at a corner: 12 pixels.
        {"(0,0)-(8,3)",
         FiguraDePrueba("l", 0, 0, 8, 3),
         {std::nullopt, -5, 1, -15, -9, -3, 3, -13, -7, -1, 5, -11},
         {{{0, 0}},
          {{1, 0}},
          {{1, 1}},
          {{2, 1}},
          {{3, 1}},
          {{4, 1}},
          {{4, 2}},
          {{5, 2}},
          {{6, 2}},
          {{7, 2}},
          {{7, 3}},
          {{8, 3}}}},
        // Through two corners: the two pixels touched there, then the one across.
        {"(0,0)-(-2,-2)",
         FiguraDePrueba("l", 0, 0, -2, -2),
         {std::nullopt, 0, 0},
         {{{0, 0}}, {{-1, 0}, {0, -1}, {-1, -1}}, {{-2, -1}, {-1, -2}, {-2, -2}}}},
        // y = x / 3 meets the corners (1.5, 0.5) and (4.5, 1.5).
        {"(0,0)-(6,2)",
         FiguraDePrueba("l", 0, 0, 6, 2),
         {std::nullopt, -4, 0, -8, -4, 0, -8},
         {{{0, 0}},
          {{1, 0}},
          {{2, 0}, {1, 1}, {2, 1}},
          {{3, 1}},
          {{4, 1}},
          {{5, 1}, {4, 2}, {5, 2}},
          {{6, 2}}}},
        {"one point", FiguraDePrueba("l", 9, 9, 9, 9), {std::nullopt}, {{{9, 9}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Recorrido r = Recorrer(FichaSupercubierta, caso.linea);
        ASSERT_EQ(r.pasos.size(), caso.pixeles.size());
        for (std::size_t k = 0; k < r.pasos.size(); ++k) {
            EXPECT_EQ(r.pasos[k].Valor(0), caso.d[k]) << "step " << k;
            std::vector<Celda> celdas;
            for (const PixelAlgoritmo& p : r.PixelesDe(k))
                celdas.emplace_back(p.x, p.y);
            EXPECT_EQ(celdas, caso.pixeles[k]) << "step " << k;
        }
    }
}

//! Whether the segment meets the square of cell (cx, cy), closed (its border included) or
//! open. In doubled coordinates the square is [2cx − 1, 2cx + 1] x [2cy − 1, 2cy + 1]; the
//! segment meets it when their extents overlap along x and along y, and the square's corners
//! do not all lie strictly on one side of the segment's line.
bool Toca(const Figura& f, i64 cx, i64 cy, bool cerrado) {
    const i64 X1 = 2 * i64{f.FiguraPosXi}, Y1 = 2 * i64{f.FiguraPosYi};
    const i64 X2 = 2 * i64{f.FiguraPosXf}, Y2 = 2 * i64{f.FiguraPosYf};
    const auto solapan = [&](i64 a, i64 b, i64 c) {
        const i64 lo = std::min(a, b), hi = std::max(a, b);
        return cerrado ? lo <= 2 * c + 1 && hi >= 2 * c - 1 : lo < 2 * c + 1 && hi > 2 * c - 1;
    };
    if (!solapan(X1, X2, cx) || !solapan(Y1, Y2, cy)) return false;
    if (X1 == X2 && Y1 == Y2) return true; // a point: it lies within the extents
    bool positivo = false, negativo = false;
    for (const i64 ex : {-1, 1})
        for (const i64 ey : {-1, 1}) {
            const i64 lado = (X2 - X1) * (2 * cy + ey - Y1) - (Y2 - Y1) * (2 * cx + ex - X1);
            positivo |= cerrado ? lado >= 0 : lado > 0;
            negativo |= cerrado ? lado <= 0 : lado < 0;
        }
    return positivo && negativo;
}

//! The walk against the cells: every pixel lit once; every cell whose closed square the
//! segment meets lit; the two pixels a corner step lights first meet only the closed square
//! (the segment touches them at the corner alone), every other pixel the open one. Candidate
//! cells are the whole box around a short line, and three cells either side of the line in
//! each column (row, if steep) of a long one. The empty text when all holds.
std::string FalloSupercubierta(const Figura& f) {
    const Recorrido r = Recorrer(FichaSupercubierta, f);
    std::set<Celda> lit;
    for (std::size_t k = 0; k < r.pasos.size(); ++k) {
        const auto pixeles = r.PixelesDe(k);
        const bool esquina = r.pasos[k].Valor(0) == 0.0;
        if (pixeles.size() != (esquina ? 3u : 1u))
            return "step " + std::to_string(k) + " lights " + std::to_string(pixeles.size());
        for (std::size_t i = 0; i < pixeles.size(); ++i) {
            const PixelAlgoritmo& p = pixeles[i];
            const std::string celda = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            if (!lit.emplace(p.x, p.y).second) return celda + " lit twice";
            if (!Toca(f, p.x, p.y, true)) return celda + " is off the segment";
            if (Toca(f, p.x, p.y, false) == (esquina && i < 2))
                return celda + (esquina && i < 2 ? " is crossed, not touched at a corner"
                                                 : " is touched at a corner only");
        }
    }
    const i64 x1 = f.FiguraPosXi, y1 = f.FiguraPosYi, x2 = f.FiguraPosXf, y2 = f.FiguraPosYf;
    const auto falta = [&](i64 cx, i64 cy) -> std::string {
        if (Toca(f, cx, cy, true) && !lit.contains({cx, cy}))
            return "(" + std::to_string(cx) + ", " + std::to_string(cy) + ") is missing";
        return {};
    };
    const i64 nx = std::abs(x2 - x1), ny = std::abs(y2 - y1);
    if (nx <= 100 && ny <= 100) {
        for (i64 cx = std::min(x1, x2) - 1; cx <= std::max(x1, x2) + 1; ++cx)
            for (i64 cy = std::min(y1, y2) - 1; cy <= std::max(y1, y2) + 1; ++cy)
                if (std::string t = falta(cx, cy); !t.empty()) return t;
        return {};
    }
    const bool empinada = ny > nx;
    const i64 a1 = empinada ? y1 : x1, a2 = empinada ? y2 : x2;
    const i64 b1 = empinada ? x1 : y1, db = empinada ? x2 - x1 : y2 - y1, n = std::max(nx, ny);
    for (i64 a = std::min(a1, a2); a <= std::max(a1, a2); ++a) {
        const i64 b = b1 + prueba::DivisionAbajo((a - a1) * db * (a2 > a1 ? 1 : -1), n);
        for (i64 c = b - 3; c <= b + 3; ++c)
            if (std::string t = empinada ? falta(c, a) : falta(a, c); !t.empty()) return t;
    }
    return {};
}

TEST(Supercubierta, ComoLasCeldasQueTocaElSegmento) {
    for (const Figura& f : prueba::LineasDePrueba(2601, 2000, 40)) {
        const std::string fallo = FalloSupercubierta(f);
        EXPECT_EQ(fallo, "") << prueba::Describir(f);
    }
}

} // namespace
} // namespace trazalia
