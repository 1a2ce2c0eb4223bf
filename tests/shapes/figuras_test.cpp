// The shape list: 1-based positions, removal shifting later shapes, shared shapes.

#include "shapes/figuras.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace trazalia {
namespace {

// Builds a shared shape whose x alone tells it apart in these tests; x is narrowed to int16, so
// only small values are used.
FiguraPtr Nueva(const char* tipo, int x) {
    auto f = std::make_shared<Figura>();
    f->FiguraTipo = tipo;
    f->FiguraPosXi = static_cast<std::int16_t>(x);
    f->FiguraColor = ColorBlanco;
    return f;
}

// Holds three shapes in `formas` and the same pointers in `lista`, so tests compare list entries
// to `formas` by pointer identity.
class ListaDeTres : public ::testing::Test {
protected:
    // `formas` is declared before `lista` and both are built before this body runs, so the loop
    // adds the three shapes in order, at positions 1 to 3.
    ListaDeTres() {
        for (const FiguraPtr& f : formas)
            lista.Add(f);
    }
    std::vector<FiguraPtr> formas{Nueva("p", 1), Nueva("l", 2), Nueva("c", 3)};
    figuras lista;
};

TEST(Figura, NuevaTieneTodoACeroYTipoVacio) {
    const Figura f;
    EXPECT_EQ(f.FiguraPosXi, 0);
    EXPECT_EQ(f.FiguraPosYi, 0);
    EXPECT_EQ(f.FiguraPosXf, 0);
    EXPECT_EQ(f.FiguraPosYf, 0);
    EXPECT_EQ(f.FiguraRadio, 0);
    EXPECT_EQ(f.FiguraColor, 0);
    EXPECT_EQ(f.FiguraTipo, "");
    EXPECT_EQ(f.Tipo(), TipoFigura::Otro);
}

// Only the exact lowercase one-letter texts map to a kind: "P", "C", "pl" and the empty text all
// give Otro.
TEST(Figura, ElTipoSeComparaLetraALetra) {
    Figura f;
    for (const auto& [texto, tipo] :
         std::vector<std::pair<const char*, TipoFigura>>{{"p", TipoFigura::Punto},
                                                         {"l", TipoFigura::Linia},
                                                         {"c", TipoFigura::Circulo},
                                                         {"P", TipoFigura::Otro},
                                                         {"C", TipoFigura::Otro},
                                                         {"pl", TipoFigura::Otro},
                                                         {"", TipoFigura::Otro}}) {
        f.FiguraTipo = texto;
        EXPECT_EQ(f.Tipo(), tipo) << '"' << texto << '"';
    }
}

TEST_F(ListaDeTres, PosicionesDesdeUno) {
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Item(1), formas[0]);
    EXPECT_EQ(lista.Item(3), formas[2]);
}

// After removing position 1, the shape that was at 2 answers at 1, so positions stay contiguous
// from 1.
TEST_F(ListaDeTres, QuitarLaPrimeraBajaLasDemas) {
    lista.Remove(1);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1), formas[1]);
    EXPECT_EQ(lista.Item(2), formas[2]);
}

TEST_F(ListaDeTres, QuitarEnMedioMantieneElOrden) {
    lista.Remove(2);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1), formas[0]);
    EXPECT_EQ(lista.Item(2), formas[2]);
}

// Removing position 1 over and over empties the list; an empty list's begin equals its end.
TEST_F(ListaDeTres, VaciarQuitandoLaPosicionUno) {
    while (lista.Count() > 0)
        lista.Remove(1);
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.begin(), lista.end());
}

TEST(Figuras, QuitarVariasEnUnaPasadaDevuelveLasQuitadas) {
    // The drawing's removal and its undo's redo share this one pass: the shapes kept in order,
    // the shapes taken given back in the order of their positions.
    struct Caso {
        std::vector<std::int32_t> posiciones;
        std::vector<int> quedan, quitadas; //!< the shapes by their x, 1 to 5
    };
    // Each case lists 1-based positions in ascending order. For example, positions {2, 4} on
    // shapes x 1 to 5 leave 1, 3, 5 and return 2, 4. No positions removes nothing and returns
    // nothing.
    for (const Caso& c :
         {Caso{{}, {1, 2, 3, 4, 5}, {}}, Caso{{1}, {2, 3, 4, 5}, {1}}, Caso{{5}, {1, 2, 3, 4}, {5}},
          Caso{{2, 4}, {1, 3, 5}, {2, 4}}, Caso{{1, 2, 3, 4, 5}, {}, {1, 2, 3, 4, 5}},
          Caso{{1, 3, 5}, {2, 4}, {1, 3, 5}}}) {
        figuras lista;
        for (int x = 1; x <= 5; ++x)
            lista.Add(Nueva("p", x));
        const std::vector<FiguraPtr> quitadas = lista.Quitar(c.posiciones);
        std::vector<int> xQuedan, xQuitadas;
        for (const FiguraPtr& f : lista)
            xQuedan.push_back(f->FiguraPosXi);
        for (const FiguraPtr& f : quitadas)
            xQuitadas.push_back(f->FiguraPosXi);
        EXPECT_EQ(xQuedan, c.quedan) << c.posiciones.size();
        EXPECT_EQ(xQuitadas, c.quitadas) << c.posiciones.size();
        // Count must agree with what iteration shows, so the pass leaves no stale entries.
        EXPECT_EQ(lista.Count(), static_cast<std::int32_t>(c.quedan.size()));
    }
}

// Add stores the shared pointer itself, so recolouring through the selection changes the shape
// seen in `lista`.
TEST_F(ListaDeTres, UnaFormaEnDosListasEsUnSoloObjeto) {
    figuras seleccion;
    seleccion.Add(lista.Item(2));
    seleccion.Item(1)->FiguraColor = ColorSeleccion;
    EXPECT_EQ(lista.Item(2)->FiguraColor, ColorSeleccion);
    EXPECT_EQ(lista.Item(1)->FiguraColor, ColorBlanco);
}

// Removing an entry from `seleccion` leaves `lista` at three shapes. After `lista` and `formas`
// drop theirs, `seleccion` holds the only pointer to the shape with x 3.
TEST_F(ListaDeTres, QuitarDeUnaListaNoLaQuitaDeOtra) {
    figuras seleccion;
    seleccion.Add(lista.Item(1));
    seleccion.Add(lista.Item(3));
    seleccion.Remove(1);
    EXPECT_EQ(lista.Count(), 3);
    lista.Vaciar();
    formas.clear();
    // The list that still holds the shape keeps it alive.
    ASSERT_EQ(seleccion.Count(), 1);
    EXPECT_EQ(seleccion.Item(1)->FiguraPosXi, 3);
}

// Iteration visits shapes in the order they were added, 1 then 2 then 3.
TEST_F(ListaDeTres, ElRecorridoVaDeLaPrimeraALaUltima) {
    std::vector<int> vistas;
    for (const FiguraPtr& f : lista)
        vistas.push_back(f->FiguraPosXi);
    EXPECT_EQ(vistas, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace trazalia
