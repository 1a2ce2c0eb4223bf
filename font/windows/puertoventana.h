#pragma once
//! What the engine asks of the window, and every dialog the window opens: the drawing's save
//! and open dialogs, the picture's, the trace's table, the exit question, help and about, the
//! focus and the end. One object, so that the dialogs' first folder (the last one chosen, or the
//! build tree's or the installed copy's, `Combos` and `Rutas`), the keyboard given back and the
//! question before a save replaces a file hold for every dialog alike. A test answers in the
//! person's place by overriding Elegir, Preguntar and Reemplazar, and leaves everything else as
//! the window has it.

#include "commands/puerto.h"
#include "lenguaje/entrega.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QMessageBox;
class QWidget;

namespace trazalia {

class Ayuda;
class Motor;
class frmAbout;

class PuertoVentana : public Puerto, public guion::Respuestas {
public:
    PuertoVentana();
    ~PuertoVentana() override;
    PuertoVentana(const PuertoVentana&) = delete;
    PuertoVentana& operator=(const PuertoVentana&) = delete;

    //! The window served: the owner of the dialogs and of help and about, and what Terminar
    //! closes; `consola` takes the focus; `motor` has the drawing's own file.
    void Servir(QWidget& ventana, QWidget& consola, const Motor& motor);

    // ---- What the engine asks.
    //! After a Sí to the exit question the dialog opens on the drawing's own file, when it has
    //! one, so that Enter saves it where it came from.
    std::string DialogoGuardar() override;
    std::optional<std::string> DialogoAbrir() override;
    std::optional<std::string> DialogoExportar() override;
    Respuesta PreguntarGuardar() override;
    void Terminar() override;
    void EnfocarConsola() override;
    void MostrarAyuda() override;
    void MostrarAcerca() override;

    // ---- What the window asks besides.
    //! Guardar tabla...: writes the text that `csv` makes to the file chosen in the table's
    //! dialog (over `duenyo`, the dock that asks, floating or not), ".csv" added to a name
    //! without it. Nothing when the dialog was cancelled; otherwise the outcome in words.
    [[nodiscard]] std::optional<QString> GuardarTabla(QWidget* duenyo,
                                                      const std::function<std::string()>& csv);
    //! Guardar resultados...: a practice's results as `csv` makes them, to the file chosen in
    //! their dialog, as GuardarTabla writes the table.
    [[nodiscard]] std::optional<QString> GuardarResultados(QWidget* duenyo,
                                                           const std::function<std::string()>& csv);
    //! Guardar sesión...: writes the script that `guion` makes to the file chosen in the
    //! session's dialog, ".tzs" added to a name without it. False when the dialog was cancelled
    //! or the file could not be written, which a message box then says.
    bool GuardarSesion(const std::function<std::string()>& guion);

    //! Reproducir sesión...: the session to play, or nothing when the dialog was cancelled.
    [[nodiscard]] std::optional<std::string> ElegirReproduccion();

    // ---- What a session being played answered.
    //! The next dialog of any kind offers `ruta`, the name the session chose, ready to confirm
    //! or change; nothing is written or read until the person confirms. A session that
    //! cancelled it cancels it again without showing it, so that nothing is written either.
    void EncolarDialogo(std::optional<std::string> ruta) override;
    //! A played session never ends the program, so the exit question is never asked of it:
    //! its recorded answers are let go.
    void EncolarRespuesta(Respuesta) override {}
    //! The open dialog of a load by path that a played session made, offering that path.
    [[nodiscard]] std::optional<std::string> ElegirCarga(const std::string& ruta);
    //! The answers not yet taken go: the dialogs after a replay are the person's alone.
    void OlvidarPropuestas() { propuestas_.clear(); }
    //! Whether a session plays: its dialogs then leave the folder the person's next dialog
    //! starts in where it was, as a session leaves the person's settings alone.
    void SesionEnCurso(bool enCurso) { sesionEnCurso_ = enCurso; }

    //! A person reads why a file could not be written or read.
    virtual void Avisar(const QString& texto);

