#pragma once
//! Scaling (states 80 to 84).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoEscalar(Motor& m);
//! Typed input after the selection window; false when the state does not take that kind.
[[nodiscard]] bool EscalarEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
