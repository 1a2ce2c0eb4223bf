// Two walks' pixels compared: the sets, the pixels only in one and the measures, on known
// shapes and against sets and distances worked out plainly for many random ones; and what the
// comparison shows of the program's circle and the textbook's.

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/comparacion_texto.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// ---- What the comparison tells a learner who reads a fault.

std::vector<std::string> Frases(const Figura& f, const FichaAlgoritmo& otra) {
    const Recorrido propio = RecorridoPropio(f), otro = Recorrer(otra, f);
    return ExplicarComparacion(f, propio, otro, Comparar(f, propio, otro));
}

const std::string ReglaY =
    "El DDA lleva su posición al píxel más cercano, y una mitad exacta está a la misma distancia "
    "de dos: el programa la redondea al entero par (0.5 va a 0, 1.5 a 2, 2.5 a 2, -0.5 a 0), la "
    "regla con la que convierte en entero cualquier valor, para que las mitades no caigan todas "
    "hacia el mismo lado; el (int)(y + 0.5) de los libros las subiría todas.";

TEST(ComparacionTexto, LasMitadesDelDdaConSusNumeros) {
    struct Caso {
        const char* nombre;
        Figura figura;
        std::vector<std::string> frases;
    };
    const std::string empate =
        ": su término de error es e = 0, un empate, que resuelve avanzando en los dos ejes.";
    const Caso casos[] = {
        {"mitad exacta",
         FiguraDePrueba("l", 0, 0, 2, 1),
         {ReglaY, "Paso 1: y = 0.5, justo entre las filas 0 y 1, va al par, 0: el DDA enciende "
                  "(1, 0). El programa enciende (1, 1)" +
                      empate}},
        // What the table shows as y = 0.5 -> (6, 0): six additions of 1/12 stop just short.
        {"casi una mitad",
         FiguraDePrueba("l", 0, 0, 12, 1),
         {ReglaY, "Paso 6: la tabla muestra y = 0.5, pero la y que el DDA redondea es "
                  "0.49999999999999994: 1/12 no tiene forma exacta en coma flotante, y 6 sumas "
                  "suyas se quedan justo por debajo de la mitad, así que va a 0 (una mitad "
                  "exacta también iría a 0, el par): el DDA enciende (6, 0). El programa "
                  "enciende (6, 1)" +
                      empate}},
        {"desde otra fila",
         FiguraDePrueba("l", 0, 1, 2, 2),
         {ReglaY, "Paso 1: y = 1.5, justo entre las filas 1 y 2, va al par, 2: el DDA enciende "
                  "(1, 2). Es el mismo píxel que enciende el programa."}},
        {"hacia abajo",
         FiguraDePrueba("l", 0, 0, -2, -1),
         {ReglaY, "Paso 1: y = -0.5, justo entre las filas -1 y 0, va al par, 0: el DDA "
                  "enciende (-1, 0). El programa enciende (-1, -1)" +
                      empate}},
        {"empinada",
         FiguraDePrueba("l", 0, 0, 1, 2),
         {"El DDA lleva su posición al píxel más cercano, y una mitad exacta está a la misma "
          "distancia de dos: el programa la redondea al entero par (0.5 va a 0, 1.5 a 2, 2.5 a "
          "2, -0.5 a 0), la regla con la que convierte en entero cualquier valor, para que las "
          "mitades no caigan todas hacia el mismo lado; el (int)(x + 0.5) de los libros las "
          "subiría todas.",
          "Paso 1: x = 0.5, justo entre las columnas 0 y 1, va al par, 0: el DDA enciende "
          "(0, 1). El programa enciende (1, 1)" +
              empate}},
        {"la de la traza",
         FiguraDePrueba("l", 0, 0, 8, 3),
         {ReglaY, "Paso 4: y = 1.5, justo entre las filas 1 y 2, va al par, 2: el DDA enciende "
                  "(4, 2). Es el mismo píxel que enciende el programa."}},
        {"muchas mitades",
         FiguraDePrueba("l", 0, 0, 40, 20),
         {ReglaY,
          "Paso 1: y = 0.5, justo entre las filas 0 y 1, va al par, 0: el DDA enciende (1, 0). "
          "El programa enciende (1, 1)" +
              empate,
          "Paso 3: y = 1.5, justo entre las filas 1 y 2, va al par, 2: el DDA enciende (3, 2). "
          "Es el mismo píxel que enciende el programa.",
          "Paso 5: y = 2.5, justo entre las filas 2 y 3, va al par, 2: el DDA enciende (5, 2). "
          "El programa enciende (5, 3)" +
              empate,
          "En otros 17 pasos la posición cae también en una mitad: 7, 9, 11, 13, 15, 17, 19, 21, "
          "23, 25, 27, 29, …"}},
        {"ninguna mitad", FiguraDePrueba("l", 0, 0, 3, 1), {}},
        {"diagonal", FiguraDePrueba("l", -4, -4, 6, 6), {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Frases(c.figura, FichaDda), c.frases) << c.nombre;
    // The other algorithms' comparisons have nothing of the kind to tell.
    const Figura mitad = FiguraDePrueba("l", 0, 0, 2, 1);
    EXPECT_TRUE(Frases(mitad, FichaWu).empty());
    EXPECT_TRUE(Frases(mitad, FichaSupercubierta).empty());
}

// The steps the words name are the ones whose running value, as the walk holds it, lies within
// a hair of a half on either axis: found here from the doubles, not from the line's integers.
TEST(ComparacionTexto, NombraCadaPasoQueCaeEnUnaMitad) {
    for (const Figura& f : prueba::LineasDePrueba(2904, 600, 0)) {
        const Recorrido dda = Recorrer(FichaDda, f);
        std::vector<int> esperados;
        for (std::size_t k = 1; k < dda.pasos.size(); ++k)
            for (std::size_t eje = 0; eje < 2; ++eje) {
                const double doble = 2 * *dda.pasos[k].Valor(eje);
                if (std::abs(doble - std::round(doble)) < 1e-9 &&
                    std::abs(std::fmod(std::round(doble), 2.0)) == 1.0)
                    esperados.push_back(static_cast<int>(k));
            }
        const std::vector<std::string> frases = Frases(f, FichaDda);
        std::vector<int> nombrados;
        for (std::size_t i = 1; i < frases.size(); ++i) {
            const std::string& s = frases[i];
            if (s.rfind("Paso ", 0) == 0) {
                nombrados.push_back(std::atoi(s.c_str() + 5));
                continue;
            }
            // "En otros N pasos ...: 7, 9 y 11."
            for (std::size_t p = s.find(": ") + 2; p < s.size();) {
                nombrados.push_back(std::atoi(s.c_str() + p));
                p = s.find_first_of(",y", p);
                if (p == std::string::npos) break;
                p = s.find_first_of("0123456789", p);
            }
        }
        if (esperados.size() > 15) esperados.resize(15); // only the first 15 are named
        EXPECT_EQ(nombrados, esperados) << prueba::Describir(f);
        EXPECT_EQ(frases.empty(), esperados.empty()) << prueba::Describir(f);
    }
}

TEST(ComparacionTexto, PorQueElPuntoMedioEnciendeLosMismosPixeles) {
    const auto porque = [](const char* d, const char* p) {
        return std::vector<std::string>{
            "No es casualidad: con un radio entero, los dos deciden cada paso con el mismo "
            "signo. Con u la columna del paso y w la fila del paso anterior, el programa suma "
            "los errores de los dos candidatos, d = 2u² + (w − 1)² + w² − 2R², y el punto medio "
            "mira la circunferencia en el punto entre ellos, p = u² + (w − ½)² − R² − ¼, un "
            "número entero cuando R lo es. Desarrollando, d = 2p + 1: d > 0 justo cuando p ≥ 0, "
            "así que los dos bajan a la fila de dentro en los mismos pasos. En el primer paso, "
            "d = " +
            std::string(d) + " = 2·(" + p + ") + 1."};
    };
    // Radius 10: d = 2·1² + 9² + 10² − 200 = −17, p = 1 − 10 = −9.
    EXPECT_EQ(Frases(FiguraDePrueba("c", 0, 0, 0, 0, 10), FichaPuntoMedio), porque("-17", "-9"));
    // Radius 2, off the origin: d = 2·1² + 1² + 2² − 8 = −1, p = 1 − 2 = −1.
    EXPECT_EQ(Frases(FiguraDePrueba("c", 3, -2, 0, 0, 2), FichaPuntoMedio), porque("-1", "-1"));
    // Radius 1: d = 2 + 0 + 1 − 2 = 1, p = 1 − 1 = 0: the one step both take.
    EXPECT_EQ(Frases(FiguraDePrueba("c", 0, 0, 0, 0, 1), FichaPuntoMedio), porque("1", "0"));
    // No step after the axis pixels: nothing decided, nothing to tell.
    EXPECT_TRUE(Frases(FiguraDePrueba("c", 0, 0, 0, 0, 0), FichaPuntoMedio).empty());
    EXPECT_TRUE(Frases(FiguraDePrueba("c", 4, 4, 0, 0, -3), FichaPuntoMedio).empty());
    // Told only of equal sets: two walks that part are not explained by this.
    const Figura f = FiguraDePrueba("c", 0, 0, 0, 0, 10);
    const Recorrido propio = RecorridoPropio(f), libro = Recorrer(FichaPuntoMedio, f);
    Comparacion distinta = Comparar(f, propio, libro);
    distinta.soloOtros.push_back({0, 0});
    EXPECT_TRUE(ExplicarComparacion(f, propio, libro, distinta).empty());
}

} // namespace
} // namespace trazalia
