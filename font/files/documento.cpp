#include "files/documento.h"

#include "commands/motor.h"

namespace trazalia {

void FlujoGuardar(Motor&) {}
void FlujoCargar(Motor&) {}
void NuevoDibujo(Motor&) {}
void LimpiarTodo(Motor&) {}
void Cexit(Motor& m) { m.Conf = 1; }

} // namespace trazalia
