// Wu's antialiased line: its intensities on known lines, and every pixel against the definition
// of the intensity (nearness to the true line in the pixel's column, half at the ends), in
// whole numbers.

#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using prueba::i64;
using Pixeles = std::vector<std::tuple<i64, i64, double>>;

Pixeles DelPaso(const Recorrido& r, std::size_t k) {
    Pixeles p;
    for (const PixelAlgoritmo& q : r.PixelesDe(k))
        p.emplace_back(q.x, q.y, q.intensidad);
    return p;
}

TEST(Wu, IntensidadesDeLineasConocidas) {
    struct Caso {
        const char* nombre;
        Figura linea;
        std::vector<std::pair<double, double>> valores;
        std::vector<Pixeles> pixeles;
    };
    const Caso casos[] = {
        {"(0,0)-(8,3)",
         FiguraDePrueba("l", 0, 0, 8, 3),
         {{0, 0},
          {1, 0.375},
          {2, 0.75},
          {3, 1.125},
          {4, 1.5},
          {5, 1.875},
          {6, 2.25},
          {7, 2.625},
          {8, 3}},
         {{{0, 0, 0.5}},
          {{1, 0, 0.625}, {1, 1, 0.375}},
          {{2, 0, 0.25}, {2, 1, 0.75}},
          {{3, 1, 0.875}, {3, 2, 0.125}},
          {{4, 1, 0.5}, {4, 2, 0.5}},
          {{5, 1, 0.125}, {5, 2, 0.875}},
          {{6, 2, 0.75}, {6, 3, 0.25}},
          {{7, 2, 0.375}, {7, 3, 0.625}},
          {{8, 3, 0.5}}}},
        // Steep and backwards: the walk goes down the rows, x falling by 1/4 a row.
        {"(1,2)-(0,-2)",
         FiguraDePrueba("l", 1, 2, 0, -2),
         {{1, 2}, {0.75, 1}, {0.5, 0}, {0.25, -1}, {0, -2}},
         {{{1, 2, 0.5}},
          {{1, 1, 0.75}, {0, 1, 0.25}},
          {{1, 0, 0.5}, {0, 0, 0.5}},
          {{1, -1, 0.25}, {0, -1, 0.75}},
          {{0, -2, 0.5}}}},
        // A column on the line lights one pixel fully.
        {"(0,0)-(-3,-3)",
         FiguraDePrueba("l", 0, 0, -3, -3),
         {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}},
         {{{0, 0, 0.5}}, {{-1, -1, 1.0}}, {{-2, -2, 1.0}}, {{-3, -3, 0.5}}}},
        // Both half columns of the ends fall on the one pixel.
        {"one point", FiguraDePrueba("l", 4, -6, 4, -6), {{4, -6}}, {{{4, -6, 1.0}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Recorrido r = Recorrer(FichaWu, caso.linea);
        ASSERT_EQ(r.pasos.size(), caso.pixeles.size());
        for (std::size_t k = 0; k < r.pasos.size(); ++k) {
            EXPECT_EQ(r.pasos[k].Valor(0), caso.valores[k].first) << "step " << k;
            EXPECT_EQ(r.pasos[k].Valor(1), caso.valores[k].second) << "step " << k;
            EXPECT_EQ(DelPaso(r, k), caso.pixeles[k]) << "step " << k;
        }
    }
}

//! Wu's walk against the definition of its intensities: in the column (row, on a steep line)
//! of step k the true line lies at B = b1 + k·db / n, and pixel b of that column gets
//! max(0, 1 − |b − B|), half that in the two end columns; every pixel of positive intensity
//! is lit, by its column's step, and no other. Whole numbers: n·B is b1·n + k·db. The empty
//! text when all holds.
std::string FalloWu(const Figura& f) {
    const i64 x1 = f.FiguraPosXi, y1 = f.FiguraPosYi, dx = f.FiguraPosXf - x1,
              dy = f.FiguraPosYf - y1;
    const bool empinada = std::abs(dy) > std::abs(dx);
    const i64 n = std::max(std::abs(dx), std::abs(dy));
    const i64 a1 = empinada ? y1 : x1, b1 = empinada ? x1 : y1, da = empinada ? dy : dx,
              db = empinada ? dx : dy;
    const Recorrido r = Recorrer(FichaWu, f);
    if (r.pasos.size() != static_cast<std::size_t>(n) + 1)
        return "takes " + std::to_string(r.pasos.size()) + " steps";
    for (i64 k = 0; k <= n; ++k) {
        const std::string donde = "step " + std::to_string(k) + ": ";
        const i64 a = n == 0 ? a1 : a1 + k * da / n;
        const i64 nB = n == 0 ? b1 : b1 * n + k * db, den = n == 0 ? 1 : n;
        const double peso = (n == 0) ? 1.0 : (k == 0 || k == n) ? 0.5 : 1.0;
        std::map<i64, double> esperado;
        const i64 q = prueba::DivisionAbajo(nB, den);
        for (i64 b = q - 2; b <= q + 3; ++b) {
            const i64 lejos = std::abs(b * den - nB);
            if (lejos < den)
                esperado[b] = peso * static_cast<double>(den - lejos) / static_cast<double>(den);
        }
        const PasoAlgoritmo& paso = r.pasos[static_cast<std::size_t>(k)];
        const double va = *paso.Valor(empinada ? 1 : 0), vb = *paso.Valor(empinada ? 0 : 1);
        if (va != static_cast<double>(a) ||
            std::abs(vb - static_cast<double>(nB) / static_cast<double>(den)) > 1e-9)
            return donde + "the line at (" + std::to_string(va) + ", " + std::to_string(vb) + ")";
        std::map<i64, double> hallado;
        for (const PixelAlgoritmo& p : r.PixelesDe(static_cast<std::size_t>(k))) {
            if ((empinada ? p.y : p.x) != a)
                return donde + "a pixel off the column " + std::to_string(a);
            if (!hallado.emplace(empinada ? p.x : p.y, p.intensidad).second)
                return donde + "a pixel lit twice";
        }
        if (hallado.size() != esperado.size())
            return donde + std::to_string(hallado.size()) + " pixels, want " +
                   std::to_string(esperado.size());
        for (const auto& [b, intensidad] : esperado) {
            const auto h = hallado.find(b);
            if (h == hallado.end()) return donde + "pixel " + std::to_string(b) + " not lit";
            if (std::abs(h->second - intensidad) > 1e-12)
                return donde + "pixel " + std::to_string(b) + " at " + std::to_string(h->second) +
                       ", want " + std::to_string(intensidad);
        }
    }
    return {};
}

TEST(Wu, ComoLaDefinicionDeSuIntensidad) {
    for (const Figura& f : prueba::LineasDePrueba(2501, 3000, 60)) {
        const std::string fallo = FalloWu(f);
        EXPECT_EQ(fallo, "") << prueba::Describir(f);
    }
}

} // namespace
} // namespace trazalia
