// Why a step chose its pixel: the candidates and the choice against the trace's own pixels, and
// the sign of the decision value against references written in another form (the line's
// equation at the candidates' column, the circle's residuals u² + v² − R²), for many seeded
// random shapes, clipped and degenerate; and the other algorithms' tables in words.

#include "apoyo/formas.h"
#include "aprendizaje/algoritmos.h"
#include "aprendizaje/porque.h"
#include "aprendizaje/recorrido_texto.h"
#include "aprendizaje/traza.h"
#include "aprendizaje/traza_texto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trazalia {
namespace {

using i64 = std::int64_t;

int Signo(i64 v) {
    return (v > 0) - (v < 0);
}

//! The one chosen is the step's pixel `k` (a circle's copy k), the other one is another.
void ComprobarCandidatos(const Traza& t, std::size_t paso, const DecisionPaso& d,
                         const std::string& caso, std::size_t k = 0) {
    const PixelTraza& ahora = t.PixelesDe(paso)[k];
    const auto& elegido = d.candidatos[d.elegido];
    EXPECT_EQ(elegido.x, ahora.x) << caso;
    EXPECT_EQ(elegido.y, ahora.y) << caso;
    EXPECT_NE(d.candidatos[0], d.candidatos[1]) << caso;
}

//! A line: where the true line crosses the candidates' column (or row, for a steep line) beyond
//! their midpoint, towards the pixel that moves on both axes, e is positive; through it, 0.
void ComprobarLinea(const Traza& t, const std::string& caso) {
    const i64 dx = t.x2 - t.x1, dy = t.y2 - t.y1;
    const bool xMayor = std::abs(dx) >= std::abs(dy);
    for (std::size_t paso = 1; paso < t.pasos.size(); ++paso) {
        const auto d = DecidirPaso(t, paso);
        ASSERT_TRUE(d.has_value()) << caso << " step " << paso;
        ComprobarCandidatos(t, paso, *d, caso + " step " + std::to_string(paso));
        // Both neighbours of the pixel before.
        const PixelTraza& antes = t.PixelesDe(paso - 1).front();
        for (const auto& c : d->candidatos) {
            EXPECT_LE(std::abs(c.x - antes.x), 1) << caso;
            EXPECT_LE(std::abs(c.y - antes.y), 1) << caso;
        }
        const auto& [a, b] = d->candidatos;
        // The line at the column X is y1 + (X − x1)·dy/dx; times 2·dx, against the midpoint's
        // (a.y + b.y)/2, all in whole numbers.
        i64 mas;
        if (xMayor)
            mas = (2 * (t.y1 * dx + (a.x - t.x1) * dy) - (a.y + b.y) * dx) * Signo(dx) *
                  Signo(b.y - a.y);
        else
            mas = (2 * (t.x1 * dy + (a.y - t.y1) * dx) - (a.x + b.x) * dy) * Signo(dy) *
                  Signo(b.x - a.x);
        EXPECT_EQ(Signo(d->valor), Signo(mas)) << caso << " step " << paso;
        EXPECT_EQ(d->Empate(), mas == 0) << caso << " step " << paso;
        EXPECT_EQ(d->elegido, d->valor >= 0 ? 1u : 0u) << caso << " step " << paso;
        ASSERT_TRUE(d->puntoMedio.has_value());
        EXPECT_EQ((*d->puntoMedio)[0], static_cast<double>(a.x + b.x) / 2 + 0.5);
        EXPECT_EQ((*d->puntoMedio)[1], static_cast<double>(a.y + b.y) / 2 + 0.5);
    }
}

//! A circle, at each of its eight copies: the pixel chosen strays less from the circle than
//! the other candidate, its neighbour, measured by u² + v² − R²; and d is positive exactly when
//! the candidate on the step's row strays more.
void ComprobarCirculo(const Traza& t, const std::string& caso) {
    const i64 R = t.radio;
    const auto residuo = [&](const DecisionPaso::Candidato& c) {
        const i64 u = c.x - t.x1, v = c.y - t.y1;
        return std::abs(u * u + v * v - R * R);
    };
    for (std::size_t paso = 1; paso < t.pasos.size(); ++paso) {
        const std::string donde = caso + " step " + std::to_string(paso);
        for (std::size_t k = 0; k < 8; ++k) {
            const auto d = DecidirPaso(t, paso, k);
            ASSERT_TRUE(d.has_value()) << donde;
            ComprobarCandidatos(t, paso, *d, donde + " copy " + std::to_string(k), k);
            const auto& [a, b] = d->candidatos;
            EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << donde;
            EXPECT_LT(residuo(d->candidatos[d->elegido]), residuo(d->candidatos[1 - d->elegido]))
                << donde << " copy " << k;
            EXPECT_EQ(d->elegido, d->valor > 0 ? 1u : 0u) << donde;
            EXPECT_FALSE(d->Empate()) << "d is odd";
            EXPECT_FALSE(d->puntoMedio.has_value());
        }
        // The copy the words name: (u, w) and (u, w − 1) from the centre, y up.
        const i64 u = t.pasos[paso].u, w = t.pasos[paso - 1].v;
        const auto d = DecidirPaso(t, paso);
        EXPECT_EQ(d->candidatos[0], (DecisionPaso::Candidato{t.x1 + u, t.y1 - w})) << donde;
        EXPECT_EQ(d->candidatos[1], (DecisionPaso::Candidato{t.x1 + u, t.y1 - w + 1})) << donde;
    }
}

TEST(Porque, NadaQueDecidir) {
    const Traza punto = Trazar(FiguraDePrueba("p", 3, 4), Origen(10, 10, 20, 20));
    for (std::size_t paso = 0; paso < punto.pasos.size(); ++paso)
        EXPECT_FALSE(DecidirPaso(punto, paso).has_value());
    const Traza linea = Trazar(FiguraDePrueba("l", 0, 0, 8, 3), Origen(10, 10, 20, 20));
    EXPECT_FALSE(DecidirPaso(linea, 0).has_value()) << "the first pixel";
    EXPECT_FALSE(DecidirPaso(linea, linea.pasos.size()).has_value()) << "past the last step";
    const Traza circulo = Trazar(FiguraDePrueba("c", 0, 0, 0, 0, 10), Origen(10, 10, 20, 20));
    EXPECT_FALSE(DecidirPaso(circulo, 0).has_value()) << "the axis pixels";
    const Traza unPixel = Trazar(FiguraDePrueba("l", 3, 3, 3, 3), Origen(10, 10, 20, 20));
    EXPECT_EQ(unPixel.pasos.size(), 1u);
}

TEST(Porque, ElEmpateDeLaLinea) {
    // e runs −2, 4, −6, 0, −10, −4, 2, −8: at step 4 the line passes through the midpoint.
    const Traza t = Trazar(FiguraDePrueba("l", 0, 0, 8, 3), Origen(100, 100, 200, 200));
    const auto d = DecidirPaso(t, 4);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->Empate());
    EXPECT_EQ(d->elegido, 1u);
    EXPECT_EQ(d->candidatos[0], (DecisionPaso::Candidato{104, 99}));
    EXPECT_EQ(d->candidatos[1], (DecisionPaso::Candidato{104, 98}));
    EXPECT_EQ(ReglaEmpate(t), "regla: con e ≥ 0 se avanza en x y en y");
    EXPECT_EQ(NombreDecision(t.tipo), "e");
    ComprobarLinea(t, "(0,0)-(8,3)");
}

