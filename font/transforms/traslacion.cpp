#include "transforms/traslacion.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoTraslacion(Motor& m) {
    if (m.Estado == EstadoComando::TrasEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}
void TraslacionPress(Motor&, double, double) {}
bool TraslacionEntrada(Motor&, const EntradaConsola&) { return false; }

} // namespace trazalia
