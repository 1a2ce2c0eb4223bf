// The DDA line: its running values on a known line, its pixels against the line's equation
// solved per column in whole numbers, and where it parts from the program's Bresenham.

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using prueba::i64;

//! The shortest text that reads back as the same double: the drift of the additions shows, where
//! the program's echo would round it away.
std::string Exacto(double v) {
    char texto[32];
    const auto fin = std::to_chars(texto, texto + sizeof texto, v).ptr;
    return std::string(texto, fin);
}

std::string Par(i64 x, i64 y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

TEST(Dda, ValoresCorrientesYRedondeoAlPar) {
    struct Caso {
        const char* nombre;
        Figura linea;
        std::vector<std::pair<double, double>> valores;
        std::vector<std::pair<i64, i64>> pixeles;
    };
    const Caso casos[] = {
        // y = 3x / 8: 1.5 rounds to 2, the even neighbour.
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
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}}},
        // Steep and backwards: x falls by 1/2 a row; 1.5 goes to 2, 0.5 to 0 and -0.5 to 0.
        {"(2,1)-(-1,-5)",
         FiguraDePrueba("l", 2, 1, -1, -5),
         {{2, 1}, {1.5, 0}, {1, -1}, {0.5, -2}, {0, -3}, {-0.5, -4}, {-1, -5}},
         {{2, 1}, {2, 0}, {1, -1}, {0, -2}, {0, -3}, {0, -4}, {-1, -5}}},
        {"one point", FiguraDePrueba("l", -7, 9, -7, 9), {{-7, 9}}, {{-7, 9}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Recorrido r = Recorrer(FichaDda, caso.linea);
        ASSERT_EQ(r.pasos.size(), caso.valores.size());
        for (std::size_t k = 0; k < r.pasos.size(); ++k) {
            EXPECT_EQ(r.pasos[k].Valor(0), caso.valores[k].first) << "step " << k;
            EXPECT_EQ(r.pasos[k].Valor(1), caso.valores[k].second) << "step " << k;
            ASSERT_EQ(r.pasos[k].cuantos, 1u);
            const PixelAlgoritmo p = r.PixelesDe(k)[0];
            EXPECT_EQ(std::make_pair(i64{p.x}, i64{p.y}), caso.pixeles[k]) << "step " << k;
            EXPECT_EQ(p.intensidad, 1.0);
        }
    }
}

//! The line crosses step k's column (row, on a steep line) at b1 + k·db / n exactly, n the
//! longer side. Where that is no half the DDA must take the nearest pixel; at an exact half
//! either neighbour, for the running value may have drifted off it by the error of its
//! additions, and the even one when it is the half itself. The running values must stay within
//! a millionth of the line. The empty text when all holds.
std::string FalloDda(const Figura& f) {
    const i64 x1 = f.FiguraPosXi, y1 = f.FiguraPosYi, dx = f.FiguraPosXf - x1,
              dy = f.FiguraPosYf - y1;
    const bool xMayor = std::abs(dx) >= std::abs(dy);
    const i64 n = std::max(std::abs(dx), std::abs(dy));
    const i64 a1 = xMayor ? x1 : y1, b1 = xMayor ? y1 : x1, da = xMayor ? dx : dy,
              db = xMayor ? dy : dx;
    const Recorrido r = Recorrer(FichaDda, f);
    if (r.pasos.size() != static_cast<std::size_t>(n) + 1)
        return "takes " + std::to_string(r.pasos.size()) + " steps";
    for (i64 k = 0; k <= n; ++k) {
        const PasoAlgoritmo& paso = r.pasos[static_cast<std::size_t>(k)];
        const std::string donde = "step " + std::to_string(k) + ": ";
        if (paso.cuantos != 1) return donde + "not one pixel";
        const PixelAlgoritmo p = r.PixelesDe(static_cast<std::size_t>(k))[0];
        const i64 pa = xMayor ? p.x : p.y, pb = xMayor ? p.y : p.x;
        const double va = *paso.Valor(xMayor ? 0 : 1), vb = *paso.Valor(xMayor ? 1 : 0);
        const i64 a = n == 0 ? a1 : a1 + k * da / n;
        const i64 num = n == 0 ? b1 : b1 * n + k * db, den = n == 0 ? 1 : n;
        const i64 q = prueba::DivisionAbajo(num, den), resto = num - q * den;
        const double exacto = static_cast<double>(num) / static_cast<double>(den);
        if (va != static_cast<double>(a) || pa != a)
            return donde + "along the longer side at " + std::to_string(va) + ", pixel " +
                   std::to_string(pa) + ", want " + std::to_string(a);
        if (std::abs(vb - exacto) > 1e-6)
            return donde + "running value " + Exacto(vb) + ", the line is at " + Exacto(exacto);
        if (2 * resto != den) {
            const i64 cercano = 2 * resto < den ? q : q + 1;
            if (pb != cercano)
                return donde + "pixel " + std::to_string(pb) + " for " + Exacto(exacto) +
                       ", want " + std::to_string(cercano);
        } else if (pb != q && pb != q + 1) {
            return donde + "pixel " + std::to_string(pb) + " beside the half " + Exacto(exacto);
        } else if (vb == exacto && pb % 2 != 0) {
            return donde + "the half " + Exacto(exacto) + " went to the odd " + std::to_string(pb);
        }
    }
    return {};
}

