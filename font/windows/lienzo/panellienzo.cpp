#include "windows/lienzo/panellienzo.h"

#include "canvas/lienzo.h"
#include "windows/lienzo/capalienzo.h"
#include "windows/lienzo/herramientalienzo.h"
#include "windows/lienzo/pintarlente.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace trazalia {

namespace {

//! One notch of a mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int Muesca = 120;
//! Screen pixels scrolled per line of a wheel notch.
constexpr int PixelesPorLinea = 20;

} // namespace

PanelLienzo::PanelLienzo(const Motor& motor, QWidget* parent) : QWidget(parent), motor_(motor) {
    setObjectName(QStringLiteral("Lienzo"));
    // Every pixel comes from the buffer; Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The readout follows the pointer also with no button down.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    barraH_ = new QScrollBar(Qt::Horizontal, this);
    barraH_->setObjectName(QStringLiteral("BarraLienzoH"));
    barraV_ = new QScrollBar(Qt::Vertical, this);
    barraV_->setObjectName(QStringLiteral("BarraLienzoV"));
    for (QScrollBar* barra : {barraH_, barraV_}) {
        barra->hide();
        barra->setCursor(Qt::ArrowCursor);
        connect(barra, &QScrollBar::valueChanged, this,
                [this] { Desplazar(barraH_->value(), barraV_->value()); });
    }
    const int grueso = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    lente_.Barras(grueso, grueso);
    capas_.push_back(&rejilla_);
}

QString PanelLienzo::TextoAumento() const {
    return QString::number(lente_.Aumento() * 100) + QStringLiteral(" %");
}

void PanelLienzo::Acercar() {
    Ampliar(lente_.Mayor());
}

void PanelLienzo::Alejar() {
    Ampliar(lente_.Menor());
}

void PanelLienzo::TamanoReal() {
    Ampliar(Lente::Aumentos.front());
}

void PanelLienzo::Ampliar(int aumento) {
    AjustarMedidas();
    const int antes = lente_.Aumento();
    if (lente_.AmpliarEnCentro(aumento)) Actualizar(antes);
}

void PanelLienzo::MostrarRejilla(bool visible) {
    rejilla_.visible = visible;
    update();
}

void PanelLienzo::Desplazar(int x, int y) {
    const int antesX = lente_.DesplX(), antesY = lente_.DesplY();
    lente_.Desplazar(x, y);
    if (lente_.DesplX() != antesX || lente_.DesplY() != antesY) Actualizar(lente_.Aumento());
}

int PanelLienzo::AumentoQueMuestra(const Lente::Rectangulo& r) {
    AjustarMedidas();
    return lente_.AumentoQueMuestra(r);
}

void PanelLienzo::Encuadrar(const Lente::Rectangulo& r, int aumento) {
    AjustarMedidas();
    const int antes = lente_.Aumento();
    const int antesX = lente_.DesplX(), antesY = lente_.DesplY();
    lente_.Encuadrar(r, aumento);
    if (lente_.Aumento() != antes || lente_.DesplX() != antesX || lente_.DesplY() != antesY)
        Actualizar(antes);
}

void PanelLienzo::AnadirCapa(CapaLienzo* capa) {
    if (capa && std::find(capas_.begin(), capas_.end(), capa) == capas_.end()) {
        capas_.push_back(capa);
        update();
    }
}

void PanelLienzo::AnadirCapaBajoRejilla(CapaLienzo* capa) {
    if (capa && std::find(capas_.begin(), capas_.end(), capa) == capas_.end()) {
        capas_.insert(capas_.begin(), capa);
        update();
    }
}

void PanelLienzo::QuitarCapa(CapaLienzo* capa) {
    if (capa == &rejilla_) return;
    std::erase(capas_, capa);
    update();
}

bool PanelLienzo::EscHerramienta() {
    if (!herramienta_) return false;
    herramienta_->Esc();
    return true;
}

QPointF PanelLienzo::EnLienzo(QPointF enVista) const {
    return {lente_.LienzoX(enVista.x()), lente_.LienzoY(enVista.y())};
}

bool PanelLienzo::AjustarMedidas() {
    if (lente_.AnchoLienzo() == width() && lente_.AltoLienzo() == height()) return false;
    // A panel not yet laid out shows the world origin first.
    lente_.Medidas(width(), height());
    lente_.Centrar(motor_.OrigenMundo().X() + 0.5, motor_.OrigenMundo().Y() + 0.5);
    ColocarBarras();
    return true;
}

void PanelLienzo::Actualizar(int aumentoAntes) {
    ColocarBarras();
    update();
    if (lente_.Aumento() != aumentoAntes) emit aumentoCambiado(lente_.Aumento());
    // A zoom or a scroll by key or menu puts another canvas pixel under a still pointer: the
    // readout, and whatever follows the pointer, hear of it as of a move.
    if (!arrastrando_ && underMouse()) {
        const QPoint puntero = mapFromGlobal(QCursor::pos());
        if (QRect(0, 0, lente_.AnchoVista(), lente_.AltoVista()).contains(puntero))
            emit movido(EnLienzo(QPointF(puntero)));
    }
}

