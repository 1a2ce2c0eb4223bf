#pragma once
//! Who answers the questions that the engine and the windows ask of a person: the file dialogs
//! and the exit question. The windows ask the real dialogs; a test puts its own answers in.

#include "commands/puerto.h"

#include <memory>
#include <optional>
#include <string>

class QMessageBox;
class QWidget;

namespace trazalia {

class Respuestas {
public:
    virtual ~Respuestas() = default;
    //! The chosen path, or the empty text when the dialog was cancelled. `archivo` is the
    //! drawing's own file that the dialog opens on (empty: the dialogs' folder, no name).
    virtual std::string DialogoGuardar(QWidget* duenyo, const std::string& archivo) = 0;
    //! The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> DialogoAbrir(QWidget* duenyo) = 0;
    //! The answer to "Desea guardar el documento?"; closing the box is Cancelar.
    virtual Respuesta PreguntarGuardar(QWidget* duenyo) = 0;
    //! The chosen path of a picture, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> DialogoExportar(QWidget* duenyo) = 0;
    //! The chosen path of the trace's table, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> DialogoTabla(QWidget* duenyo) = 0;
};

//! A person answers, through the modal dialogs of the platform.
class RespuestasDialogos final : public Respuestas {
public:
    std::string DialogoGuardar(QWidget* duenyo, const std::string& archivo) override;
    std::optional<std::string> DialogoAbrir(QWidget* duenyo) override;
    Respuesta PreguntarGuardar(QWidget* duenyo) override;
    std::optional<std::string> DialogoExportar(QWidget* duenyo) override;
    std::optional<std::string> DialogoTabla(QWidget* duenyo) override;
};

//! The exit question, set up but not shown: its text, the title "Trazalia", the buttons Yes,
//! No and Cancel, Yes the default, no icon.
[[nodiscard]] std::unique_ptr<QMessageBox> CrearPreguntaGuardar(QWidget* duenyo);

//! The answer that a button of the exit question stands for; anything else is Cancelar.
[[nodiscard]] Respuesta RespuestaDeBoton(int boton);

} // namespace trazalia
