// The one interface of the rasterising walks: the table finds each algorithm by its word and
// kind of shape, and every walk keeps the same contract on every shape; the program's own walk
// is exactly its trace, read in world coordinates.

#include "aprendizaje/algoritmos.h"
#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/formas_prueba.h"
#include "aprendizaje/traza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

TEST(Algoritmos, CadaUnoPorSuPalabraYSuFigura) {
    const struct {
        const char* clave;
        TipoFigura figura;
        const FichaAlgoritmo* ficha;
    } casos[] = {
        {"bresenham", TipoFigura::Linia, &FichaLineaPropia},
        {"bresenham", TipoFigura::Circulo, &FichaCirculoPropio},
        {"dda", TipoFigura::Linia, &FichaDda},
        {"wu", TipoFigura::Linia, &FichaWu},
        {"supercubierta", TipoFigura::Linia, &FichaSupercubierta},
        {"puntomedio", TipoFigura::Circulo, &FichaPuntoMedio},
        {"wu", TipoFigura::Circulo, nullptr},
        {"puntomedio", TipoFigura::Linia, nullptr},
        {"bresenham", TipoFigura::Punto, nullptr},
        {"DDA", TipoFigura::Linia, nullptr},
        {"", TipoFigura::Otro, nullptr},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(BuscarAlgoritmo(caso.clave, caso.figura), caso.ficha) << caso.clave;
}

//! What every walk keeps: the steps hold the pixels in order, each step from one to eight of
//! them; a value only under a name; intensities in (0, 1], and all 1 unless the algorithm says
//! it shares colour; a line's walk from its first end to its last. The empty text when all holds.
std::string FalloContrato(const FichaAlgoritmo& ficha, const Figura& f) {
    const Recorrido r = Recorrer(ficha, f);
    if (r.ficha != &ficha) return "not marked with its algorithm";
    if (r.pasos.empty()) return "no steps";
    std::size_t siguiente = 0;
    for (std::size_t k = 0; k < r.pasos.size(); ++k) {
        const PasoAlgoritmo& paso = r.pasos[k];
        const std::string donde = "step " + std::to_string(k) + ": ";
        if (paso.primero != siguiente) return donde + "its pixels do not follow the step before";
        if (paso.cuantos < 1 || paso.cuantos > 8)
            return donde + std::to_string(paso.cuantos) + " pixels";
        siguiente += paso.cuantos;
        for (std::size_t i = 0; i < MaxValoresPaso; ++i)
            if (paso.Valor(i) && ficha.valores[i].empty())
                return donde + "value " + std::to_string(i) + " has no name";
        for (const PixelAlgoritmo& p : r.PixelesDe(k))
            if (!(p.intensidad > 0.0 && p.intensidad <= 1.0) ||
                (!ficha.conIntensidades && p.intensidad != 1.0))
                return donde + "intensity " + std::to_string(p.intensidad);
    }
    if (siguiente != r.pixeles.size()) return "pixels after the last step";
    if (ficha.figura == TipoFigura::Linia) {
        const PixelAlgoritmo& a = r.pixeles.front();
        const PixelAlgoritmo& b = r.pixeles.back();
        if (a.x != f.FiguraPosXi || a.y != f.FiguraPosYi) return "does not start at the start";
        if (b.x != f.FiguraPosXf || b.y != f.FiguraPosYf) return "does not end at the end";
    }
    return {};
}

TEST(Algoritmos, TodosCumplenElMismoContrato) {
    const std::vector<Figura> lineas = prueba::LineasDePrueba(2801, 300, 4);
    const std::vector<Figura> circulos = prueba::CirculosDePrueba(2802, 300, 4);
    const Figura otras[] = {FiguraDePrueba("p", 1, 2), FiguraDePrueba("x", 1, 2, 3, 4, 5),
                            FiguraDePrueba("L", 1, 2, 3, 4)};
    for (const FichaAlgoritmo* ficha : Algoritmos()) {
        SCOPED_TRACE(std::string(ficha->clave));
        const bool linea = ficha->figura == TipoFigura::Linia;
        for (const Figura& f : linea ? lineas : circulos) {
            const std::string fallo = FalloContrato(*ficha, f);
            EXPECT_EQ(fallo, "") << prueba::Describir(f);
        }
        // Shapes of another kind: nothing to walk.
        for (const Figura& f : otras)
            EXPECT_TRUE(Recorrer(*ficha, f).pasos.empty()) << prueba::Describir(f);
        EXPECT_TRUE(Recorrer(*ficha, linea ? circulos[0] : lineas[0]).pasos.empty());
    }
}

TEST(Algoritmos, ElPropioEsSuTrazaEnElMundo) {
    // The trace with the origin at canvas pixel (300, 200): world (x, y) is canvas
    // (300 + x, 200 − y). Same steps, values and pixels.
    std::vector<Figura> formas = prueba::LineasDePrueba(2803, 200, 5);
    for (const Figura& c : prueba::CirculosDePrueba(2804, 200, 5))
        formas.push_back(c);
    for (const Figura& f : formas) {
        SCOPED_TRACE(prueba::Describir(f));
        const Recorrido r = RecorridoPropio(f);
        const Traza t = Trazar(f, Origen(300, 200, 600, 400));
        ASSERT_EQ(r.pasos.size(), t.pasos.size());
        ASSERT_EQ(r.pixeles.size(), t.pixeles.size());
        const bool circulo = f.Tipo() == TipoFigura::Circulo;
        for (std::size_t k = 0; k < t.pasos.size(); ++k) {
            const std::optional<double> d =
                t.pasos[k].decision ? std::optional<double>(*t.pasos[k].decision) : std::nullopt;
            EXPECT_EQ(r.pasos[k].Valor(circulo ? 2 : 0), d) << "step " << k;
            if (circulo) {
                EXPECT_EQ(r.pasos[k].Valor(0), static_cast<double>(t.pasos[k].u));
                EXPECT_EQ(r.pasos[k].Valor(1), static_cast<double>(t.pasos[k].v));
            }
            ASSERT_EQ(r.pasos[k].cuantos, t.pasos[k].cuantos) << "step " << k;
        }
        for (std::size_t i = 0; i < t.pixeles.size(); ++i) {
            ASSERT_EQ(300 + r.pixeles[i].x, t.pixeles[i].x) << "pixel " << i;
            ASSERT_EQ(200 - r.pixeles[i].y, t.pixeles[i].y) << "pixel " << i;
        }
    }
    EXPECT_TRUE(RecorridoPropio(FiguraDePrueba("p", 1, 1)).pasos.empty());
}

} // namespace
} // namespace trazalia
