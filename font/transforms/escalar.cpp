#include "transforms/escalar.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoEscalar(Motor& m) {
    if (m.Estado == EstadoComando::EscEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}
bool EscalarEntrada(Motor&, const EntradaConsola&) { return false; }

} // namespace trazalia
