#include "transforms/simetria.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoSimetria(Motor& m) {
    if (m.Estado == EstadoComando::SimEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}
void SimetriaPress(Motor&, double, double) {}
bool SimetriaEntrada(Motor&, const EntradaConsola&) { return false; }

} // namespace trazalia
