/*
 * Plays a recorded session, line by line, in a dock. Cargar reads the file with guion::LeerSesion,
 * fills the list and starts a new drawing. Siguiente then plays one step at a time, from the
 * button, F8 or a single-shot timer that is started again after each step. Jugar sends each event
 * line to the engine through Peticiones::Pedir, and load lines first pass through the port's open
 * dialog. Detener clears the lines, drops queued dialog answers, tells the port the session has
 * ended and hides the dock.
 */
#include "windows/sesion/docksesion.h"

#include "windows/peticiones.h"
#include "windows/puertoventana.h"
#include "windows/texto.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <variant>

namespace trazalia {

namespace {

//! Characters of a line that the list and the sentence show.
constexpr qsizetype LargoMostrado = 160;
//! Lines per second on their own, at the start.
constexpr int VelocidadInicial = 2;
// The speed box's upper bound: at 50 lines/s, Programar waits 20 ms.
constexpr int VelocidadMaxima = 50;

QString Mostrable(const std::string& linea) {
    QString texto = QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()));
    // Example: a 200-character line shows its first 160 characters followed by an ellipsis.
    if (texto.size() > LargoMostrado) texto = texto.left(LargoMostrado) + QStringLiteral("…");
    return texto;
}

} // namespace

DockSesion::DockSesion(Peticiones& peticiones, PuertoVentana& puerto, QWidget* parent)
    : QDockWidget(QStringLiteral("Sesión"), parent), peticiones_(peticiones), puerto_(puerto) {
    setObjectName(QStringLiteral("DockSesion"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* cuerpo = new QWidget(this);
    auto* columna = new QVBoxLayout(cuerpo);

    lista_ = new QListWidget(cuerpo);
    lista_->setObjectName(QStringLiteral("ListaSesion"));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list never takes the keyboard; code sets its selection to mark the line being played.
    lista_->setFocusPolicy(Qt::NoFocus);
    lista_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // A long comment is read whole, in a dock no wider than its buttons.
    lista_->setWordWrap(true);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    estado_ = new QLabel(cuerpo);
    estado_->setObjectName(QStringLiteral("EstadoSesion"));
    estado_->setWordWrap(true);
    estado_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    estado_->setTextFormat(Qt::PlainText);

    auto* pasos = new QHBoxLayout;
    auto* solas = new QHBoxLayout;
    siguienteBoton_ = new QPushButton(QStringLiteral("&Siguiente"), cuerpo);
    siguienteBoton_->setObjectName(QStringLiteral("SiguienteSesion"));
    siguienteBoton_->setShortcut(QKeySequence(Qt::Key_F8));
    siguienteBoton_->setToolTip(QStringLiteral("Juega la línea siguiente (F8)"));
    reproducir_ = new QToolButton(cuerpo);
    reproducir_->setObjectName(QStringLiteral("ReproducirSesion"));
    reproducir_->setText(QStringLiteral("Reproducir"));
    reproducir_->setCheckable(true);
    reproducir_->setToolTip(QStringLiteral("Juega las líneas solas, a la velocidad elegida"));
    velocidad_ = new QSpinBox(cuerpo);
    velocidad_->setObjectName(QStringLiteral("VelocidadSesion"));
    velocidad_->setRange(1, VelocidadMaxima);
    velocidad_->setValue(VelocidadInicial);
    velocidad_->setSuffix(QStringLiteral(" líneas/s"));
    velocidad_->setToolTip(QStringLiteral("Líneas por segundo"));
    detener_ = new QPushButton(QStringLiteral("&Detener"), cuerpo);
    detener_->setObjectName(QStringLiteral("DetenerSesion"));
    detener_->setToolTip(QStringLiteral("Deja la sesión aquí y sigue dibujando"));
    // The keyboard stays where the person was typing.
    for (QWidget* control : {static_cast<QWidget*>(siguienteBoton_),
                             static_cast<QWidget*>(reproducir_), static_cast<QWidget*>(detener_)})
        control->setFocusPolicy(Qt::NoFocus);
    pasos->addWidget(siguienteBoton_);
    pasos->addWidget(detener_);
    solas->addWidget(reproducir_);
    solas->addWidget(velocidad_);

    columna->addWidget(lista_, 1);
    columna->addWidget(estado_);
    columna->addLayout(pasos);
    columna->addLayout(solas);
    setWidget(cuerpo);

    reloj_ = new QTimer(this);
    // One line at a time: a dialog that a line opens holds the next one back until it closes.
    reloj_->setSingleShot(true);
    // The timer is started again only after Siguiente returns, so a modal dialog within a step
    // delays the next tick instead of stacking ticks. Unchecking Reproducir between ticks ends the
    // chain.
    connect(reloj_, &QTimer::timeout, this, [this] {
        Siguiente();
        if (reproducir_->isChecked()) Programar();
    });
    connect(siguienteBoton_, &QPushButton::clicked, this, &DockSesion::Siguiente);
    connect(reproducir_, &QToolButton::toggled, this, &DockSesion::Automatico);
    // A new speed restarts a running timer at once, with the new interval.
    connect(velocidad_, &QSpinBox::valueChanged, this, [this] {
        if (reloj_->isActive()) Programar();
    });
    connect(detener_, &QPushButton::clicked, this, &DockSesion::Detener);
}

bool DockSesion::Cargar(const QString& ruta) {
    auto leida = guion::LeerSesion(QFile::encodeName(ruta).toStdString());
    // When reading fails nothing is torn down, so a session already playing goes on.
    if (const auto* motivo = std::get_if<guion::MotivoSesion>(&leida)) {
        puerto_.Avisar(QString::fromStdString(
            guion::NoSeReproduce(QFileInfo(ruta).fileName().toStdString(), *motivo)));
        return false;
    }
    auto lineas = std::get<std::vector<guion::LineaSesion>>(std::move(leida));
    // Any earlier session ends first, which also clears the list and the queued answers.
    Detener();
    // Laid out with the dock before the session holds the canvas, so that a session that does
    // not give its size starts on the panel's.
    show();
    raise();
    if (QWidget* ventana = parentWidget())
        if (QLayout* disposicion = ventana->layout()) disposicion->activate();
    lineas_ = std::move(lineas);
    siguiente_ = 0;
    // From here on, the port leaves the remembered folder as it was.
    puerto_.SesionEnCurso(true);
    for (const guion::LineaSesion& linea : lineas_) {
        auto* fila = new QListWidgetItem(Mostrable(linea.texto), lista_);
        // Lines without an event are drawn in the placeholder colour.
        if (!linea.evento) fila->setForeground(palette().placeholderText());
    }
    // The session was recorded on a drawing of its own.
    (void)peticiones_.Pedir(guion::EvMenu{ItemMenu::MNnuevo});
    estado_->setText(
        Texto(guion::Presentacion(QFileInfo(ruta).fileName().toStdString(), lineas_.size())));
    MostrarPosicion();
    return true;
}

// Returns the text for the status line. It sets sigue to false only when the engine reports a
// failure; a line without an event just gets its number and text.
QString DockSesion::Jugar(std::size_t i, bool& sigue) {
    sigue = true;
    const guion::LineaSesion& linea = lineas_[i];
    const QString numero = Texto(guion::Renglon(i, lineas_.size()));
    const QString cita = Mostrable(linea.texto);
    if (!linea.evento) return numero + cita;
    // Shown before it plays, so that a dialog it opens has its line beside it.
    estado_->setText(numero + cita);
    lista_->setCurrentRow(static_cast<int>(i));
    const guion::Jugada jugada = guion::Politica(*linea.evento);
    // A line the policy skips is not sent, and the status says why.
    if (const auto omitida = guion::Omitida(jugada, cita.toStdString()))
        return numero + Texto(*omitida);
    guion::Evento evento = *linea.evento;
    // For a Confirmar line, the recorded load path is offered in the open dialog and the confirmed
    // path replaces it. A cancel skips that load but does not stop the replay.
    if (jugada == guion::Jugada::Confirmar) {
        const std::optional<std::string> elegida =
            puerto_.ElegirCarga(std::get<guion::EvAbrir>(evento).ruta);
        if (!elegida) return numero + Texto(guion::CargaCancelada(cita.toStdString()));
        evento = guion::EvAbrir{*elegida};
    }
    const guion::Entrega entregado = peticiones_.Pedir(evento);
    // A failed event stops automatic play, since Siguiente then unchecks Reproducir, but the
    // session stays loaded.
    if (entregado.fallo) {
        sigue = false;
        return numero + Texto(guion::NoSePudoJugar(cita.toStdString(), *entregado.fallo));
    }
    return numero + cita;
}

void DockSesion::Siguiente() {
    if (!Reproduciendo() || Acabada()) return;
    QString texto;
    bool sigue = true;
    const std::size_t fin = guion::FinDelPaso(lineas_, siguiente_);
    // Comments and blank lines go by with the line they explain. A line that asks a dialog
    // may end the replay (a session picked in it).
    while (Reproduciendo() && siguiente_ < fin)
        texto = Jugar(siguiente_++, sigue);
    // If the step ended the session, the dock is already cleared, and writing the status would
    // bring back old text.
    if (!Reproduciendo()) return;
    if (!sigue) reproducir_->setChecked(false);
    // The last step adds the end-of-session notice on a line of its own.
    if (Acabada()) texto += QLatin1Char('\n') + Texto(guion::FinDeLaSesion);
    estado_->setText(texto);
    MostrarPosicion();
}

void DockSesion::Automatico(bool activo) {
    // Turning play on with nothing left does not start the timer; turning it off always stops it.
    if (activo && Reproduciendo() && !Acabada())
        Programar();
    else
        reloj_->stop();
}

void DockSesion::Programar() {
    if (!Reproduciendo() || Acabada()) {
        // With nothing left to play, the toggle unchecks itself, and through toggled Automatico
        // stops the timer.
        reproducir_->setChecked(false);
        return;
    }
    // Example: 2 lines/s waits 500 ms; the division is integer, so 3 lines/s waits 333 ms.
    reloj_->start(1000 / velocidad_->value());
}

void DockSesion::Detener() {
    // Read before anything is cleared, so detenida is emitted only when Reproduciendo held before
    // the stop.
    const bool habia = Reproduciendo();
    reloj_->stop();
    reproducir_->setChecked(false);
    lineas_.clear();
    siguiente_ = 0;
    lista_->clear();
    estado_->clear();
    // A dialog line that no event took must not name the person's next file.
    puerto_.OlvidarPropuestas();
    puerto_.SesionEnCurso(false);
    hide();
    if (habia) emit detenida();
}

QString DockSesion::Estado() const {
    return estado_->text();
}

void DockSesion::closeEvent(QCloseEvent* event) {
    // Closing the dock ends the session the same way the Detener button does.
    Detener();
    QDockWidget::closeEvent(event);
}

void DockSesion::MostrarPosicion() {
    const bool queda = Reproduciendo() && !Acabada();
    siguienteBoton_->setEnabled(queda);
    reproducir_->setEnabled(queda);
    // With nothing played yet, the list shows its top with nothing selected; otherwise row
    // siguiente_ - 1, the last line played, is centred.
    if (siguiente_ == 0) {
        lista_->clearSelection();
        lista_->scrollToTop();
        return;
    }
    lista_->setCurrentRow(static_cast<int>(siguiente_ - 1));
    lista_->scrollToItem(lista_->currentItem(), QAbstractItemView::PositionAtCenter);
}

} // namespace trazalia
