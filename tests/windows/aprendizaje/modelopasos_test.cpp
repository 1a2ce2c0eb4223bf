// The one table model of the trace dock, for the program's trace and for another algorithm's
// walk alike: the engine's cells, numbers on the right and words and pixel lists on the left.

#include "apoyo/formas.h"
#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/recorrido_texto.h"
#include "aprendizaje/traza_texto.h"
#include "windows/aprendizaje/modelopasos.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trazalia {
namespace {

//! The alignment of each column of row 0: 'd' on the right, 'i' on the left.
std::string Alineaciones(const ModeloPasos& modelo) {
    std::string s;
    for (int c = 0; c < modelo.columnCount(); ++c) {
        const auto a = modelo.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        s += a & Qt::AlignRight ? 'd' : a & Qt::AlignLeft ? 'i' : '?';
    }
    return s;
}

ModeloPasos::Tabla DeTraza(std::shared_ptr<const Traza> t, Origen o) {
    return {.columnas = ColumnasTraza(t->tipo),
            .filas = t->pasos.size(),
            .fila = [t = t.get(), o](std::size_t paso) { return FilaTraza(*t, paso, o); },
            .duenyo = t};
}

ModeloPasos::Tabla DeRecorrido(std::shared_ptr<const Recorrido> r) {
    return {.columnas = ColumnasRecorrido(*r->ficha),
            .filas = r->pasos.size(),
            .fila = [r = r.get()](std::size_t paso) { return FilaRecorrido(*r, paso); },
            .duenyo = r};
}

TEST(ModeloPasos, LaTrazaYElRecorridoDeOtroAlgoritmoEnElMismoModelo) {
    const Origen o{50, 40, 100, 80};
    struct Caso {
        Figura figura;
        const char* alineaciones;
    };
    // Paso u v d Elección Fuera Píxeles; Paso x y e Avance Fuera; Paso x y Píxel Fuera.
    for (const Caso& c : {Caso{FiguraDePrueba("c", 1, 2, 0, 0, 9), "ddddidi"},
                          Caso{FiguraDePrueba("l", -3, 1, 12, 5), "ddddid"},
                          Caso{FiguraDePrueba("p", 4, 4), "dddid"}}) {
        auto traza = std::make_shared<const Traza>(Trazar(c.figura, o));
        ModeloPasos modelo;
        modelo.Mostrar(DeTraza(traza, o));
        ASSERT_EQ(modelo.rowCount(), static_cast<int>(traza->pasos.size()));
        EXPECT_EQ(Alineaciones(modelo), c.alineaciones) << c.figura.FiguraTipo;
        const std::vector<std::string> fila = FilaTraza(*traza, 1, o);
        for (int col = 0; col < modelo.columnCount(); ++col)
            EXPECT_EQ(modelo.index(1, col).data().toString().toStdString(),
                      fila[static_cast<std::size_t>(col)]);
        EXPECT_EQ(modelo.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Paso");
    }
    // Paso x y Píxeles; Paso x y Píxeles Intensidades: the algorithm's values are numbers.
    const Figura linea = FiguraDePrueba("l", 0, 0, 7, 3);
    for (const auto& [ficha, alineaciones] :
         {std::pair{&FichaDda, "dddi"}, std::pair{&FichaWu, "dddii"}}) {
        auto recorrido = std::make_shared<const Recorrido>(Recorrer(*ficha, linea));
        ModeloPasos modelo;
        modelo.Mostrar(DeRecorrido(recorrido));
        ASSERT_EQ(modelo.rowCount(), static_cast<int>(recorrido->pasos.size()));
        EXPECT_EQ(Alineaciones(modelo), alineaciones) << ficha->clave;
        EXPECT_EQ(modelo.index(2, 0).data().toString().toStdString(),
                  FilaRecorrido(*recorrido, 2)[0]);
    }
    // An empty table shows nothing.
    ModeloPasos vacio;
    vacio.Mostrar({});
    EXPECT_EQ(vacio.rowCount(), 0);
    EXPECT_EQ(vacio.columnCount(), 0);
}

} // namespace
} // namespace trazalia
