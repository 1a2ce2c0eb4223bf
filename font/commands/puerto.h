#pragma once
//! What the engine asks of the front end that holds it: dialogs, the exit question, the focus.

#include <optional>
#include <string>

namespace trazalia {

enum class Respuesta { Si, No, Cancelar };

class Puerto {
public:
    virtual ~Puerto() = default;
    //! The save dialog: the chosen path, or the empty text when it was cancelled or failed.
    virtual std::string DialogoGuardar() = 0;
    //! The open dialog: the chosen path, or nothing when it was cancelled or failed.
    virtual std::optional<std::string> DialogoAbrir() = 0;
    //! The dialog for a picture of the canvas: the chosen path, or nothing when it was
    //! cancelled. A front end without pictures never offers one.
    virtual std::optional<std::string> DialogoExportar() { return std::nullopt; }
    //! The exit question "Desea guardar el documento?"; closing the box is Cancelar.
    virtual Respuesta PreguntarGuardar() = 0;
    //! Ends the program at once: every window closes and no further event is handled.
    virtual void Terminar() = 0;
    //! Gives the keyboard focus to the console input.
    virtual void EnfocarConsola() = 0;
    virtual void MostrarAyuda() = 0;
    virtual void MostrarAcerca() = 0;
};

//! A front end with no person behind it: dialogs are cancelled, the question answered Cancel.
class PuertoNulo : public Puerto {
public:
    std::string DialogoGuardar() override { return {}; }
    std::optional<std::string> DialogoAbrir() override { return std::nullopt; }
    Respuesta PreguntarGuardar() override { return Respuesta::Cancelar; }
    void Terminar() override {}
    void EnfocarConsola() override {}
    void MostrarAyuda() override {}
    void MostrarAcerca() override {}
};

} // namespace trazalia
