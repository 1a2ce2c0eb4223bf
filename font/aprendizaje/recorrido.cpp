/*
 * Records an algorithm's walk into a `Recorrido`. `Recorrer` checks the shape's kind and that a
 * walk exists, then hands the walk a `Registro` bound to the result. Each `Paso` opens a step
 * whose pixels start at the current end of the shared pixel vector, and each `Pixel` adds to the
 * last step opened, so a step must be opened before its pixels.
 */
#include "aprendizaje/recorrido.h"

#include <cassert>

namespace trazalia {

void Registro::Reservar(std::size_t pasos, std::size_t pixeles) {
    recorrido_.pasos.reserve(pasos);
    recorrido_.pixeles.reserve(pixeles);
}

void Registro::Paso(const ValoresPaso& valores) {
    PasoAlgoritmo paso;
    // `primero` is the index the step's first pixel will take in the shared vector.
    paso.primero = static_cast<std::uint32_t>(recorrido_.pixeles.size());
    for (std::size_t i = 0; i < MaxValoresPaso; ++i) {
        if (!valores[i]) continue;
        paso.valores[i] = *valores[i];
        // Bit i marks slot i as filled, so an absent value stays distinct from a zero. For
        // example, values {u, none, d} give `conValor` = 5.
        paso.conValor = static_cast<std::uint8_t>(paso.conValor | 1u << i);
    }
    recorrido_.pasos.push_back(paso);
}

void Registro::Pixel(std::int64_t x, std::int64_t y, double intensidad) {
    assert(!recorrido_.pasos.empty() && recorrido_.pasos.back().cuantos < MaxPixelesPaso);
    recorrido_.pixeles.push_back(
        {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), intensidad});
    ++recorrido_.pasos.back().cuantos;
}

Recorrido Recorrer(const FichaAlgoritmo& ficha, const Figura& figura) {
    Recorrido recorrido;
    recorrido.ficha = &ficha;
    // Even on a mismatch or when there is no walk, `ficha` is set, so the result still names its
    // algorithm, just with no steps.
    if (figura.Tipo() != ficha.figura || !ficha.recorrer) return recorrido;
    Registro registro(recorrido);
    ficha.recorrer(figura, registro);
    return recorrido;
}

} // namespace trazalia
