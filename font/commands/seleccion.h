#pragma once
//! Selection windows: the rectangle states and deletion (40/41, 50/51, 70/71, 80/81, 90/91,
//! 100/101).

namespace trazalia {

class Motor;
struct Figura;

void PasoEliminar(Motor& m);

//! The press that opens a rectangle: stores the corner, moves to the open state, nothing else.
void InicioVentana(Motor& m, double px, double py);
//! The release that closes a selecting rectangle (41, 71, 81, 91, 101).
void FinVentanaSeleccion(Motor& m, double px, double py);
//! The release that closes the delete rectangle (51).
void FinVentanaEliminar(Motor& m, double px, double py);

void SeleccionarEnVentana(Motor& m);
void EliminarEnVentana(Motor& m);

//! The strict inside test of one shape against the ordered window (xi < xf, yi < yf).
[[nodiscard]] bool DentroDeVentana(const Figura& f, double xi, double yi, double xf, double yf);

} // namespace trazalia
