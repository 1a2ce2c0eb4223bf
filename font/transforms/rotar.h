#pragma once
//! Rotation (states 100 to 104).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoRotar(Motor& m);
//! A mouse press in a waiting state of the command (after the selection window).
void RotarPress(Motor& m, double px, double py);
//! Typed input after the selection window; false when the state does not take that kind.
[[nodiscard]] bool RotarEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
