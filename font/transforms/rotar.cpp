#include "transforms/rotar.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoRotar(Motor& m) {
    if (m.Estado == EstadoComando::RotEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}
void RotarPress(Motor&, double, double) {}
bool RotarEntrada(Motor&, const EntradaConsola&) { return false; }

} // namespace trazalia
