#pragma once
//! The file dialogs of the drawing files: save as and open, both starting in the folder "save"
//! beside the program, or in the user's documents when the program has no such folder.

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace trazalia::Combos {

inline constexpr const char* TituloGuardar = "Guardar archivo como";
inline constexpr const char* TituloAbrir = "Abrir archivos";
inline constexpr const char* FiltroDibujos = "Archivos de texto (*.tzl)";
//! The folder the dialogs start in (Rutas::CarpetaGuardados).
[[nodiscard]] QString CarpetaGuardados();

//! The save dialog, set up but not shown.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* duenyo);
//! The open dialog, set up but not shown.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* duenyo);

//! Runs the save dialog: the chosen path, or the empty text when it was cancelled.
[[nodiscard]] std::string DialogoGuardar(QWidget* duenyo);
//! Runs the open dialog: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoAbrir(QWidget* duenyo);

//! The path without the spaces at both of its ends.
[[nodiscard]] QString SinEspacios(const QString& ruta);

} // namespace trazalia::Combos
