#pragma once
//! Drives an engine into any waiting state of the command table through its entry points,
//! over a small fixed drawing, for the state-table tests and the fuzz targets.

#include "apoyo/estados.h"
#include "shapes/figura.h"

#include <vector>

namespace trazalia {
class Motor;

//! The drawing every scenario starts from (world coordinates):
//! 1: point (10, 10); 2: line (20, 20)-(30, 30); 3: circle centre (0, -50) radius 5.
void DibujoDePrueba(Motor& m);

//! Every state in which the engine can wait for input, with the kind of the shape that modify
//! selected (states 42 and 43 exist once per kind).
struct Escenario {
    NumeroEstado estado;
    TipoFigura seleccion = TipoFigura::Otro;
};
[[nodiscard]] const std::vector<Escenario>& TodosLosEscenarios();

//! Resizes the canvas (at least 140 x 160 holds the drawing), draws the fixed drawing and drives
//! the engine to the scenario's state. Returns whether the engine got there.
bool LlevarA(Motor& m, const Escenario& escenario, int ancho = 800, int alto = 600);

} // namespace trazalia
