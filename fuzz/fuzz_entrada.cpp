// Any bytes as one console line, typed in every waiting state of the engine.
#include "apoyo/escenarios.h"
#include "comprobar.h"

#include <cstdint>
#include <string_view>

using namespace trazalia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    if (tam == 0) return 0;
    const auto& escenarios = TodosLosEscenarios();
    const Escenario& escenario = escenarios[datos[0] % escenarios.size()];
    const std::string_view linea(reinterpret_cast<const char*>(datos + 1), tam - 1);

    // The classification alone, in a few states and origins.
    for (EstadoComando e : {EnReposo, EstadoDe(NumeroEstado::PuntoEspera)}) {
        const EntradaConsola c = ClasificarEntrada(linea, e, Origen(70, 80));
        if ((c.TipoEntrada == TipoDeEntrada::Coo || c.TipoEntrada == TipoDeEntrada::Cop) &&
            (c.ValorX < -70 || c.ValorX > 70 || c.ValorY < -80 || c.ValorY > 80))
            std::abort();
        if (c.graAux && (*c.graAux < -359 || *c.graAux > 359)) std::abort();
        if ((c.TipoEntrada == TipoDeEntrada::Num) != c.Num.has_value()) std::abort();
    }

    PuertoNulo puerto;
    Motor m(puerto);
    if (!LlevarA(m, escenario, 140, 160)) return 0;
    const int formas = m.ListaFiguras.Count();
    m.Teclear(linea);
    ExigirInvariantes(m, "Enter");
    if (m.ListaFiguras.Count() < formas - 1) std::abort(); // typing never loses shapes
    m.Esc();
    ExigirInvariantes(m, "Esc");
    return 0;
}