void PanelLienzo::ColocarBarras() {
    const bool con = lente_.ConBarras();
    barraH_->setVisible(con);
    barraV_->setVisible(con);
    if (!con) return;
    const int anchoVista = lente_.AnchoVista(), altoVista = lente_.AltoVista();
    const QSignalBlocker bloqueoH(barraH_), bloqueoV(barraV_);
    barraH_->setGeometry(0, altoVista, anchoVista, height() - altoVista);
    barraV_->setGeometry(anchoVista, 0, width() - anchoVista, altoVista);
    barraH_->setRange(0, lente_.MaxDesplX());
    barraV_->setRange(0, lente_.MaxDesplY());
    barraH_->setPageStep(anchoVista);
    barraV_->setPageStep(altoVista);
    for (QScrollBar* barra : {barraH_, barraV_})
        barra->setSingleStep(std::max(lente_.Aumento(), PixelesPorLinea));
    barraH_->setValue(lente_.DesplX());
    barraV_->setValue(lente_.DesplY());
}

void PanelLienzo::paintEvent(QPaintEvent*) {
    // A panel laid out while hidden hears of its size only when shown.
    AjustarMedidas();
    QPainter pintor(this);
    PintarLente(pintor, motor_.Vista().lienzo, lente_, capas_, palette().window().color());
}

void PanelLienzo::resizeEvent(QResizeEvent* event) {
    // The world point at the centre of the view stays there; the engine moves its origin with
    // the size, so the point is taken before the engine hears of it.
    const bool seguido = lente_.AnchoVista() > 0 && lente_.AltoVista() > 0 &&
                         lente_.AnchoLienzo() == motor_.Vista().lienzo.Ancho() &&
                         lente_.AltoLienzo() == motor_.Vista().lienzo.Alto();
    const double mundoX = lente_.CentroX() - motor_.OrigenMundo().X();
    const double mundoY = lente_.CentroY() - motor_.OrigenMundo().Y();
    emit redimensionado(event->size());
    if (seguido) {
        lente_.Medidas(width(), height());
        lente_.Centrar(mundoX + motor_.OrigenMundo().X(), mundoY + motor_.OrigenMundo().Y());
    } else {
        AjustarMedidas();
    }
    ColocarBarras();
}

void PanelLienzo::mousePressEvent(QMouseEvent* event) {
    if (arrastrando_) {
        tragados_ |= event->button();
        return;
    }
    if (event->button() == Qt::MiddleButton && event->buttons() == Qt::MiddleButton &&
        lente_.Aumento() > 1) {
        arrastrando_ = true;
        inicioArrastre_ = event->position();
        desplInicioX_ = lente_.DesplX();
        desplInicioY_ = lente_.DesplY();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (herramienta_) {
        tragados_ |= event->button();
        herramienta_->Pulsado(EnLienzo(event->position()));
        return;
    }
    emit pulsado(EnLienzo(event->position()));
}

// While a button is down Qt keeps sending to the widget that took the press, so a release
// outside the canvas arrives here too, with a position outside it.
void PanelLienzo::mouseReleaseEvent(QMouseEvent* event) {
    if (arrastrando_ && event->button() == Qt::MiddleButton) {
        arrastrando_ = false;
        unsetCursor();
        return;
    }
    if (tragados_ & event->button()) {
        tragados_ &= ~Qt::MouseButtons(event->button());
        return;
    }
    emit soltado(EnLienzo(event->position()));
}

void PanelLienzo::mouseMoveEvent(QMouseEvent* event) {
    if (arrastrando_) {
        // The canvas follows the hand, so the pixel under the pointer stays the same.
        const QPointF recorrido = event->position() - inicioArrastre_;
        Desplazar(desplInicioX_ - qRound(recorrido.x()), desplInicioY_ - qRound(recorrido.y()));
        return;
    }
    emit movido(EnLienzo(event->position()));
}

void PanelLienzo::wheelEvent(QWheelEvent* event) {
    event->accept();
    AjustarMedidas();
    const int aumentoAntes = lente_.Aumento();
    const int antesX = lente_.DesplX(), antesY = lente_.DesplY();
    const QPoint angulo = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        giroZoom_ += angulo.y() != 0 ? angulo.y() : angulo.x();
        for (; giroZoom_ >= Muesca; giroZoom_ -= Muesca)
            lente_.Ampliar(lente_.Mayor(), event->position().x(), event->position().y());
        for (; giroZoom_ <= -Muesca; giroZoom_ += Muesca)
            lente_.Ampliar(lente_.Menor(), event->position().x(), event->position().y());
    } else {
        QPoint paso = -event->pixelDelta();
        if (paso.isNull())
            paso = -angulo * QApplication::wheelScrollLines() * PixelesPorLinea / Muesca;
        // Shift turns the wheel sideways, where the platform has not done so already.
        if ((event->modifiers() & Qt::ShiftModifier) && paso.x() == 0) paso = QPoint(paso.y(), 0);
        lente_.Desplazar(static_cast<std::int64_t>(lente_.DesplX()) + paso.x(),
                         static_cast<std::int64_t>(lente_.DesplY()) + paso.y());
    }
    if (lente_.Aumento() == aumentoAntes && lente_.DesplX() == antesX && lente_.DesplY() == antesY)
        return;
    Actualizar(aumentoAntes);
    // The pointer stands over another pixel now (or the same, after a zoom): the readout says so.
    emit movido(EnLienzo(event->position()));
}

} // namespace trazalia