TEST(Porque, LineasEnLosOchoOctantesYRecortadas) {
    struct Caso {
        int x1, y1, x2, y2;
    };
    const Caso casos[] = {{0, 0, 8, 3},   {0, 0, 3, 8},    {0, 0, -8, 3},  {0, 0, -3, 8},
                          {0, 0, -8, -3}, {0, 0, -3, -8},  {0, 0, 8, -3},  {0, 0, 3, -8},
                          {0, 0, 8, 8},   {0, 0, -8, 8},   {0, 0, 8, 4},   {0, 0, 4, -8},
                          {-5, 2, 40, 2}, {7, -30, 7, 30}, {-90, 0, 90, 7}};
    for (const Caso& c : casos) {
        // A small canvas: the longer lines leave it.
        const Traza t = Trazar(FiguraDePrueba("l", c.x1, c.y1, c.x2, c.y2), Origen(20, 20, 40, 40));
        ComprobarLinea(t, "(" + std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" +
                              std::to_string(c.x2) + "," + std::to_string(c.y2) + ")");
    }
}

TEST(Porque, FigurasAleatorias) {
    std::mt19937 azar(20261214);
    std::uniform_int_distribution<int> coordenada(-300, 300), radio(-5, 300);
    for (int caso = 0; caso < 400; ++caso) {
        if (caso % 2 == 0) {
            const int x1 = coordenada(azar), y1 = coordenada(azar), x2 = coordenada(azar),
                      y2 = coordenada(azar);
            ComprobarLinea(Trazar(FiguraDePrueba("l", x1, y1, x2, y2), Origen(200, 150, 400, 300)),
                           "line " + std::to_string(x1) + "," + std::to_string(y1) + " " +
                               std::to_string(x2) + "," + std::to_string(y2));
        } else {
            const int x = coordenada(azar), y = coordenada(azar), r = radio(azar);
            ComprobarCirculo(Trazar(FiguraDePrueba("c", x, y, 0, 0, r), Origen(200, 150, 400, 300)),
                             "circle " + std::to_string(x) + "," + std::to_string(y) + " r " +
                                 std::to_string(r));
        }
    }
}

