/*
 * Scans Algoritmos() in order for the first entry matching both key and shape kind, else nullptr.
 */
#include "aprendizaje/algoritmos.h"

namespace trazalia {

const FichaAlgoritmo* BuscarAlgoritmo(std::string_view clave, TipoFigura figura) {
    for (const FichaAlgoritmo* ficha : Algoritmos())
        if (ficha->clave == clave && ficha->figura == figura) return ficha;
    return nullptr;
}

} // namespace trazalia
