#include "windows/combos.h"

#include "windows/rutas.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace trazalia::Combos {

namespace {

const QString ClaveCarpeta = QStringLiteral("dialogos/carpeta");

std::unique_ptr<QFileDialog> CrearDialogo(QWidget* duenyo, const char* titulo,
                                          const char* filtro = FiltroDibujos) {
    auto dialogo =
        std::make_unique<QFileDialog>(duenyo, QString::fromUtf8(titulo), CarpetaGuardados());
    dialogo->setNameFilters({QString::fromUtf8(filtro)});
    // The name is taken as typed: the save flow itself decides what a drawing file is called.
    dialogo->setDefaultSuffix({});
    return dialogo;
}

//! The chosen path, or nothing when the dialog was cancelled.
std::optional<QString> Ejecutar(QFileDialog& dialogo) {
    const int respuesta = dialogo.exec();
    // Some window managers leave the keyboard nowhere once a dialog closes: the shortcuts would
    // be dead until a click. The owner takes it back, with the widget that had the focus.
    if (QWidget* duenyo = dialogo.parentWidget()) duenyo->activateWindow();
    if (respuesta != QDialog::Accepted) return std::nullopt;
    const QStringList elegidos = dialogo.selectedFiles();
    if (elegidos.isEmpty()) return std::nullopt;
    const QString elegido = SinEspacios(elegidos.first());
    RecordarCarpeta(QFileInfo(elegido).absolutePath());
    return elegido;
}

//! A file offered ready to confirm: its name, in its folder while that exists (otherwise in the
//! folder the dialog starts in).
void Ofrecer(QFileDialog& dialogo, const QString& archivo) {
    if (archivo.isEmpty()) return;
    const QFileInfo ofrecido(archivo);
    if (ofrecido.absoluteDir().exists()) dialogo.setDirectory(ofrecido.absolutePath());
    dialogo.selectFile(ofrecido.fileName());
}

std::optional<std::string> Ruta(QFileDialog& dialogo) {
    const std::optional<QString> ruta = Ejecutar(dialogo);
    if (!ruta) return std::nullopt;
    return ruta->toStdString();
}

} // namespace

QString CarpetaGuardados() {
    const QString ultima = CarpetaRecordada();
    if (!ultima.isEmpty() && QDir(ultima).exists()) return ultima;
    return Rutas::CarpetaGuardados();
}

QString CarpetaRecordada() {
    return QSettings().value(ClaveCarpeta).toString();
}

void RecordarCarpeta(const QString& carpeta) {
    if (carpeta.isEmpty())
        QSettings().remove(ClaveCarpeta);
    else
        QSettings().setValue(ClaveCarpeta, carpeta);
}

std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloGuardar);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    // The dialog does not ask: it sees the name before ".tzl" is added. The window's port asks
    // about the final name, and never about the drawing's own file.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite, true);
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloAbrir);
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is passed on too; the load reports what it finds.
    dialogo->setFileMode(QFileDialog::AnyFile);
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoExportar(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloExportar, FiltroImagenes);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::string DialogoGuardar(QWidget* duenyo, const QString& archivo) {
    const auto dialogo = CrearDialogoGuardar(duenyo, archivo);
    return Ejecutar(*dialogo).value_or(QString()).toStdString();
}

std::optional<std::string> DialogoAbrir(QWidget* duenyo, const QString& archivo) {
    return Ruta(*CrearDialogoAbrir(duenyo, archivo));
}

std::unique_ptr<QFileDialog> CrearDialogoTabla(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloTabla, FiltroTablas);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->selectFile(QString::fromUtf8(NombreTabla));
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::optional<std::string> DialogoExportar(QWidget* duenyo, const QString& archivo) {
    return Ruta(*CrearDialogoExportar(duenyo, archivo));
}

std::optional<std::string> DialogoTabla(QWidget* duenyo, const QString& archivo) {
    return Ruta(*CrearDialogoTabla(duenyo, archivo));
}

std::unique_ptr<QFileDialog> CrearDialogoResultados(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloResultados, FiltroTablas);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->selectFile(QString::fromUtf8(NombreResultados));
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::optional<std::string> DialogoResultados(QWidget* duenyo, const QString& archivo) {
    return Ruta(*CrearDialogoResultados(duenyo, archivo));
}

std::unique_ptr<QFileDialog> CrearDialogoSesion(QWidget* duenyo, const QString& archivo) {
    auto dialogo = CrearDialogo(duenyo, TituloSesion, FiltroSesiones);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->selectFile(QString::fromUtf8(NombreSesion));
    Ofrecer(*dialogo, archivo);
    return dialogo;
}

std::optional<std::string> DialogoSesion(QWidget* duenyo, const QString& archivo) {
    return Ruta(*CrearDialogoSesion(duenyo, archivo));
}

std::unique_ptr<QFileDialog> CrearDialogoReproducir(QWidget* duenyo) {
    auto dialogo = CrearDialogo(duenyo, TituloReproducir, FiltroSesiones);
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    return dialogo;
}

std::optional<std::string> DialogoReproducir(QWidget* duenyo) {
    return Ruta(*CrearDialogoReproducir(duenyo));
}

QString SinEspacios(const QString& ruta) {
    qsizetype inicio = 0;
    qsizetype fin = ruta.size();
    while (inicio < fin && ruta[inicio] == u' ')
        ++inicio;
    while (fin > inicio && ruta[fin - 1] == u' ')
        --fin;
    return ruta.mid(inicio, fin - inicio);
}

QString ConExtension(const QString& ruta, const QString& extension) {
    return ruta.endsWith(extension, Qt::CaseInsensitive) ? ruta : ruta + extension;
}

} // namespace trazalia::Combos
