#include "windows/sesion/docksesion.h"

#include "commands/items.h"
#include "commands/motor.h"
#include "files/motivos.h"
#include "lenguaje/entrega.h"
#include "lenguaje/lineas.h"
#include "windows/acciones.h"
#include "windows/puertoventana.h"

#include <QAction>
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

#include <cerrno>
#include <fstream>
#include <utility>
#include <variant>

namespace trazalia {

namespace {

//! A session longer than this is no lesson to step through; the driver plays it.
constexpr std::size_t LineasMaximas = 100000;
//! Characters of a line that the list and the sentence show.
constexpr qsizetype LargoMostrado = 160;
//! Lines per second on their own, at the start.
constexpr int VelocidadInicial = 2;
constexpr int VelocidadMaxima = 50;

QString Mostrable(const std::string& linea) {
    QString texto = QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()));
    if (texto.size() > LargoMostrado) texto = texto.left(LargoMostrado) + QStringLiteral("…");
    return texto;
}

//! Lines only the driver has: they print, and the window has nothing to print to; the results
//! a script writes are its own grading, not a file for the person replaying it.
bool DelConductor(const guion::Evento& e) {
    return std::holds_alternative<guion::EvVolcar>(e) ||
           std::holds_alternative<guion::EvTrazar>(e) ||
           std::holds_alternative<guion::EvComparar>(e) ||
           std::holds_alternative<guion::EvResultados>(e);
}

//! Lines that end the program or answer its exit question: a played session never closes the
//! window it is played in.
bool DelCierre(const guion::Evento& e) {
    if (const auto* menu = std::get_if<guion::EvMenu>(&e))
        return menu->item == Item(ItemMenu::MNcerrar);
    return std::holds_alternative<guion::EvCerrar>(e) ||
           std::holds_alternative<guion::EvRespuesta>(e);
}

} // namespace

