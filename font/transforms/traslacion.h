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

//! Moves every selected shape by (dx, dy), each moved coordinate rounded half to even, then
//! makes them white and empties the selection. When a result does not fit nothing changes and
//! the console says so; false then.
[[nodiscard]] bool TrasladarSeleccion(Motor& m, double dx, double dy);

//! The second point of a two-point move, picked or typed: Xf, Yf := (x, y), the selection moves
//! by the vector from (Xi, Yi), " -> Pf(x,y)" is echoed and the command ends through state 74.
//! A refused move keeps the command waiting where it is.
void TrasladarHasta(Motor& m, double x, double y);

} // namespace trazalia
