#include "windows/aprendizaje/docktraza.h"

#include "windows/aprendizaje/elegirfigura.h"
#include "windows/aprendizaje/partecomparacion.h"
#include "windows/aprendizaje/partepractica.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/texto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace trazalia {

namespace {

//! The dock's least width: the table's values and the explanation need it.
constexpr int AnchoMinimo = 420;

} // namespace

DockTraza::DockTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto,
                     Peticiones& peticiones, QWidget* parent)
    : QDockWidget(Texto("Traza"), parent), motor_(motor), panel_(&panel) {
    setObjectName(Texto("Traza"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* contenido = new QWidget(this);
    auto* columna = new QVBoxLayout(contenido);
    columna->addLayout(CrearFilaFigura(contenido));
    practica_ = new PartePractica(motor_, panel, puerto, peticiones, contenido);
    columna->addWidget(practica_);
    pasos_ = new ParteTraza(motor_, panel, puerto, contenido);
    columna->addWidget(pasos_->Tabla(), 1);
    columna->addWidget(pasos_->Reproductor());
    columna->addLayout(pasos_->FilaVista());
    columna->addWidget(pasos_->Explicacion());
    columna->addLayout(pasos_->FilaGuardar());
    comparacion_ = new ParteComparacion(panel, puerto, contenido);
    // It asks for its share of the height itself, only while it shows a comparison.
    columna->addWidget(comparacion_);
    // Only while a practice hides the table is there height to spare: the parts left keep to
    // the top.
    columna->addStretch(0);
    contenido->setMinimumWidth(AnchoMinimo);
    setWidget(contenido);

    eleccion_ = new ElegirFigura(motor_, panel, this);
    Conectar();
    Actualizar();
}

DockTraza::~DockTraza() {
    PonerCapas(false);
    PonerCapasPractica(false);
}

void DockTraza::PonerCapas(bool puestas) {
    if (!panel_) return;
    // In this order over the canvas: the why view of a step is read over both walks' pixels.
    for (CapaLienzo* capa : {static_cast<CapaLienzo*>(&pasos_->Capa()), comparacion_->Capa(),
                             static_cast<CapaLienzo*>(&pasos_->Porque())}) {
        if (puestas)
            panel_->AnadirCapa(capa);
        else
            panel_->QuitarCapa(capa);
    }
}

void DockTraza::PonerCapasPractica(bool puestas) {
    if (!panel_) return;
    if (puestas) {
        panel_->AnadirCapaBajoRejilla(practica_->Capa().Tapa());
        panel_->AnadirCapa(&practica_->Capa());
    } else {
        panel_->QuitarCapa(practica_->Capa().Tapa());
        panel_->QuitarCapa(&practica_->Capa());
    }
}

QLayout* DockTraza::CrearFilaFigura(QWidget* contenido) {
    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(Texto("&Figura"), contenido);
    selectorFigura_ = new QSpinBox(contenido);
    selectorFigura_->setObjectName(Texto("TrazaFigura"));
    selectorFigura_->setRange(0, 0);
    etiqueta->setBuddy(selectorFigura_);
    cuantas_ = new QLabel(contenido);
    cuantas_->setObjectName(Texto("TrazaCuantas"));
    elegir_ = new QPushButton(Texto("&Elegir en el lienzo"), contenido);
    elegir_->setObjectName(Texto("TrazaElegir"));
    elegir_->setCheckable(true);
    elegir_->setToolTip(Texto("El siguiente clic en el lienzo elige la figura más cercana (Esc "
                              "deja de elegir)"));
    fila->addWidget(etiqueta);
    fila->addWidget(selectorFigura_);
    fila->addWidget(cuantas_);
    fila->addStretch(1);
    fila->addWidget(elegir_);
    return fila;
}

void DockTraza::Conectar() {
    connect(selectorFigura_, &QSpinBox::valueChanged, this, &DockTraza::MostrarFigura);
    connect(elegir_, &QPushButton::toggled, this, &DockTraza::Elegir);
    connect(eleccion_, &ElegirFigura::activada, this, [this](bool activa) {
        const QSignalBlocker bloqueo(elegir_);
        elegir_->setChecked(activa);
    });
    connect(eleccion_, &ElegirFigura::elegida, this, &DockTraza::MostrarFigura);
    // The panel holds one tool: picking a shape gives way to picking a step.
    connect(pasos_, &ParteTraza::eligiendo, this, [this] { eleccion_->Activar(false); });
    connect(pasos_, &ParteTraza::pixelPulsado, comparacion_, &ParteComparacion::ElegirPixel);
    connect(this, &QDockWidget::visibilityChanged, this, &DockTraza::Visible);
}

void DockTraza::Visible(bool visible) {
    if (visible) {
        PonerCapasPractica(true);
        PonerCapas(!practicando_);
        Actualizar();
        return;
    }
    PonerCapas(false);
    PonerCapasPractica(false);
    pasos_->Parar();
    comparacion_->Parar();
    Elegir(false);
    pasos_->ElegirEnLienzo(false);
    // Closing the dock ends the practice: the shape comes back.
    practica_->Cerrar();
}

bool DockTraza::Eligiendo() const {
    return eleccion_->Activa();
}

void DockTraza::Elegir(bool activo) {
    // The panel holds one tool: the other picking gives way first.
    if (activo) pasos_->ElegirEnLienzo(false);
    eleccion_->Activar(activo);
}

void DockTraza::ModoPractica(bool practicando) {
    practicando_ = practicando;
    if (practicando) {
        comparacion_->Parar();
        Elegir(false);
    }
    pasos_->Ocultar(practicando);
    comparacion_->setVisible(!practicando);
    selectorFigura_->setEnabled(!practicando);
    elegir_->setEnabled(!practicando && motor_.ListaFiguras.Count() > 0);
    PonerCapas(!practicando);
}

void DockTraza::Actualizar() {
    // A hidden dock catches up when it is shown.
    if (isHidden()) return;
    const int cuantas = motor_.ListaFiguras.Count();
    int posicion = seguirUltima_ ? cuantas : PosicionElegida();
    if (posicion == 0) {
        // The shape picked is gone (a new drawing, a load, an undo took it away): the dock
        // follows the last shape drawn again.
        seguirUltima_ = true;
        posicion = cuantas;
    }
    {
        // The special text stands for the minimum: only an empty drawing shows it.
        const QSignalBlocker bloqueo(selectorFigura_);
        selectorFigura_->setSpecialValueText(cuantas > 0 ? QString() : Texto("ninguna"));
        selectorFigura_->setRange(cuantas > 0 ? 1 : 0, cuantas);
        selectorFigura_->setValue(posicion);
    }
    cuantas_->setText(Texto("de ") + QString::number(cuantas));
    if (motor_.Practicando() != practicando_) ModoPractica(motor_.Practicando());
    elegir_->setEnabled(cuantas > 0 && !practicando_);
    const bool otra = posicion != posicion_;
    // Only a change of the drawing or of the origin and canvas size can make the trace out of
    // date; then it is, if its own shape or the origin is not what it was traced from (a change
    // of another shape leaves its table and its row alone).
    const Revisiones revision = motor_.Revision();
    const bool mirar =
        otra || revision.dibujo != revisado_.dibujo || revision.origen != revisado_.origen;
    revisado_ = revision;
    const bool cambiada =
        mirar && (otra || (posicion > 0 && *motor_.ListaFiguras.Item(posicion) != figura_) ||
                  motor_.OrigenMundo() != origen_);
    posicion_ = posicion;
    if (cambiada) TrazarDeNuevo(otra ? 0 : PasoActual());
    practica_->Actualizar(traza_.get(), posicion_);
}

int DockTraza::PosicionElegida() const {
    const auto elegida = elegida_.lock();
    if (!elegida) return 0;
    const figuras& dibujo = motor_.ListaFiguras;
    if (posicion_ >= 1 && posicion_ <= dibujo.Count() && dibujo.Item(posicion_) == elegida)
        return posicion_;
    // Shapes before it were taken away: it stands further up.
    for (int i = 1; i <= dibujo.Count(); ++i)
        if (dibujo.Item(i) == elegida) return i;
    return 0;
}

void DockTraza::MostrarFigura(int posicion) {
    const int cuantas = motor_.ListaFiguras.Count();
    if (cuantas == 0) return;
    posicion = std::clamp(posicion, 1, cuantas);
    seguirUltima_ = posicion == cuantas;
    elegida_ = motor_.ListaFiguras.Item(posicion);
    if (posicion != posicion_) {
        posicion_ = posicion;
        TrazarDeNuevo(0);
    }
    const QSignalBlocker bloqueo(selectorFigura_);
    selectorFigura_->setValue(posicion);
}

void DockTraza::TrazarDeNuevo(std::size_t paso) {
    const Figura antes = figura_;
    const int posicionAntes = posicion_;
    origen_ = motor_.OrigenMundo();
    if (posicion_ > 0) {
        figura_ = *motor_.ListaFiguras.Item(posicion_);
        traza_ = std::make_shared<const Traza>(Trazar(figura_, origen_));
    } else {
        figura_ = {};
        traza_.reset();
    }
    pasos_->Mostrar(traza_, figura_, origen_, paso,
                    !traza_ || figura_ != antes || posicion_ != posicionAntes);
    comparacion_->Mostrar(traza_ ? &figura_ : nullptr, origen_);
    // The practice takes the shape shown, however it came to be shown.
    practica_->Actualizar(traza_.get(), posicion_);
    if (panel_) panel_->update();
}

} // namespace trazalia
