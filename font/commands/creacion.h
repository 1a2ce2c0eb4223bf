#pragma once
//! Points, chained lines and circles (states 10 to 32).

#include "commands/entrada.h"

namespace trazalia {

class Motor;

void PasoPunto(Motor& m);
void PasoLinia(Motor& m);
void PasoCircunferencia(Motor& m);

//! A press in 10, 20, 21, 30 or 31 at canvas position (px, py).
void CreacionPress(Motor& m, double px, double py);
//! Typed input in a creation state; false when the state does not take that kind.
[[nodiscard]] bool CreacionEntrada(Motor& m, const EntradaConsola& e);

} // namespace trazalia
