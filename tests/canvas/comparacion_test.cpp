// Two walks' pixels compared: the sets, the pixels only in one and the measures, on known
// shapes and against sets and distances worked out plainly for many random ones; and what the
// comparison shows of the program's circle and the textbook's.

#include "canvas/comparacion.h"
#include "canvas/dda.h"
#include "canvas/formas_prueba.h"
#include "canvas/propios.h"
#include "canvas/puntomedio.h"
#include "canvas/supercubierta.h"
#include "canvas/wu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

using prueba::i64;

TEST(Comparacion, DdaYBresenhamEnUnaMitad) {
    // y = x / 2 at x = 1 is a half: the DDA takes row 0, Bresenham row 1; both 1/√5 from the
    // line, the ends on it.
    const Figura f = FiguraDePrueba("l", 0, 0, 2, 1);
    const Comparacion c = Comparar(f, RecorridoPropio(f), Recorrer(FichaDda, f));
    EXPECT_EQ(c.soloPropios, (std::vector<PixelMundo>{{1, 1}}));
    EXPECT_EQ(c.soloOtros, (std::vector<PixelMundo>{{1, 0}}));
    for (const Medidas& m : {c.propios, c.otros}) {
        EXPECT_EQ(m.pixeles, 3u);
        EXPECT_EQ(m.soloEste, 1u);
        EXPECT_DOUBLE_EQ(m.distanciaMaxima, 1 / std::sqrt(5.0));
        EXPECT_DOUBLE_EQ(m.distanciaMedia, 1 / std::sqrt(5.0) / 3);
        EXPECT_DOUBLE_EQ(m.distanciaMediaPonderada, m.distanciaMedia);
    }
    EXPECT_EQ(c.propios.operaciones, FichaLineaPropia.operaciones);
    EXPECT_EQ(c.otros.operaciones, FichaDda.operaciones);
}

TEST(Comparacion, WuCubreLaLineaDeBresenham) {
    // Every Bresenham pixel of (0,0)-(8,3) is one of Wu's 16; Wu's others in reading order.
    const Figura f = FiguraDePrueba("l", 0, 0, 8, 3);
    const Comparacion c = Comparar(f, RecorridoPropio(f), Recorrer(FichaWu, f));
    EXPECT_EQ(c.propios.pixeles, 9u);
    EXPECT_EQ(c.otros.pixeles, 16u);
    EXPECT_TRUE(c.soloPropios.empty());
    EXPECT_EQ(c.soloOtros,
              (std::vector<PixelMundo>{{6, 3}, {3, 2}, {7, 2}, {1, 1}, {4, 1}, {5, 1}, {2, 0}}));
    // Wu's far pixels are lit less: weighted, its pixels lie nearer the line.
    EXPECT_LT(c.otros.distanciaMediaPonderada, c.otros.distanciaMedia);
}

