#include "commands/seleccion.h"

#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

void PasoEliminar(Motor& m) {
    if (m.Estado == EstadoComando::ElimEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}

void InicioVentana(Motor&, double, double) {}
void FinVentanaSeleccion(Motor&, double, double) {}
void FinVentanaEliminar(Motor&, double, double) {}
void SeleccionarEnVentana(Motor&) {}
void EliminarEnVentana(Motor&) {}
bool DentroDeVentana(const Figura&, double, double, double, double) { return false; }

} // namespace trazalia
