/*
 * Answers the file dialogs and the exit question through the platform's modal dialogs. Each method
 * passes the owner widget on to the matching Combos dialog. The exit question is a message box
 * built by CrearPreguntaGuardar, and its button is read back through RespuestaDeBoton.
 */
#include "windows/respuestas.h"

#include "commands/textos.h"
#include "windows/combos.h"

#include <QFile>
#include <QMessageBox>

namespace trazalia {

namespace {

QString Texto(std::string_view texto) {
    // The explicit length lets the view be used without a terminating null.
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

std::string RespuestasDialogos::DialogoGuardar(QWidget* duenyo, const std::string& archivo) {
    // The drawing's file arrives as bytes and is decoded as a file name before it reaches the
    // dialog.
    return Combos::DialogoGuardar(duenyo, QFile::decodeName(QByteArray::fromStdString(archivo)));
}

std::optional<std::string> RespuestasDialogos::DialogoAbrir(QWidget* duenyo) {
    return Combos::DialogoAbrir(duenyo);
}

std::optional<std::string> RespuestasDialogos::DialogoExportar(QWidget* duenyo) {
    return Combos::DialogoExportar(duenyo);
}

std::optional<std::string> RespuestasDialogos::DialogoTabla(QWidget* duenyo) {
    return Combos::DialogoTabla(duenyo);
}

Respuesta RespuestasDialogos::PreguntarGuardar(QWidget* duenyo) {
    const auto caja = CrearPreguntaGuardar(duenyo);
    return RespuestaDeBoton(caja->exec());
}

std::unique_ptr<QMessageBox> CrearPreguntaGuardar(QWidget* duenyo) {
    auto caja = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, Texto(texto::Titulo), Texto(texto::PreguntaGuardar),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, duenyo);
    // Enter answers Sí.
    caja->setDefaultButton(QMessageBox::Yes);
    // The close box and Esc answer Cancel.
    caja->setEscapeButton(QMessageBox::Cancel);
    return caja;
}

// Any code other than Yes or No becomes Cancelar.
Respuesta RespuestaDeBoton(int boton) {
    switch (boton) {
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    default:
        return Respuesta::Cancelar;
    }
}

} // namespace trazalia