TEST(RecorridoTexto, LasTablasDeLosOtrosAlgoritmos) {
    const Figura linea = FiguraDePrueba("l", 0, 0, 8, 3);
    struct Caso {
        const char* clave;
        std::vector<std::string> columnas;
        std::size_t paso;
        std::vector<std::string> fila;
    };
    const Caso casos[] = {
        {"dda", {"Paso", "x", "y", "Píxeles"}, 1, {"1", "1", "0.375", "(1, 0)"}},
        {"wu",
         {"Paso", "x", "y", "Píxeles", "Intensidades"},
         1,
         {"1", "1", "0.375", "(1, 0) (1, 1)", "0.625 0.375"}},
        {"bresenham", {"Paso", "e", "Píxeles"}, 0, {"0", "", "(0, 0)"}},
    };
    for (const Caso& c : casos) {
        const FichaAlgoritmo* ficha = BuscarAlgoritmo(c.clave, TipoFigura::Linia);
        ASSERT_NE(ficha, nullptr) << c.clave;
        const Recorrido r = Recorrer(*ficha, linea);
        EXPECT_EQ(ColumnasRecorrido(*ficha), c.columnas) << c.clave;
        EXPECT_EQ(FilaRecorrido(r, c.paso), c.fila) << c.clave;
    }
    // The midpoint circle's p, and a cell with a comma quoted in the CSV.
    const Recorrido circulo = Recorrer(*BuscarAlgoritmo("puntomedio", TipoFigura::Circulo),
                                       FiguraDePrueba("c", 0, 0, 0, 0, 10));
    const std::string csv = RecorridoCsv(circulo);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
              "Paso,u,v,p,Píxeles\r\n0,0,10,,\"(10, 0) (-10, 0) (0, 10) (0, -10)\"\r\n");
    EXPECT_NE(csv.find("\r\n1,1,10,-9,\""), std::string::npos) << csv;
    EXPECT_EQ(RecorridoCsv(Recorrido{}), "");
}

} // namespace
} // namespace trazalia