TEST(Dda, ComoLaEcuacionDeLaRectaPorColumna) {
    for (const Figura& f : prueba::LineasDePrueba(2401, 3000, 200)) {
        const std::string fallo = FalloDda(f);
        EXPECT_EQ(fallo, "") << prueba::Describir(f);
    }
}

//! The steps where the DDA's pixel is not the program's, in words; a difference anywhere but at
//! an exact half of the line is a failure.
std::vector<std::string> Diferencias(const Figura& f) {
    const Recorrido dda = Recorrer(FichaDda, f), propio = RecorridoPropio(f);
    std::vector<std::string> textos;
    if (dda.pasos.size() != propio.pasos.size()) {
        ADD_FAILURE() << prueba::Describir(f) << ": " << dda.pasos.size() << " DDA steps, "
                      << propio.pasos.size() << " Bresenham steps";
        return textos;
    }
    const i64 x1 = f.FiguraPosXi, y1 = f.FiguraPosYi, dx = f.FiguraPosXf - x1,
              dy = f.FiguraPosYf - y1;
    const bool xMayor = std::abs(dx) >= std::abs(dy);
    const i64 n = std::max(std::abs(dx), std::abs(dy));
    for (std::size_t k = 0; k < dda.pasos.size(); ++k) {
        const PixelAlgoritmo a = dda.PixelesDe(k)[0], b = propio.PixelesDe(k)[0];
        if (a.x == b.x && a.y == b.y) continue;
        const i64 num = (xMayor ? y1 : x1) * n + static_cast<i64>(k) * (xMayor ? dy : dx);
        const std::string texto = Par(x1, y1) + "-" + Par(f.FiguraPosXf, f.FiguraPosYf) + " step " +
                                  std::to_string(k) + ": " + (xMayor ? "y = " : "x = ") +
                                  Exacto(*dda.pasos[k].Valor(xMayor ? 1 : 0)) + ", DDA " +
                                  Par(a.x, a.y) + ", Bresenham " + Par(b.x, b.y);
        if (2 * (num - prueba::DivisionAbajo(num, n) * n) != n)
            ADD_FAILURE() << "not at an exact half: " << texto;
        textos.push_back(texto);
    }
    return textos;
}

TEST(DdaFrenteABresenham, SoloDifierenEnUnaMitadExacta) {
    // Every line within 16 of four starts of either parity. Bresenham's tie always goes forward
    // along the walk; the DDA's half goes to the even neighbour, or, where its additions have
    // drifted off the half, to the side they drifted to.
    std::vector<std::string> halladas;
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}, {-3, 5}})
        for (int dx = -16; dx <= 16; ++dx)
            for (int dy = -16; dy <= 16; ++dy)
                for (const std::string& t : Diferencias(FiguraDePrueba("l", x, y, x + dx, y + dy)))
                    halladas.push_back(t);
    const auto hallada = [&](const std::string& t) {
        return std::find(halladas.begin(), halladas.end(), t) != halladas.end();
    };
    // The half rounded to even against the tie forward.
    EXPECT_TRUE(hallada("(0,0)-(2,1) step 1: y = 0.5, DDA (1,0), Bresenham (1,1)"));
    EXPECT_TRUE(hallada("(0,0)-(2,-1) step 1: y = -0.5, DDA (1,0), Bresenham (1,-1)"));
    EXPECT_TRUE(hallada("(0,0)-(1,2) step 1: x = 0.5, DDA (0,1), Bresenham (1,1)"));
    // Drift: three additions of 1/6 and of 1/12 miss the half by one unit of the last place.
    EXPECT_TRUE(hallada("(0,1)-(6,0) step 3: y = 0.5000000000000001, DDA (3,1), Bresenham (3,0)"));
    EXPECT_TRUE(
        hallada("(0,0)-(12,1) step 6: y = 0.49999999999999994, DDA (6,0), Bresenham (6,1)"));
    // Halves where the even neighbour is the forward one, by the rule or by the drift.
    for (const char* linea : {"(0,1)-(2,2) ", "(0,1)-(6,2) "})
        EXPECT_TRUE(std::none_of(halladas.begin(), halladas.end(), [&](const std::string& t) {
            return t.starts_with(linea);
        })) << linea;

    for (const Figura& f : prueba::LineasDePrueba(2402, 0, 200))
        Diferencias(f);
}

} // namespace
} // namespace trazalia
