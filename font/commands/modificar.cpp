#include "commands/modificar.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoModificar(Motor& m) {
    if (m.Estado == EstadoComando::ModEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}
void ModificarPress(Motor&, double, double) {}
bool ModificarEntrada(Motor&, const EntradaConsola&) { return false; }

} // namespace trazalia
