#include "aprendizaje/algoritmos.h"

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/algoritmos/supercubierta.h"
#include "aprendizaje/algoritmos/wu.h"

namespace trazalia {

void Registro::Reservar(std::size_t pasos, std::size_t pixeles) {
    recorrido_.pasos.reserve(pasos);
    recorrido_.pixeles.reserve(pixeles);
}

void Registro::Paso(const ValoresPaso& valores) {
    PasoAlgoritmo paso;
    paso.primero = static_cast<std::uint32_t>(recorrido_.pixeles.size());
    for (std::size_t i = 0; i < MaxValoresPaso; ++i) {
        if (!valores[i]) continue;
        paso.valores[i] = *valores[i];
        paso.conValor = static_cast<std::uint8_t>(paso.conValor | 1u << i);
    }
    recorrido_.pasos.push_back(paso);
}

void Registro::Pixel(std::int64_t x, std::int64_t y, double intensidad) {
    recorrido_.pixeles.push_back(
        {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), intensidad});
    ++recorrido_.pasos.back().cuantos;
}

std::span<const FichaAlgoritmo* const> Algoritmos() {
    static constexpr const FichaAlgoritmo* tabla[] = {
        &FichaLineaPropia, &FichaCirculoPropio, &FichaDda,
        &FichaWu,          &FichaSupercubierta, &FichaPuntoMedio,
    };
    return tabla;
}

const FichaAlgoritmo* BuscarAlgoritmo(std::string_view clave, TipoFigura figura) {
    for (const FichaAlgoritmo* ficha : Algoritmos())
        if (ficha->clave == clave && ficha->figura == figura) return ficha;
    return nullptr;
}

Recorrido Recorrer(const FichaAlgoritmo& ficha, const Figura& figura) {
    Recorrido recorrido;
    recorrido.ficha = &ficha;
    if (figura.Tipo() != ficha.figura || !ficha.recorrer) return recorrido;
    Registro registro(recorrido);
    ficha.recorrer(figura, registro);
    return recorrido;
}

} // namespace trazalia