    //! The help page: beside the program, or among the installed shared files.
    [[nodiscard]] static QString RutaAyuda();

protected:
    enum class Dialogo : std::uint8_t {
        Guardar,
        Abrir,
        Exportar,
        Tabla,
        Sesion,
        Resultados,
        Reproducir
    };
    //! A person chooses a file in the dialog, shown over `duenyo`: its path, or nothing when the
    //! dialog was cancelled. `propio` is the file the dialog offers (empty: none): the drawing's
    //! own after the exit question, or the name a played session chose.
    virtual std::optional<std::string> Elegir(QWidget* duenyo, Dialogo dialogo,
                                              const QString& propio);
    //! A person answers "Desea guardar el documento?"; closing the box is Cancelar.
    virtual Respuesta Preguntar();
    //! A person answers "¿Reemplazar NOMBRE?" about an existing file, over `duenyo`: true for
    //! Sí; No, Esc and the close box keep the file.
    virtual bool Reemplazar(QWidget* duenyo, const QString& nombre);

private:
    //! A CSV text to the file chosen in `dialogo`: nothing when cancelled, else the error (0:
    //! written) and the file's name.
    std::optional<std::pair<int, QString>> GuardarCsv(QWidget* duenyo, Dialogo dialogo,
                                                      const std::function<std::string()>& csv);

    //! The dialog as a person sees it, offering the name a played session chose when one waits
    //! for it (`propio` otherwise): the path chosen, or nothing when it was cancelled.
    std::optional<std::string> Ofrecer(QWidget* duenyo, Dialogo dialogo, const QString& propio);
    //! Elegir, leaving the remembered folder as it was while a session plays.
    std::optional<std::string> Elegido(QWidget* duenyo, Dialogo dialogo, const QString& propio);
    //! A save dialog through Ofrecer, then, once the file's final name is known (its extension
    //! added), the question whether to replace it when it exists; No opens the dialog again on
    //! the name chosen. The path as the dialog gave it, or nothing when it was cancelled. The
    //! question is the window's: a script's `dialog` line is already the user's answer.
    std::optional<std::string> ElegirDestino(QWidget* duenyo, Dialogo dialogo,
                                             const QString& propio);
    //! The file that a save writes for the path `elegida` chosen in `dialogo`: the extension of
    //! its kind added where the name lacks it (the drawing's and the picture's by the engine's
    //! rule).
    [[nodiscard]] static std::string Final(Dialogo dialogo, const std::string& elegida);
    //! Whether the save of `elegida` in `dialogo`, to the file `destino`, must ask first: the
    //! file exists, is not the drawing's own (for a drawing), and the dialog did not ask already.
    [[nodiscard]] bool PreguntarReemplazo(Dialogo dialogo, const QString& elegida,
                                          const QString& destino) const;

    //! The names chosen by a played session, for its next dialogs, in order.
    std::deque<std::optional<std::string>> propuestas_;
    QPointer<QWidget> ventana_;
    QPointer<QWidget> consola_;
    const Motor* motor_ = nullptr;
    //! The exit question was just answered Sí: the save dialog that the engine asks at once
    //! opens on the drawing's own file.
    bool siAlSalir_ = false;
    bool sesionEnCurso_ = false;
    QPointer<Ayuda> ayuda_;
    QPointer<frmAbout> acerca_;
};

//! The exit question, set up but not shown: its text, the title "Trazalia", the buttons Yes,
//! No and Cancel, Yes the default, no icon.
[[nodiscard]] std::unique_ptr<QMessageBox> CrearPreguntaGuardar(QWidget* duenyo);

//! The answer that a button of the exit question stands for; anything else is Cancelar.
[[nodiscard]] Respuesta RespuestaDeBoton(int boton);

//! The question before a save replaces `nombre` (a file's name), set up but not shown:
//! "¿Reemplazar NOMBRE?", the title "Trazalia", the buttons Yes and No, No the default and the
//! answer of Esc, a warning icon.
[[nodiscard]] std::unique_ptr<QMessageBox> CrearPreguntaReemplazar(QWidget* duenyo,
                                                                   const QString& nombre);

} // namespace trazalia
