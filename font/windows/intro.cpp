/*
 * Shows a frameless splash centred on the screen, with the picture and the name over it. A
 * one-second timer counts ticks in contador_. On the second tick, about two seconds in, it shows
 * the main window, hides itself and stops the timer. The splash is a child of the main window it
 * reveals.
 */
#include "windows/intro.h"

#include "windows/imagenes.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace trazalia {

namespace {

constexpr QSize Tamanyo(399, 302);
constexpr int Intervalo = 1000; // ms
constexpr std::int16_t LatidosVisibles = 2;

} // namespace

Intro::Intro(QWidget& principal)
    : QWidget(&principal, Qt::SplashScreen | Qt::FramelessWindowHint), principal_(principal),
      imagen_(imagenes::Presentacion()) {
    setObjectName(QStringLiteral("Intro"));
    setWindowTitle(QStringLiteral("Trazalia"));
    setFixedSize(Tamanyo);
    // The window is centred in the usable area of the screen it is on.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Tamanyo,
                                    screen()->availableGeometry()));

    label1_ = new QLabel(QStringLiteral("Trazalia"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont letra(QStringLiteral("Times New Roman"), 48, QFont::Bold, true);
    letra.setStyleHint(QFont::Serif);
    label1_->setFont(letra);
    // The label's background is transparent, so the picture shows behind the white name.
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label1_->move(8, 224);
    label1_->adjustSize();

    connect(&timer1_, &QTimer::timeout, this, &Intro::Latido);
    timer1_.start(Intervalo);
}

void Intro::Latido() {
    ++contador_;
    // The == test fires only once, and stopping the timer prevents further ticks.
    if (contador_ == LatidosVisibles) {
        principal_.show();
        hide();
        timer1_.stop();
    }
}

void Intro::paintEvent(QPaintEvent*) {
    // The picture fills the window from its top-left corner; what overhangs on the right is
    // cut, so that circles stay round.
    QPainter pintor(this);
    // A 680 x 420 picture in a 399 x 302 window scales to about 488 x 302, and the rest is cut on
    // the right.
    const QSize cubierto = imagen_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    pintor.drawPixmap(QRect(QPoint(0, 0), cubierto), imagen_);
}

} // namespace trazalia