DockSesion::DockSesion(Motor& motor, PuertoVentana& puerto, Acciones& acciones,
                       std::function<void(const guion::Evento&)> mostrar, QWidget* parent)
    : QDockWidget(QStringLiteral("Sesión"), parent), motor_(motor), puerto_(puerto),
      acciones_(acciones), mostrar_(std::move(mostrar)) {
    setObjectName(QStringLiteral("DockSesion"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* cuerpo = new QWidget(this);
    auto* columna = new QVBoxLayout(cuerpo);

    lista_ = new QListWidget(cuerpo);
    lista_->setObjectName(QStringLiteral("ListaSesion"));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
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
    connect(reloj_, &QTimer::timeout, this, [this] {
        Siguiente();
        if (reproducir_->isChecked()) Programar();
    });
    connect(siguienteBoton_, &QPushButton::clicked, this, &DockSesion::Siguiente);
    connect(reproducir_, &QToolButton::toggled, this, &DockSesion::Automatico);
    connect(velocidad_, &QSpinBox::valueChanged, this, [this] {
        if (reloj_->isActive()) Programar();
    });
    connect(detener_, &QPushButton::clicked, this, &DockSesion::Detener);
}

bool DockSesion::Cargar(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    const auto avisar = [&](const QString& motivo) {
        puerto_.Avisar(
            QStringLiteral("No se puede reproducir la sesión %1: %2.").arg(nombre, motivo));
        return false;
    };
    if (QFileInfo(ruta).isDir()) return avisar(QString::fromStdString(MensajeSistema(EISDIR)));
    std::ifstream archivo(QFile::encodeName(ruta).toStdString(), std::ios::binary);
    if (!archivo) return avisar(QString::fromStdString(MensajeSistema(errno)));
    std::vector<Linea> lineas;
    std::string texto;
    while (guion::LeerLinea(archivo, texto)) {
        if (lineas.size() == LineasMaximas)
            return avisar(QStringLiteral("tiene más de %1 líneas").arg(LineasMaximas));
        guion::LineaAnalizada analizada = guion::AnalizarLinea(texto);
        if (!analizada.Valida())
            return avisar(QStringLiteral("la línea %1 no es de trazalia-script (%2)")
                              .arg(lineas.size() + 1)
                              .arg(QString::fromStdString(guion::EnEspanol(*analizada.fallo))));
        lineas.push_back({std::move(texto), std::move(analizada.evento)});
        texto = {};
    }
    if (archivo.bad()) return avisar(QStringLiteral("no se pudo leer"));

    Detener();
    // Laid out with the dock before the session holds the canvas, so that a session that does
    // not give its size starts on the panel's.
    show();
    raise();
    if (QWidget* ventana = parentWidget())
        if (QLayout* disposicion = ventana->layout()) disposicion->activate();
    lineas_ = std::move(lineas);
    siguiente_ = 0;
    puerto_.SesionEnCurso(true);
    for (const Linea& linea : lineas_) {
        auto* fila = new QListWidgetItem(Mostrable(linea.texto), lista_);
        if (!linea.evento) fila->setForeground(palette().placeholderText());
    }
    // The session was recorded on a drawing of its own.
    motor_.Menu(ItemMenu::MNnuevo);
    mostrar_(guion::EvMenu{ItemMenu::MNnuevo});
    estado_->setText(QStringLiteral("Sesión %1, %2 líneas. Siguiente (F8) juega la próxima; "
                                    "Reproducir las juega solas; Detener la deja ahí.")
                         .arg(nombre)
                         .arg(lineas_.size()));
    MostrarPosicion();
    return true;
}

QString DockSesion::Jugar(std::size_t i, bool& sigue) {
    sigue = true;
    const Linea& linea = lineas_[i];
    const QString numero = QStringLiteral("Línea %1 de %2: ").arg(i + 1).arg(lineas_.size());
    const QString cita = Mostrable(linea.texto);
    if (!linea.evento) return numero + cita;
    // Shown before it plays, so that a dialog it opens has its line beside it.
    estado_->setText(numero + cita);
    lista_->setCurrentRow(static_cast<int>(i));
    const guion::Evento& evento = *linea.evento;
    if (DelConductor(evento))
        return numero +
               QStringLiteral("«%1» es solo de trazalia-script; la ventana no la juega.").arg(cita);
    if (DelCierre(evento))
        return numero +
               QStringLiteral("«%1» cerraría el programa; la ventana no la juega.").arg(cita);
    if (const auto* menu = std::get_if<guion::EvMenu>(&evento)) {
        if (const auto* propio = std::get_if<ItemVentana>(&menu->item)) {
            if (*propio == ItemVentana::MNReproducirSesion)
                return numero + QStringLiteral("«%1»: una sesión no juega otra.").arg(cita);
            // The view's items and the window's own dialogs, as the person would pick them.
            acciones_.De(*propio)->trigger();
            mostrar_(evento);
            return numero + cita;
        }
    }
    if (const auto* abrir = std::get_if<guion::EvAbrir>(&evento)) {
        const std::optional<std::string> elegida = puerto_.ElegirCarga(abrir->ruta);
        if (!elegida) return numero + QStringLiteral("«%1»: carga cancelada.").arg(cita);
        motor_.AbrirArchivo(*elegida);
        mostrar_(evento);
        return numero + cita;
    }
    const guion::Entrega entregado = guion::Entregar(evento, motor_, puerto_);
    mostrar_(evento);
    if (entregado.fallo) {
        sigue = false;
        return numero + QStringLiteral("«%1» no se pudo jugar (%2).")
                            .arg(cita, QString::fromStdString(guion::EnEspanol(*entregado.fallo)));
    }
    return numero + cita;
}

void DockSesion::Siguiente() {
    if (!Reproduciendo() || Acabada()) return;
    QString texto;
    bool sigue = true;
    // Comments and blank lines go by with the line they explain.
    while (siguiente_ < lineas_.size()) {
        const std::size_t i = siguiente_++;
        texto = Jugar(i, sigue);
        if (lineas_[i].evento) break;
    }
    // A line that asked a dialog may have ended the replay (a session picked in it).
    if (!Reproduciendo()) return;
    if (!sigue) reproducir_->setChecked(false);
    if (Acabada()) texto += QStringLiteral("\nFin de la sesión: siga dibujando desde aquí.");
    estado_->setText(texto);
    MostrarPosicion();
}

void DockSesion::Automatico(bool activo) {
    if (activo && Reproduciendo() && !Acabada())
        Programar();
    else
        reloj_->stop();
}

void DockSesion::Programar() {
    if (!Reproduciendo() || Acabada()) {
        reproducir_->setChecked(false);
        return;
    }
    reloj_->start(1000 / velocidad_->value());
}

void DockSesion::Detener() {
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
    Detener();
    QDockWidget::closeEvent(event);
}

void DockSesion::MostrarPosicion() {
    const bool queda = Reproduciendo() && !Acabada();
    siguienteBoton_->setEnabled(queda);
    reproducir_->setEnabled(queda);
    if (siguiente_ == 0) {
        lista_->clearSelection();
        lista_->scrollToTop();
        return;
    }
    lista_->setCurrentRow(static_cast<int>(siguiente_ - 1));
    lista_->scrollToItem(lista_->currentItem(), QAbstractItemView::PositionAtCenter);
}

} // namespace trazalia
