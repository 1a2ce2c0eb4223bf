/*
 * Holds the step count and the current step and keeps the buttons and slider matching them. Every
 * move goes through IrA, which clamps the step, ignores a move to the same step, refreshes the
 * controls and then emits pasoCambiado with the old step. Cargar sets a new trace without
 * emitting. Playing is the checked state of the play button: toggling it runs Reproducir, which
 * starts or stops the timer. The timer's ticks advance one step until the last and then uncheck
 * the button.
 */
#include "windows/aprendizaje/reproductorpasos.h"

#include "windows/texto.h"
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace trazalia {

namespace {

// 4 steps per second gives the timer its first interval of 250 ms.
constexpr int VelocidadInicial = 4;  //!< steps per second
constexpr int VelocidadMaxima = 500; //!< steps per second

// The tooltip text is also the accessible name, since the buttons show only an icon.
QToolButton* Boton(QWidget* padre, const QString& nombre, QStyle::StandardPixmap icono,
                   const char* consejo) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setIcon(padre->style()->standardIcon(icono));
    boton->setToolTip(Texto(consejo));
    boton->setAccessibleName(Texto(consejo));
    return boton;
}

} // namespace

ReproductorPasos::ReproductorPasos(QWidget* parent, const QString& nombres) : QWidget(parent) {
    setObjectName(nombres + Texto("Reproductor"));
    auto* columna = new QVBoxLayout(this);
    // Rows of the dock's own column, as if laid there directly.
    columna->setContentsMargins(0, 0, 0, 0);

    auto* filaPasos = new QHBoxLayout;
    primero_ = Boton(this, nombres + Texto("Primero"), QStyle::SP_MediaSkipBackward, "Primer paso");
    anterior_ =
        Boton(this, nombres + Texto("Anterior"), QStyle::SP_MediaSeekBackward, "Paso anterior");
    siguiente_ =
        Boton(this, nombres + Texto("Siguiente"), QStyle::SP_MediaSeekForward, "Paso siguiente");
    ultimo_ = Boton(this, nombres + Texto("Ultimo"), QStyle::SP_MediaSkipForward, "Último paso");
    reproducir_ = Boton(this, nombres + Texto("Reproducir"), QStyle::SP_MediaPlay, "Reproducir");
    reproducir_->setCheckable(true);
    velocidad_ = new QSpinBox(this);
    velocidad_->setObjectName(nombres + Texto("Velocidad"));
    velocidad_->setRange(1, VelocidadMaxima);
    velocidad_->setValue(VelocidadInicial);
    velocidad_->setSuffix(Texto(" pasos/s"));
    velocidad_->setToolTip(Texto("Velocidad de reproducción"));
    for (QToolButton* b : {primero_, anterior_, siguiente_, ultimo_, reproducir_})
        filaPasos->addWidget(b);
    filaPasos->addStretch(1);
    filaPasos->addWidget(velocidad_);
    columna->addLayout(filaPasos);

    deslizador_ = new QSlider(Qt::Horizontal, this);
    deslizador_->setObjectName(nombres + Texto("Deslizador"));
    deslizador_->setRange(0, 0);
    deslizador_->setAccessibleName(Texto("Paso"));
    columna->addWidget(deslizador_);

    // The interval is in milliseconds: 1000 / 4 = 250 ms until the speed box changes it.
    reloj_ = new QTimer(this);
    reloj_->setInterval(1000 / VelocidadInicial);

    connect(primero_, &QToolButton::clicked, this, [this] { IrA(0); });
    connect(anterior_, &QToolButton::clicked, this, [this] {
        if (paso_ > 0) IrA(paso_ - 1);
    });
    // Past the last step IrA clamps and finds no change, so nothing is emitted.
    connect(siguiente_, &QToolButton::clicked, this, [this] { IrA(paso_ + 1); });
    connect(ultimo_, &QToolButton::clicked, this, [this] { IrA(pasos_ > 0 ? pasos_ - 1 : 0); });
    // MostrarPaso sets the slider with its signals blocked, so only the person's drags arrive
    // here.
    connect(deslizador_, &QSlider::valueChanged, this,
            [this](int valor) { IrA(static_cast<std::size_t>(valor)); });
    connect(reproducir_, &QToolButton::toggled, this, &ReproductorPasos::Reproducir);
    connect(velocidad_, &QSpinBox::valueChanged, this,
            [this](int pasos) { reloj_->setInterval(std::max(1, 1000 / pasos)); });
    connect(reloj_, &QTimer::timeout, this, [this] {
        // The tick that would pass the last step stops playback instead, leaving the player on the
        // last step.
        if (paso_ + 1 < pasos_)
            IrA(paso_ + 1);
        else
            Parar();
    });
    // Starts with no steps: every control greyed and the slider at 0.
    Cargar(0, 0);
}

void ReproductorPasos::Cargar(std::size_t pasos, std::size_t paso) {
    pasos_ = pasos;
    // With no steps the step is 0. Otherwise it is clamped: paso 30 with 10 steps stands at 9.
    paso_ = pasos == 0 ? 0 : std::min(paso, pasos - 1);
    {
        // Setting the range can move the slider's value. The blocker keeps that from reaching IrA
        // and emitting, since Cargar says nothing.
        const QSignalBlocker bloqueo(deslizador_);
        deslizador_->setRange(0, pasos == 0 ? 0 : static_cast<int>(pasos - 1));
    }
    // Unchecking the play button runs Reproducir(false), which stops the timer.
    if (pasos == 0) Parar();
    for (QWidget* w : std::initializer_list<QWidget*>{primero_, anterior_, siguiente_, ultimo_,
                                                      reproducir_, deslizador_})
        w->setEnabled(pasos > 0);
    // With steps, MostrarPaso narrows the blanket enabling above, greying first and previous at
    // step 0 and next and last at the end.
    if (pasos > 0) MostrarPaso();
}

void ReproductorPasos::IrA(std::size_t paso) {
    if (pasos_ == 0) return;
    paso = std::min(paso, pasos_ - 1);
    // A move to the step already shown changes nothing and emits nothing.
    if (paso == paso_) return;
    const std::size_t antes = std::exchange(paso_, paso);
    MostrarPaso();
    emit pasoCambiado(paso_, antes);
}

void ReproductorPasos::Parar() {
    reproducir_->setChecked(false);
}

void ReproductorPasos::Reproducir(bool activo) {
    reproducir_->setIcon(
        style()->standardIcon(activo ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    reproducir_->setToolTip(activo ? Texto("Pausa") : Texto("Reproducir"));
    if (!activo) {
        reloj_->stop();
        return;
    }
    // Played from the end, it starts again from the first step.
    if (paso_ + 1 >= pasos_) IrA(0);
    // Each tick then moves one step, at the interval the speed box set.
    reloj_->start();
}

void ReproductorPasos::MostrarPaso() {
    {
        const QSignalBlocker bloqueo(deslizador_);
        deslizador_->setValue(static_cast<int>(paso_));
    }
    anterior_->setEnabled(paso_ > 0);
    primero_->setEnabled(paso_ > 0);
    // At the last step, pasos_ - 1, next and last are greyed.
    siguiente_->setEnabled(paso_ + 1 < pasos_);
    ultimo_->setEnabled(paso_ + 1 < pasos_);
}

} // namespace trazalia
