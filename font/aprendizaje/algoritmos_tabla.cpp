// The catalogue's one table: the only file that knows every walk. Adding an algorithm is a walk
// under algoritmos/ and a row here.

#include "aprendizaje/algoritmos.h"

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/algoritmos/wu.h"

namespace trazalia {

std::span<const FichaAlgoritmo* const> Algoritmos() {
    static constexpr const FichaAlgoritmo* tabla[] = {
        &FichaLineaPropia, &FichaCirculoPropio, &FichaDda,
        &FichaWu,          &FichaSupercubierta, &FichaPuntoMedio,
    };
    return tabla;
}

} // namespace trazalia
