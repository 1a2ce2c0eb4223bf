#pragma once
//! The document commands of the menu Archivo and clear all: save, save as, export, load, new,
//! exit. Saving and loading make a file the drawing's own (Motor::archivo); a new drawing has
//! none.

#include <string>

namespace trazalia {

class Motor;

//! The save-as flow; true when the drawing was written.
bool FlujoGuardar(Motor& m);
//! Saves to the drawing's own file without a dialog; the save-as flow when it has none.
bool GuardarActual(Motor& m);
//! The canvas, pixel for pixel, as a PNG file chosen in the front end's dialog.
void FlujoExportar(Motor& m);
void FlujoCargar(Motor& m);
//! The load flow after its dialog, for a file named some other way (the command line).
void CargarRuta(Motor& m, const std::string& ruta);
void NuevoDibujo(Motor& m);
void LimpiarTodo(Motor& m);
//! The exit question; the program goes on when the user answers Cancel, or Yes and the
//! drawing was not saved.
void Cexit(Motor& m);

} // namespace trazalia
