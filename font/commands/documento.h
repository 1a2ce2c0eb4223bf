#pragma once
//! The document commands of the menu Archivo and clear all: save, save as, export, load, new,
//! exit. Saving and loading make a file the drawing's own (Motor::archivo); a new drawing has
//! none.

#include <string>

namespace trazalia {

class Motor;

//! The file a save writes for the name chosen in its dialog: ".tzl" added to a name that does
//! not end in "tzl" in any letter case ("casa" is casa.tzl, "dibujo.TZL" stays as it is).
[[nodiscard]] std::string ArchivoDibujo(std::string ruta);
//! The file a picture is written to: ".png" added unless the name ends in ".png" in any case.
[[nodiscard]] std::string ArchivoImagen(std::string ruta);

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