//! The distance from (x, y) to the segment, worked out as the nearer end or, where the foot of
//! the perpendicular falls between the ends, the height over the line.
double DistanciaASegmento(const Figura& f, double x, double y) {
    const double x1 = f.FiguraPosXi, y1 = f.FiguraPosYi, x2 = f.FiguraPosXf, y2 = f.FiguraPosYf;
    const double a = std::hypot(x - x1, y - y1), b = std::hypot(x - x2, y - y2);
    const double largo = std::hypot(x2 - x1, y2 - y1);
    const bool entre = (x - x1) * (x2 - x1) + (y - y1) * (y2 - y1) > 0 &&
                       (x - x2) * (x1 - x2) + (y - y2) * (y1 - y2) > 0;
    if (largo == 0 || !entre) return std::min(a, b);
    return std::abs((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / largo;
}

//! The comparison against plain sets: each walk's pixels sorted into reading order, each once at
//! its largest intensity, the pixels only in one looked up there, the measures summed over them.
std::string FalloComparacion(const Figura& f, const Recorrido& a, const Recorrido& b) {
    // Each set as a sorted list keyed (−y, x), reading order, at the largest intensity.
    using Lista = std::vector<std::pair<std::pair<i64, i64>, double>>;
    const auto lista = [](const Recorrido& r) {
        Lista l;
        for (const PixelAlgoritmo& p : r.pixeles)
            l.push_back({{-i64{p.y}, p.x}, p.intensidad});
        std::sort(l.begin(), l.end());
        Lista unica;
        for (const auto& e : l) {
            if (!unica.empty() && unica.back().first == e.first)
                unica.back().second = e.second; // sorted: the last is the largest
            else
                unica.push_back(e);
        }
        return unica;
    };
    const Lista ma = lista(a), mb = lista(b);
    const auto solo = [](const Lista& x, const Lista& y) {
        std::vector<PixelMundo> s;
        for (const auto& [clave, i] : x)
            if (!std::binary_search(y.begin(), y.end(), std::pair{clave, 0.0},
                                    [](const auto& p, const auto& q) { return p.first < q.first; }))
                s.push_back({static_cast<std::int32_t>(clave.second),
                             static_cast<std::int32_t>(-clave.first)});
        return s;
    };
    const auto distancia = [&](double x, double y) {
        if (f.Tipo() == TipoFigura::Linia) return DistanciaASegmento(f, x, y);
        return std::abs(std::hypot(x - f.FiguraPosXi, y - f.FiguraPosYi) - std::abs(f.FiguraRadio));
    };
    const auto medir = [&](const auto& m, std::size_t soloEste) {
        Medidas r;
        r.pixeles = m.size();
        r.soloEste = soloEste;
        double suma = 0, ponderada = 0, pesos = 0;
        for (const auto& [clave, i] : m) {
            const double d =
                distancia(static_cast<double>(clave.second), static_cast<double>(-clave.first));
            r.distanciaMaxima = std::max(r.distanciaMaxima, d);
            suma += d;
            ponderada += d * i;
            pesos += i;
        }
        r.distanciaMedia = m.empty() ? 0 : suma / static_cast<double>(m.size());
        r.distanciaMediaPonderada = pesos > 0 ? ponderada / pesos : 0;
        return r;
    };
    const Comparacion c = Comparar(f, a, b);
    if (c.soloPropios != solo(ma, mb)) return "the pixels only in the first";
    if (c.soloOtros != solo(mb, ma)) return "the pixels only in the second";
    const Medidas ea = medir(ma, c.soloPropios.size()), eb = medir(mb, c.soloOtros.size());
    for (const auto& [hallada, esperada, cual] :
         {std::tuple{c.propios, ea, "first"}, std::tuple{c.otros, eb, "second"}}) {
        const auto cerca = [](double x, double y) {
            return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y));
        };
        if (hallada.pixeles != esperada.pixeles || hallada.soloEste != esperada.soloEste)
            return std::string("the counts of the ") + cual;
        if (!cerca(hallada.distanciaMaxima, esperada.distanciaMaxima) ||
            !cerca(hallada.distanciaMedia, esperada.distanciaMedia) ||
            !cerca(hallada.distanciaMediaPonderada, esperada.distanciaMediaPonderada))
            return std::string("the distances of the ") + cual + ": " +
                   std::to_string(hallada.distanciaMaxima) + " " +
                   std::to_string(hallada.distanciaMedia) + " " +
                   std::to_string(hallada.distanciaMediaPonderada) + ", want " +
                   std::to_string(esperada.distanciaMaxima) + " " +
                   std::to_string(esperada.distanciaMedia) + " " +
                   std::to_string(esperada.distanciaMediaPonderada);
    }
    return {};
}

TEST(Comparacion, ComoConjuntosYDistanciasHechosAMano) {
    for (const Figura& f : prueba::LineasDePrueba(2901, 400, 0)) {
        const Recorrido propio = RecorridoPropio(f);
        for (const FichaAlgoritmo* otra : {&FichaDda, &FichaWu, &FichaSupercubierta}) {
            const std::string fallo = FalloComparacion(f, propio, Recorrer(*otra, f));
            EXPECT_EQ(fallo, "") << otra->clave << " " << prueba::Describir(f);
        }
    }
    for (const Figura& f : prueba::CirculosDePrueba(2902, 400, 0)) {
        const std::string fallo =
            FalloComparacion(f, RecorridoPropio(f), Recorrer(FichaPuntoMedio, f));
        EXPECT_EQ(fallo, "") << prueba::Describir(f);
    }
    // A walk with nothing to compare.
    const Figura punto = FiguraDePrueba("p", 0, 0);
    const Comparacion c = Comparar(punto, RecorridoPropio(punto), Recorrer(FichaDda, punto));
    EXPECT_EQ(c.propios.pixeles + c.otros.pixeles, 0u);
    EXPECT_EQ(c.otros.distanciaMedia, 0.0);
}

TEST(Comparacion, ElCirculoDelProgramaEsElDelPuntoMedio) {
    // The program's decision value is the textbook's p doubled plus one: the sum of the two
    // candidates' signed errors, 2(u + 1)² + (v − 1)² + v² − 2r², is 2·p + 1. So both choose
    // alike and light the same pixels; only where the walks stop differs (the program walks
    // while u < r / 1.4142, the textbook while u < v), which the mirrored copies hide.
    std::vector<Figura> circulos;
    for (int r = 0; r <= 1500; ++r)
        circulos.push_back(FiguraDePrueba("c", r % 7 - 3, r % 5 - 2, 0, 0, r));
    for (const Figura& f : prueba::CirculosDePrueba(2903, 0, 6))
        circulos.push_back(f);
    for (const Figura& f : circulos) {
        const Recorrido propio = RecorridoPropio(f), libro = Recorrer(FichaPuntoMedio, f);
        const std::size_t comunes = std::min(propio.pasos.size(), libro.pasos.size());
        for (std::size_t k = 1; k < comunes; ++k)
            ASSERT_EQ(*propio.pasos[k].Valor(2), 2 * *libro.pasos[k].Valor(2) + 1)
                << prueba::Describir(f) << " step " << k;
        const Comparacion c = Comparar(f, propio, libro);
        EXPECT_TRUE(c.soloPropios.empty() && c.soloOtros.empty()) << prueba::Describir(f);
    }
}

} // namespace
} // namespace trazalia
