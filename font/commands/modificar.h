#pragma once
//! Modification of one selected shape (states 40 to 44).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoModificar(Motor& m);
//! A press in 42 or 43.
void ModificarPress(Motor& m, double px, double py);
//! Typed input in 42 or 43; false when the state does not take that kind.
[[nodiscard]] bool ModificarEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
