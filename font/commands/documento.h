#pragma once
//! The document commands of the menu Archivo and clear all: save as, load, new, exit.

namespace trazalia {

class Motor;

void FlujoGuardar(Motor& m);
void FlujoCargar(Motor& m);
void NuevoDibujo(Motor& m);
void LimpiarTodo(Motor& m);
//! The exit question; the program ends unless the user answers Cancel.
void Cexit(Motor& m);

} // namespace trazalia
