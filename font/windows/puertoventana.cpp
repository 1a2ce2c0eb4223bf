/*
 * Sends every file question from the engine and the window through one chain of dialogs. Ofrecer
 * takes the next path a played session queued, or shows the dialog as is. Elegido keeps the
 * remembered folder unchanged while a session plays. Elegir picks the Combos dialog for the kind.
 * Save dialogs go through ElegirDestino, which works out the file actually written with Final and
 * asks before replacing it, opening the dialog again on a No. siAlSalir_ is the one piece of state
 * passed between calls: PreguntarGuardar sets it on Sí, only the next DialogoGuardar reads it, and
 * every other dialog entry clears it.
 */
#include "windows/puertoventana.h"

#include "commands/documento.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "files/motivos.h"
#include "files/reemplazo.h"
#include "windows/ayuda.h"
#include "windows/combos.h"
#include "windows/frmabout.h"
#include "windows/rutas.h"
#include "windows/texto.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include <string_view>
#include <utility>

namespace trazalia {

namespace {

// Turns a path held as bytes in a std::string into a QString using the platform's file-name
// decoding, the inverse of the QFile::encodeName used before writing.
QString Ruta(const std::string& ruta) {
    return QFile::decodeName(QByteArray::fromStdString(ruta));
}

} // namespace

PuertoVentana::PuertoVentana() = default;

PuertoVentana::~PuertoVentana() = default;

// Stores non-owning pointers. ventana_ and consola_ are QPointers, so they read null once those
// widgets are destroyed, and the null checks in Terminar and EnfocarConsola rely on that.
void PuertoVentana::Servir(QWidget& ventana, QWidget& consola, const Motor& motor) {
    ventana_ = &ventana;
    consola_ = &consola;
    motor_ = &motor;
}

std::string PuertoVentana::DialogoGuardar() {
    // std::exchange reads and clears the flag in one step, so only the first save dialog after a
    // Sí opens on the drawing's own file; any later save opens with no name.
    const bool alSalir = std::exchange(siAlSalir_, false);
    const QString propio =
        alSalir && motor_ ? QFile::decodeName(QByteArray::fromStdString(motor_->Vista().archivo))
                          : QString();
    // value_or turns a cancel into the empty string, since this return type has no other way to
    // say it.
    return ElegirDestino(ventana_, Dialogo::Guardar, propio).value_or(std::string());
}

std::optional<std::string> PuertoVentana::DialogoAbrir() {
    siAlSalir_ = false;
    // Opening replaces nothing, so this goes through Ofrecer alone, with no replace question.
    return Ofrecer(ventana_, Dialogo::Abrir, {});
}

std::optional<std::string> PuertoVentana::DialogoExportar() {
    siAlSalir_ = false;
    return ElegirDestino(ventana_, Dialogo::Exportar, {});
}

void PuertoVentana::EncolarDialogo(std::optional<std::string> ruta) {
    // Answers are queued in order, and the next dialog of any kind takes the front one; a nullopt
    // is kept as a recorded cancel.
    propuestas_.push_back(std::move(ruta));
}

std::optional<std::string> PuertoVentana::Ofrecer(QWidget* duenyo, Dialogo dialogo,
                                                  const QString& propio) {
    // With nothing queued, the person's own dialog opens on propio.
    if (propuestas_.empty()) return Elegido(duenyo, dialogo, propio);
    // The answer is removed before it is checked, so a recorded cancel is used up too and the next
    // dialog gets the next answer.
    const std::optional<std::string> propuesta = std::move(propuestas_.front());
    propuestas_.pop_front();
    // The empty path is the dialog's cancel, as the session's own save took it.
    if (!propuesta || propuesta->empty()) return std::nullopt;
    // The session's name is offered, not used: the person still sees the dialog with it filled in
    // and confirms or changes it; propio is set aside.
    return Elegido(duenyo, dialogo, QFile::decodeName(QByteArray::fromStdString(*propuesta)));
}

std::optional<std::string> PuertoVentana::Elegido(QWidget* duenyo, Dialogo dialogo,
                                                  const QString& propio) {
    // Outside a session, the dialog may move the remembered folder as usual.
    if (!sesionEnCurso_) return Elegir(duenyo, dialogo, propio);
    // The folder is read before the dialog and written back after it, whatever the outcome, so a
    // session's choices leave the person's next starting folder where it was.
    const QString carpeta = Combos::CarpetaRecordada();
    std::optional<std::string> elegida = Elegir(duenyo, dialogo, propio);
    Combos::RecordarCarpeta(carpeta);
    return elegida;
}

std::optional<std::string> PuertoVentana::ElegirDestino(QWidget* duenyo, Dialogo dialogo,
                                                        const QString& propio) {
    // Example: a table named "datos" gives nombre "datos" and destino "datos.csv". If "datos.csv"
    // exists, the question names it, and a No opens the dialog again on "datos".
    std::optional<std::string> elegida = Ofrecer(duenyo, dialogo, propio);
    // Repeats until a cancel, an empty path, a path that needs no question, or a Sí; each No costs
    // one more dialog.
    while (elegida && !elegida->empty()) {
        const QString nombre = Ruta(*elegida);
        const QString destino = Ruta(Final(dialogo, *elegida));
        // When PreguntarReemplazo returns false no question is due; otherwise Reemplazar asks over
        // duenyo, giving only the file's name.
        if (!PreguntarReemplazo(dialogo, nombre, destino) ||
            Reemplazar(duenyo, QFileInfo(destino).fileName()))
            return elegida;
        // Back to the dialog, on the name the person chose: a session's answer was taken.
        elegida = Elegido(duenyo, dialogo, nombre);
    }
    // Reached on a cancel or an empty path; the empty path is passed on for callers to check.
    return elegida;
}

// Only the save kinds get an extension; Abrir and Reproducir fall through the break and keep the
// path unchanged.
std::string PuertoVentana::Final(Dialogo dialogo, const std::string& elegida) {
    // con wraps Combos::ConExtension for the kinds whose extension is fixed here.
    const auto con = [&elegida](const char* extension) {
        return Combos::ConExtension(QString::fromStdString(elegida), QString::fromUtf8(extension))
            .toStdString();
    };
    switch (dialogo) {
    case Dialogo::Guardar:
        return ArchivoDibujo(elegida);
    case Dialogo::Exportar:
        return ArchivoImagen(elegida);
    case Dialogo::Tabla:
    case Dialogo::Resultados:
        return con(".csv");
    case Dialogo::Sesion:
        return con(".tzs");
    case Dialogo::Abrir:
    case Dialogo::Reproducir:
        break;
    }
    return elegida;
}

bool PuertoVentana::PreguntarReemplazo(Dialogo dialogo, const QString& elegida,
                                       const QString& destino) const {
    const QFileInfo archivo(destino);
    // A folder is not replaced: the save fails and says why.
    if (!archivo.exists() || archivo.isDir()) return false;
    // For a drawing, the check compares canonical paths, so another spelling of the same file
    // still counts as its own and saves without asking.
    if (dialogo == Dialogo::Guardar) {
        // The drawing's own file is where a save belongs (Enter after the exit question).
        const std::string propio = motor_ ? motor_->Vista().archivo : std::string();
        // With no motor_, or a drawing with no file yet, any existing file leads to the question.
        return propio.empty() ||
               QFileInfo(Ruta(propio)).canonicalFilePath() != archivo.canonicalFilePath();
    }
    // The other save dialogs ask themselves about the name typed: once is enough.
    return elegida != destino;
}

// Skips the queue and goes straight to Elegido: the path named by a load line is offered in the
// open dialog, and whatever the person confirms, or nullopt on cancel, is what gets loaded.
std::optional<std::string> PuertoVentana::ElegirCarga(const std::string& ruta) {
    siAlSalir_ = false;
    return Elegido(ventana_, Dialogo::Abrir, QFile::decodeName(QByteArray::fromStdString(ruta)));
}

std::optional<std::string> PuertoVentana::ElegirReproduccion() {
    siAlSalir_ = false;
    // Skips both the queue and Elegido's folder restore.
    return Elegir(ventana_, Dialogo::Reproducir, {});
}

Respuesta PuertoVentana::PreguntarGuardar() {
    const Respuesta respuesta = Preguntar();
    // Set only on Sí; a No or Cancelar clears it, so a flag left from an earlier answer never
    // reaches a later save.
    siAlSalir_ = respuesta == Respuesta::Si;
    return respuesta;
}

void PuertoVentana::Terminar() {
    if (!ventana_) return;
    // Splash, help and about are windows of this one; each goes, shown or hidden.
    for (QWidget* hija : ventana_->findChildren<QWidget*>()) {
        if (hija->isWindow()) hija->close();
    }
    // Within the close request this does nothing more: the window is closing already.
    ventana_->close();
    // Quits the event loop directly rather than waiting for the last window to close.
    QCoreApplication::quit();
}

void PuertoVentana::EnfocarConsola() {
    if (consola_) consola_->setFocus(Qt::OtherFocusReason);
}

void PuertoVentana::MostrarAyuda() {
    // Created once, with ventana_ as its Qt parent. The QPointer reads null if the window is
    // destroyed, and the next call then makes a new one.
    if (!ayuda_) ayuda_ = new Ayuda(ventana_);
    ayuda_->Mostrar(RutaAyuda());
}

void PuertoVentana::MostrarAcerca() {
    if (!acerca_) acerca_ = new frmAbout(ventana_);
    // show, raise and activateWindow bring a hidden or covered window to the front, as well as a
    // new one.
    acerca_->show();
    acerca_->raise();
    acerca_->activateWindow();
}

std::optional<std::pair<int, QString>>
PuertoVentana::GuardarCsv(QWidget* duenyo, Dialogo dialogo,
                          const std::function<std::string()>& csv) {
    // Every dialog entry except DialogoGuardar clears the exit flag, so only that save can use it.
    siAlSalir_ = false;
    const std::optional<std::string> elegida = ElegirDestino(duenyo, dialogo, {});
    if (!elegida || elegida->empty()) return std::nullopt;
    // Final is applied again to the returned path, giving the same file the replace question was
    // about.
    const QString ruta = QString::fromStdString(Final(dialogo, *elegida));
    // The text is built only after a path is chosen, so a cancelled dialog never calls csv.
    const std::string texto = csv();
    // Replaced whole as a drawing is, and a failure told in the words of every file error.
    const int error =
        ReemplazarCon(QFile::encodeName(ruta).toStdString(), [&texto](std::ostream& salida) {
            // Success is the stream's state after a single write of the whole text.
            return static_cast<bool>(
                salida.write(texto.data(), static_cast<std::streamsize>(texto.size())));
        });
    // The error code (0 when written) is paired with the bare file name for the message.
    return std::pair(error, QFileInfo(ruta).fileName());
}

std::optional<QString> PuertoVentana::GuardarTabla(QWidget* duenyo,
                                                   const std::function<std::string()>& csv) {
    const auto hecho = GuardarCsv(duenyo, Dialogo::Tabla, csv);
    if (!hecho) return std::nullopt;
    // Example: a table written to /tmp/t.csv gives "Tabla guardada en t.csv."; a non-zero code
    // gives MensajeSistema's words for it.
    return hecho->first == 0 ? QStringLiteral("Tabla guardada en %1.").arg(hecho->second)
                             : QStringLiteral("No se pudo guardar la tabla: %1.")
                                   .arg(QString::fromStdString(MensajeSistema(hecho->first)));
}

std::optional<QString> PuertoVentana::GuardarResultados(QWidget* duenyo,
                                                        const std::function<std::string()>& csv) {
    const auto hecho = GuardarCsv(duenyo, Dialogo::Resultados, csv);
    if (!hecho) return std::nullopt;
    return hecho->first == 0 ? QStringLiteral("Resultados guardados en %1.").arg(hecho->second)
                             : QStringLiteral("No se pudieron guardar los resultados: %1.")
                                   .arg(QString::fromStdString(MensajeSistema(hecho->first)));
}

bool PuertoVentana::GuardarSesion(const std::function<std::string()>& guion) {
    siAlSalir_ = false;
    // The session's dialog sits over the main window, while the CSV dialogs sit over the dock that
    // asks.
    const std::optional<std::string> elegida = ElegirDestino(ventana_, Dialogo::Sesion, {});
    if (!elegida || elegida->empty()) return false;
    const QString ruta = QString::fromStdString(Final(Dialogo::Sesion, *elegida));
    const std::string texto = guion();
    const int error =
        ReemplazarCon(QFile::encodeName(ruta).toStdString(), [&texto](std::ostream& salida) {
            return static_cast<bool>(
                salida.write(texto.data(), static_cast<std::streamsize>(texto.size())));
        });
    // Unlike the CSV saves, a failure is reported here in a message box, and only a bool is
    // returned.
    if (error == 0) return true;
    Avisar(QStringLiteral("No se pudo guardar la sesión en %1: %2.")
               .arg(QFileInfo(ruta).fileName(), QString::fromStdString(MensajeSistema(error))));
    return false;
}

QString PuertoVentana::RutaAyuda() {
    // CarpetaDatos falls back to the folder beside the program, so this names a page even when it
    // does not exist.
    return Rutas::CarpetaDatos() + QStringLiteral("/utilizacion.html");
}

std::optional<std::string> PuertoVentana::Elegir(QWidget* duenyo, Dialogo dialogo,
                                                 const QString& propio) {
    // Only Guardar turns an empty path into nullopt; the other Combos dialogs already return an
    // optional, and Reproducir takes no propio.
    switch (dialogo) {
    case Dialogo::Guardar: {
        std::string ruta = Combos::DialogoGuardar(duenyo, propio);
        if (ruta.empty()) return std::nullopt;
        return ruta;
    }
    case Dialogo::Abrir:
        return Combos::DialogoAbrir(duenyo, propio);
    case Dialogo::Exportar:
        return Combos::DialogoExportar(duenyo, propio);
    case Dialogo::Tabla:
        return Combos::DialogoTabla(duenyo, propio);
    case Dialogo::Sesion:
        return Combos::DialogoSesion(duenyo, propio);
    case Dialogo::Resultados:
        return Combos::DialogoResultados(duenyo, propio);
    case Dialogo::Reproducir:
        return Combos::DialogoReproducir(duenyo);
    }
    // Reached only for a value outside the enum's listed kinds.
    return std::nullopt;
}

Respuesta PuertoVentana::Preguntar() {
    const auto caja = CrearPreguntaGuardar(ventana_);
    // exec blocks until a button, Esc or the close box ends the box; the unique_ptr then deletes
    // it.
    return RespuestaDeBoton(caja->exec());
}

bool PuertoVentana::Reemplazar(QWidget* duenyo, const QString& nombre) {
    const auto caja = CrearPreguntaReemplazar(duenyo, nombre);
    // Any answer other than Yes keeps the file, including Esc and the close box.
    return caja->exec() == QMessageBox::Yes;
}

void PuertoVentana::Avisar(const QString& texto) {
    QMessageBox::warning(ventana_, Texto(texto::Titulo), texto);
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

std::unique_ptr<QMessageBox> CrearPreguntaReemplazar(QWidget* duenyo, const QString& nombre) {
    auto caja = std::make_unique<QMessageBox>(QMessageBox::Warning, Texto(texto::Titulo),
                                              QStringLiteral("¿Reemplazar %1?").arg(nombre),
                                              QMessageBox::Yes | QMessageBox::No, duenyo);
    // A stray Enter keeps the file.
    caja->setDefaultButton(QMessageBox::No);
    // Esc and the close box answer No as well.
    caja->setEscapeButton(QMessageBox::No);
    return caja;
}

// Example: Cancel, or any code other than Yes or No, becomes Cancelar.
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
