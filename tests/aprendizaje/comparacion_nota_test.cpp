// The comparison as the dock and the driver build it, one build for both, and its words: the
// measures' rows, the note and the legend, in the engine so that every front end shows the same.

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/wu.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/comparacion_texto.h"
#include "aprendizaje/formas_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trazalia {
namespace {

bool Contiene(const std::string& s, const std::string& parte) {
    return s.find(parte) != std::string::npos;
}

TEST(CompararCon, UsaElRecorridoDelProgramaQueSeLeDa) {
    const Figura f = FiguraDePrueba("c", 3, -2, 0, 0, 40);
    const Recorrido propio = RecorridoPropio(f);
    // A walk handed over is the one compared, not walked again: here that of a smaller circle.
    const Recorrido menor = RecorridoPropio(FiguraDePrueba("c", 3, -2, 0, 0, 39));
    const DatosComparacion dado = CompararCon(f, FichaPuntoMedio, menor);
    EXPECT_EQ(dado.propio.pixeles, menor.pixeles);
    EXPECT_EQ(dado.comparacion.soloPropios,
              Comparar(f, menor, Recorrer(FichaPuntoMedio, f)).soloPropios);
    EXPECT_FALSE(dado.comparacion.soloPropios.empty());
    // Without one, the program's walk is made here; the sets are Comparar's.
    const DatosComparacion hecho = CompararCon(f, FichaPuntoMedio);
    EXPECT_EQ(hecho.ficha, &FichaPuntoMedio);
    EXPECT_EQ(hecho.propio.pixeles, propio.pixeles);
    EXPECT_EQ(hecho.otro.pixeles, Recorrer(FichaPuntoMedio, f).pixeles);
    const Comparacion c = Comparar(f, propio, hecho.otro);
    EXPECT_EQ(hecho.comparacion.soloPropios, c.soloPropios);
    EXPECT_EQ(hecho.comparacion.propios.pixeles, c.propios.pixeles);
}

TEST(NotaComparacion, LosCirculosIgualesSegunElOtroAlgoritmo) {
    const Figura f = FiguraDePrueba("c", 0, 0, 0, 0, 10);
    const std::string libro = NotaComparacion(CompararCon(f, FichaPuntoMedio));
    EXPECT_TRUE(Contiene(libro, "Los dos encienden los mismos píxeles.")) << libro;
    EXPECT_TRUE(Contiene(libro, "el del programa sigue mientras x < cx + R / 1.4142 y da 8 pasos "
                                "tras los ejes, con d calculada de nuevo en cada uno (4 "
                                "multiplicaciones y 7 sumas enteras); el del punto medio sigue "
                                "mientras u < v y da 7 pasos, actualizando p (0 multiplicaciones "
                                "y 7 sumas enteras)."))
        << libro;

    // Another circle algorithm that lights the same pixels is not taken for the midpoint one:
    // it is named, and only what its row of the catalogue says is told of it.
    FichaAlgoritmo otra = FichaCirculoPropio;
    otra.clave = "otro";
    otra.nombre = "Otro círculo";
    otra.operaciones.sumasEnteras = 9;
    const std::string nota = NotaComparacion(CompararCon(f, otra));
    EXPECT_FALSE(Contiene(nota, "punto medio")) << nota;
    EXPECT_FALSE(Contiene(nota, "u < v")) << nota;
    EXPECT_TRUE(Contiene(nota, "; el de Otro círculo da 9 pasos (4 multiplicaciones y 9 sumas "
                               "enteras)."))
        << nota;
}

TEST(NotaComparacion, PixelesDistintosYLeyenda) {
    const Figura f = FiguraDePrueba("l", 0, 0, 2, 1);
    const DatosComparacion d = CompararCon(f, FichaDda);
    const std::string nota = NotaComparacion(d);
    EXPECT_TRUE(Contiene(nota, "Difieren en 2 píxeles: 1 solo del programa (borde azul en el "
                               "lienzo) y 1 solo de " +
                                   std::string(FichaDda.nombre) + " (borde rojo y amarillo)."))
        << nota;
    EXPECT_EQ(LeyendaComparacion(FichaWu),
              "En el lienzo, en morado los píxeles de " + std::string(FichaWu.nombre) +
                  " (más opacos cuanto más intensos); con borde rojo y amarillo los que solo "
                  "enciende " +
                  std::string(FichaWu.nombre) +
                  ", con borde azul los que solo enciende el programa.");
}

TEST(MedidasComparacion, FilasConTresDecimalesYLaIntensidadSoloParaWu) {
    const Figura f = FiguraDePrueba("l", 0, 0, 2, 1);
    const std::vector<FilaMedidas> dda = MedidasComparacion(CompararCon(f, FichaDda));
    ASSERT_EQ(dda.size(), 8u);
    EXPECT_EQ(dda[0].titulo, "Píxeles");
    EXPECT_EQ(dda[0].propio, "3");
    EXPECT_EQ(dda[2].titulo, "Distancia máxima a la curva");
    EXPECT_EQ(dda[2].propio, "0.447"); // 1/√5
    EXPECT_EQ(dda[3].otro, "0.149");
    const std::vector<FilaMedidas> wu = MedidasComparacion(CompararCon(f, FichaWu));
    ASSERT_EQ(wu.size(), 9u);
    EXPECT_EQ(wu[4].titulo, "Media ponderada por la intensidad");
}

} // namespace
} // namespace trazalia
