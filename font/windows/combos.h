#pragma once
//! The file dialogs: save as and open for the drawing files, the picture of the canvas and the
//! trace's table. They start in the folder of the last file chosen in one of them, while it
//! exists; otherwise in the folder "save" beside the program, or in the user's documents when the
//! program has none. Once one closes, the window that owns it takes the keyboard back.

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
inline constexpr const char* TituloExportar = "Exportar imagen";
inline constexpr const char* FiltroImagenes = "Imágenes PNG (*.png)";
inline constexpr const char* TituloTabla = "Guardar tabla";
inline constexpr const char* FiltroTablas = "Tablas CSV (*.csv)";
//! The name the table's dialog offers.
inline constexpr const char* NombreTabla = "traza.csv";
inline constexpr const char* TituloResultados = "Guardar resultados de la práctica";
//! The name the dialog of a practice's results offers.
inline constexpr const char* NombreResultados = "practica.csv";
inline constexpr const char* TituloSesion = "Guardar sesión";
inline constexpr const char* FiltroSesiones = "Sesiones de Trazalia (*.tzs)";
//! The name the session's dialog offers.
inline constexpr const char* NombreSesion = "sesion.tzs";
inline constexpr const char* TituloReproducir = "Reproducir sesión";
//! The folder the dialogs start in: where the last file was chosen, while it exists, otherwise
//! Rutas::CarpetaGuardados.
[[nodiscard]] QString CarpetaGuardados();
//! The folder of the last file chosen in a dialog, as remembered (empty: none yet).
[[nodiscard]] QString CarpetaRecordada();
//! Remembers `carpeta` as the folder of the last file chosen; empty forgets it.
void RecordarCarpeta(const QString& carpeta);

//! The save dialog, set up but not shown. With `archivo`, the drawing's own file, it opens on
//! that file's folder (while it exists) with its name ready to confirm.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* duenyo,
                                                               const QString& archivo = {});
//! The open dialog, set up but not shown; with `archivo` it offers that file as the save
//! dialog offers the drawing's own.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* duenyo,
                                                             const QString& archivo = {});
//! The dialog for a picture of the canvas, set up but not shown; with `archivo` it offers it.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoExportar(QWidget* duenyo,
                                                                const QString& archivo = {});
//! The dialog for the trace's table as CSV, set up but not shown; it offers `archivo`, or
//! NombreTabla without one.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoTabla(QWidget* duenyo,
                                                             const QString& archivo = {});

//! Runs the save dialog: the chosen path, or the empty text when it was cancelled.
[[nodiscard]] std::string DialogoGuardar(QWidget* duenyo, const QString& archivo = {});
//! Runs the open dialog: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoAbrir(QWidget* duenyo, const QString& archivo = {});
//! Runs the picture dialog: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoExportar(QWidget* duenyo,
                                                         const QString& archivo = {});
//! Runs the table's dialog: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoTabla(QWidget* duenyo, const QString& archivo = {});
//! The dialog for a practice's results as CSV, set up but not shown; it offers `archivo`, or
//! NombreResultados without one.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoResultados(QWidget* duenyo,
                                                                  const QString& archivo = {});
//! Runs the dialog of a practice's results: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoResultados(QWidget* duenyo,
                                                           const QString& archivo = {});
//! The dialog for a recorded session, set up but not shown; it offers `archivo`, or
//! NombreSesion without one.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoSesion(QWidget* duenyo,
                                                              const QString& archivo = {});
//! Runs the session's dialog: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoSesion(QWidget* duenyo,
                                                       const QString& archivo = {});
//! The dialog that picks a session to play, set up but not shown: existing files only.
[[nodiscard]] std::unique_ptr<QFileDialog> CrearDialogoReproducir(QWidget* duenyo);
//! Runs it: the chosen path, or nothing when it was cancelled.
[[nodiscard]] std::optional<std::string> DialogoReproducir(QWidget* duenyo);

//! The path without the spaces at both of its ends.
[[nodiscard]] QString SinEspacios(const QString& ruta);

//! The path with `extension` (".csv") added unless its name ends in it, in any letter case.
[[nodiscard]] QString ConExtension(const QString& ruta, const QString& extension);

} // namespace trazalia::Combos
