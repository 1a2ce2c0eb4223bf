// The textbook midpoint circle: its decision values and pixels for radius 10, the radii that
// walk nothing, and every step against the rule it approximates: the midpoint between the two
// candidate rows inside or outside the circle, in whole numbers.

#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using prueba::i64;
using Celda = std::pair<i64, i64>;

std::vector<Celda> Celdas(const Recorrido& r, std::size_t k) {
    std::vector<Celda> celdas;
    for (const PixelAlgoritmo& p : r.PixelesDe(k))
        celdas.emplace_back(p.x, p.y);
    return celdas;
}

TEST(PuntoMedio, Radio10) {
    // Centre (3, -2): the offsets below are from it.
    const Recorrido r = Recorrer(FichaPuntoMedio, FiguraDePrueba("c", 3, -2, 0, 0, 10));
    const i64 p[] = {-9, -6, -1, 6, -3, 8, 5};
    const Celda octante[] = {{1, 10}, {2, 10}, {3, 10}, {4, 9}, {5, 9}, {6, 8}, {7, 7}};
    ASSERT_EQ(r.pasos.size(), 8u);
    EXPECT_EQ(r.pasos[0].Valor(0), 0.0);
    EXPECT_EQ(r.pasos[0].Valor(1), 10.0);
    EXPECT_FALSE(r.pasos[0].Valor(2));
    EXPECT_EQ(Celdas(r, 0), (std::vector<Celda>{{13, -2}, {-7, -2}, {3, 8}, {3, -12}}));
    for (std::size_t k = 1; k < r.pasos.size(); ++k) {
        const auto [u, v] = octante[k - 1];
        EXPECT_EQ(r.pasos[k].Valor(0), static_cast<double>(u)) << "step " << k;
        EXPECT_EQ(r.pasos[k].Valor(1), static_cast<double>(v)) << "step " << k;
        EXPECT_EQ(r.pasos[k].Valor(2), static_cast<double>(p[k - 1])) << "step " << k;
        EXPECT_EQ(Celdas(r, k), (std::vector<Celda>{{3 + u, -2 + v},
                                                    {3 + u, -2 - v},
                                                    {3 - u, -2 + v},
                                                    {3 - u, -2 - v},
                                                    {3 + v, -2 + u},
                                                    {3 + v, -2 - u},
                                                    {3 - v, -2 + u},
                                                    {3 - v, -2 - u}}))
            << "step " << k;
    }
}

TEST(PuntoMedio, RadiosQueNoRecorrenNada) {
    // Radius 0 sets the centre; a negative radius the four axis pixels at its size, as the
    // program's circle does, and walks nothing.
    const Recorrido cero = Recorrer(FichaPuntoMedio, FiguraDePrueba("c", 5, 5, 0, 0, 0));
    ASSERT_EQ(cero.pasos.size(), 1u);
    EXPECT_EQ(Celdas(cero, 0), (std::vector<Celda>{{5, 5}, {5, 5}, {5, 5}, {5, 5}}));
    for (const int radio : {-1, -3, -32768}) {
        const Figura f = FiguraDePrueba("c", 5, -5, 0, 0, radio);
        const Recorrido r = Recorrer(FichaPuntoMedio, f);
        ASSERT_EQ(r.pasos.size(), 1u) << radio;
        EXPECT_EQ(r.pasos[0].Valor(1), static_cast<double>(radio));
        const std::vector<Celda> celdas = Celdas(r, 0);
        const std::vector<Celda> propias = Celdas(RecorridoPropio(f), 0);
        EXPECT_EQ(std::set<Celda>(celdas.begin(), celdas.end()),
                  std::set<Celda>(propias.begin(), propias.end()))
            << radio;
    }
}

//! The largest s with s² <= t (t >= 0).
i64 RaizEntera(i64 t) {
    auto s = static_cast<i64>(std::sqrt(static_cast<double>(t)));
    while (s > 0 && s * s > t)
        --s;
    while ((s + 1) * (s + 1) <= t)
        ++s;
    return s;
}

//! The walk against the rule: the pixel of column u is the highest row v whose lower midpoint
//! (u, v − 1/2) lies inside the circle, u² + (v − 1/2)² < r², that is the largest v with
//! (2v − 1)² < 4(r² − u²), but never more than one row below the column before: the walk
//! chooses between two rows only, which matters on its last step, past the diagonal, where the
//! circle falls faster. The octant takes columns 1, 2, ... for as long as the column before had
//! u < v. A step's p is the circle's function at the midpoint it tests,
//! (u + 1)² + (v − 1/2)² − r², less 1/4, from the offsets of the step before. The empty text
//! when all holds.
std::string FalloPuntoMedio(const Figura& f) {
    const i64 cx = f.FiguraPosXi, cy = f.FiguraPosYi, r = f.FiguraRadio;
    const Recorrido w = Recorrer(FichaPuntoMedio, f);
    if (w.pasos.empty() || w.pasos[0].Valor(1) != static_cast<double>(r))
        return "the first step is not (0, r)";
    i64 u = 0, v = r;
    std::size_t k = 1;
    for (; u < v; ++k) {
        const std::string donde = "step " + std::to_string(k) + ": ";
        if (k >= w.pasos.size()) return donde + "missing";
        const i64 p = (u + 1) * (u + 1) + v * v - v - r * r;
        ++u;
        // The largest odd s = 2v − 1 with s² < 4(r² − u²).
        const i64 t = 4 * (r * r - u * u);
        i64 s = t > 0 ? RaizEntera(t - 1) : -1;
        if (s % 2 == 0) --s;
        v = std::max((s + 1) / 2, v - 1);
        const PasoAlgoritmo& paso = w.pasos[k];
        if (paso.Valor(0) != static_cast<double>(u) || paso.Valor(1) != static_cast<double>(v))
            return donde + "at (" + std::to_string(*paso.Valor(0)) + ", " +
                   std::to_string(*paso.Valor(1)) + "), want (" + std::to_string(u) + ", " +
                   std::to_string(v) + ")";
        if (paso.Valor(2) != static_cast<double>(p))
            return donde + "p " + std::to_string(*paso.Valor(2)) + ", want " + std::to_string(p);
        const std::set<Celda> copias{{cx + u, cy + v}, {cx + u, cy - v}, {cx - u, cy + v},
                                     {cx - u, cy - v}, {cx + v, cy + u}, {cx + v, cy - u},
                                     {cx - v, cy + u}, {cx - v, cy - u}};
        const std::vector<Celda> celdas = Celdas(w, k);
        if (celdas.size() != 8 || std::set<Celda>(celdas.begin(), celdas.end()) != copias)
            return donde + "not the eight copies of (u, v)";
    }
    if (w.pasos.size() != k) return "walks " + std::to_string(w.pasos.size() - k) + " steps more";
    return {};
}

TEST(PuntoMedio, ComoElPuntoMedioEntreLasDosFilas) {
    for (const Figura& f : prueba::CirculosDePrueba(2701, 3000, 60)) {
        const std::string fallo = FalloPuntoMedio(f);
        EXPECT_EQ(fallo, "") << prueba::Describir(f);
    }
}

} // namespace
} // namespace trazalia
