#include "windows/principal.h"

#include "commands/formas.h"
#include "windows/acciones.h"
#include "windows/aprendizaje/docktraza.h"
#include "windows/historialconsola.h"
#include "windows/lienzo/capaprevia.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/recientes.h"
#include "windows/sesion/docksesion.h"
#include "windows/texto.h"

#include <QAction>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUrl>

#include <optional>
#include <string_view>
#include <variant>

// Main and the engine: each event of the window, and each event a panel asks for (Pedir), goes
// to the engine, and then the window shows what the engine holds (Refrescar). Its parts are laid
// out in principal.cpp.

namespace trazalia {

namespace {

//! The drawing file among dropped ones: the first local file named *.tzl.
std::optional<QString> ArchivoSoltado(const QMimeData* datos) {
    if (!datos || !datos->hasUrls()) return std::nullopt;
    for (const QUrl& url : datos->urls()) {
        const QString ruta = url.toLocalFile();
        if (!ruta.isEmpty() && ruta.endsWith(QStringLiteral(".tzl"), Qt::CaseInsensitive))
            return ruta;
    }
    return std::nullopt;
}

//! The log as the box shows it: the engine breaks lines with CR LF.
QString TextoLog(const std::string& texto) {
    QString log = Texto(texto);
    log.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    log.remove(QLatin1Char('\r'));
    return log;
}

} // namespace

void Main::Refrescar() {
    if (const std::uint64_t log = motor_.Revision().log; log != versionLog_) {
        versionLog_ = log;
        txtConOut_->setPlainText(TextoLog(motor_.Vista().consola.Texto()));
        txtConOut_->moveCursor(QTextCursor::End);
        txtConOut_->ensureCursorVisible();
        txtConOut_->verticalScrollBar()->setValue(txtConOut_->verticalScrollBar()->maximum());
    }
    panel1_->setText(Texto(motor_.Vista().panel1));
    panel1_->setToolTip(Texto(motor_.Vista().motivo1));
    panel2_->setText(Texto(motor_.Vista().panel2));
    txtConsola_->setPlaceholderText(Texto(FormasAceptadas(motor_)));
    acciones_->MostrarHistorial(motor_);
    MostrarArchivo();
    lienzo_->update();
    if (traza_) traza_->Actualizar();
}

void Main::MostrarArchivo() {
    // Only a save, a load or a new drawing moves the file's counter: the path is looked at
    // then, and a file the window did not show yet joins the recent ones.
    if (const std::uint64_t archivo = motor_.Revision().archivo; archivo != revisionArchivo_) {
        revisionArchivo_ = archivo;
        const QString ruta = QFile::decodeName(QByteArray::fromStdString(motor_.Vista().archivo));
        if (ruta != windowFilePath()) {
            setWindowFilePath(ruta);
            // Recientes follows what the person opens and saves, not what a played session does.
            if (!(sesion_ && sesion_->Reproduciendo())) recientes_->Anotar(ruta);
        }
    }
    // The modified mark's place is in the title only while the mark shows, so that the title
    // reads as the window system shows it.
    const bool modificado = motor_.Modificado();
    const QString marca = modificado ? QStringLiteral("[*]") : QString();
    const QString ruta = windowFilePath();
    const QString titulo = ruta.isEmpty()
                               ? QStringLiteral("Trazalia") + marca
                               : QFileInfo(ruta).fileName() + marca + QStringLiteral(" - Trazalia");
    if (windowTitle() != titulo) setWindowTitle(titulo);
    setWindowModified(modificado);
}

void Main::Menu(ItemMenu item) {
    OlvidarPuntero();
    motor_.Menu(item);
    Refrescar();
}

void Main::Barra(int indice) {
    OlvidarPuntero();
    motor_.Barra(indice);
    Refrescar();
}

void Main::Teclear() {
    const QString linea = txtConsola_->text();
    // While a practice runs the engine takes every line as an answer: Up brings back commands,
    // not the last practice's values.
    if (motor_.Practicando())
        historial_->Saltar();
    else
        historial_->Anotar(linea);
    OlvidarPuntero();
    motor_.Teclear(linea.toStdString());
    // Unlike clear(), which the input could undo, this leaves no trace of the line entered.
    txtConsola_->setText(QString());
    Refrescar();
}

void Main::GuardarSesion() {
    puerto_->GuardarSesion([this] {
        const QString fecha = QDateTime::currentDateTime().toString(Qt::ISODate);
        return guion::Cabecera("Trazalia " TRAZALIA_VERSION, fecha.toStdString(),
                               grabadora_->AnchoInicial(), grabadora_->AltoInicial()) +
               grabadora_->Texto();
    });
}

void Main::ReproducirSesion() {
    if (const auto ruta = puerto_->ElegirReproduccion())
        sesion_->Cargar(QString::fromStdString(*ruta));
}

guion::Entrega Main::Pedir(const guion::Evento& evento) {
    guion::Entrega entrega{true, std::nullopt};
    const auto* menu = std::get_if<guion::EvMenu>(&evento);
    if (const auto* propio = menu ? std::get_if<ItemVentana>(&menu->item) : nullptr)
        // The view's items and the window's own dialogs, as the person would pick them.
        acciones_->De(*propio)->trigger();
    else if (const auto* abrir = std::get_if<guion::EvAbrir>(&evento))
        motor_.AbrirArchivo(abrir->ruta);
    else
        entrega = guion::Entregar(evento, motor_, *puerto_);
    MostrarPedido(evento);
    return entrega;
}

void Main::MostrarPedido(const guion::Evento& evento) {
    // The preview follows a played pointer as it follows the person's.
    const auto* raton = std::get_if<guion::EvRaton>(&evento);
    if (raton && raton->accion == AccionRaton::Mover)
        previa_->Puntero(QPointF(raton->x, raton->y));
    else if (!(raton && raton->accion == AccionRaton::Pulsar) &&
             !std::holds_alternative<guion::EvRedimensionar>(evento))
        OlvidarPuntero();
    Refrescar();
}

void Main::OlvidarPuntero() {
    previa_->Puntero(std::nullopt);
}

void Main::dragEnterEvent(QDragEnterEvent* event) {
    if (ArchivoSoltado(event->mimeData())) event->acceptProposedAction();
}

void Main::dropEvent(QDropEvent* event) {
    const auto ruta = ArchivoSoltado(event->mimeData());
    if (!ruta) return;
    event->acceptProposedAction();
    AbrirArchivo(*ruta);
}

void Main::Tecla(TeclaHistorial tecla) {
    OlvidarPuntero();
    motor_.Tecla(tecla);
    Refrescar();
}

void Main::Escapar() {
    OlvidarPuntero();
    // While a tool has the canvas's clicks (picking a shape for the trace), Esc only puts it
    // away.
    if (!lienzo_->EscHerramienta()) motor_.Esc();
    Refrescar();
}

void Main::AbrirArchivo(const QString& ruta) {
    OlvidarPuntero();
    motor_.AbrirArchivo(QFile::encodeName(ruta).toStdString());
    Refrescar();
}
} // namespace trazalia
