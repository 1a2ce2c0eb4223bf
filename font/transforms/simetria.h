#pragma once
//! Symmetry (states 90 to 93).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoSimetria(Motor& m);
//! A mouse press in a waiting state of the command (after the selection window).
void SimetriaPress(Motor& m, double px, double py);
//! Typed input after the selection window; false when the state does not take that kind.
[[nodiscard]] bool SimetriaEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
