#pragma once
//! Translation (states 70 to 74).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoTraslacion(Motor& m);
//! A mouse press in a waiting state of the command (after the selection window).
void TraslacionPress(Motor& m, double px, double py);
//! Typed input after the selection window; false when the state does not take that kind.
[[nodiscard]] bool TraslacionEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
