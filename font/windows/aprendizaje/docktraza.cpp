#include "windows/aprendizaje/docktraza.h"

#include "aprendizaje/traza_texto.h"
#include "windows/aprendizaje/elegirfigura.h"
#include "windows/aprendizaje/elegirpaso.h"
#include "windows/aprendizaje/modelotraza.h"
#include "windows/aprendizaje/partecomparacion.h"
#include "windows/aprendizaje/partepractica.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/aprendizaje/tablapasos.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace trazalia {

namespace {

//! The dock's least width: the table's values and the explanation need it.
constexpr int AnchoMinimo = 420;

QString T(const char* texto) {
    return QString::fromUtf8(texto);
}

} // namespace

DockTraza::DockTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto, QWidget* parent)
    : QDockWidget(T("Traza"), parent), motor_(motor), puerto_(puerto), panel_(&panel) {
    setObjectName(T("Traza"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* contenido = new QWidget(this);
    auto* columna = new QVBoxLayout(contenido);
    columna->addLayout(CrearFilaFigura(contenido));
    practica_ = new PartePractica(motor_, panel, puerto_, contenido);
    columna->addWidget(practica_);
    columna->addWidget(CrearTabla(contenido), 1);
    reproductor_ = new ReproductorPasos(contenido);
    columna->addWidget(reproductor_);
    columna->addLayout(CrearFilaVista(contenido));
    explicacion_ = new QLabel(contenido);
    explicacion_->setObjectName(T("TrazaExplicacion"));
    explicacion_->setWordWrap(true);
    explicacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    explicacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explicacion_->setMinimumHeight(explicacion_->fontMetrics().lineSpacing() * 6);
    columna->addWidget(explicacion_);
    columna->addLayout(CrearFilaGuardar(contenido));
    comparacion_ = new ParteComparacion(panel, puerto_, contenido);
    // It asks for its share of the height itself, only while it shows a comparison.
    columna->addWidget(comparacion_);
    // Only while a practice hides the table is there height to spare: the parts left keep to
    // the top.
    columna->addStretch(0);
    contenido->setMinimumWidth(AnchoMinimo);
    setWidget(contenido);

    eleccion_ = new ElegirFigura(motor_, panel, this);
    eleccionPaso_ = new trazalia::ElegirPaso(panel, this);
    Conectar();
    Actualizar();
}

DockTraza::~DockTraza() {
    PonerCapas(false);
    if (panel_) {
        panel_->QuitarCapa(practica_->Capa().Tapa());
        panel_->QuitarCapa(&practica_->Capa());
    }
}

void DockTraza::PonerCapas(bool puestas) {
    if (!panel_) return;
    for (CapaLienzo* capa : {static_cast<CapaLienzo*>(&capa_), comparacion_->Capa(),
                             static_cast<CapaLienzo*>(&porque_)}) {
        if (puestas)
            panel_->AnadirCapa(capa);
        else
            panel_->QuitarCapa(capa);
    }
}

QLayout* DockTraza::CrearFilaFigura(QWidget* contenido) {
    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(T("&Figura"), contenido);
    selectorFigura_ = new QSpinBox(contenido);
    selectorFigura_->setObjectName(T("TrazaFigura"));
    selectorFigura_->setRange(0, 0);
    etiqueta->setBuddy(selectorFigura_);
    cuantas_ = new QLabel(contenido);
    cuantas_->setObjectName(T("TrazaCuantas"));
    elegir_ = new QPushButton(T("&Elegir en el lienzo"), contenido);
    elegir_->setObjectName(T("TrazaElegir"));
    elegir_->setCheckable(true);
    elegir_->setToolTip(T("El siguiente clic en el lienzo elige la figura más cercana (Esc "
                          "deja de elegir)"));
    fila->addWidget(etiqueta);
    fila->addWidget(selectorFigura_);
    fila->addWidget(cuantas_);
    fila->addStretch(1);
    fila->addWidget(elegir_);
    return fila;
}

QTableView* DockTraza::CrearTabla(QWidget* contenido) {
    modelo_ = new ModeloTraza(this);
    tabla_ = new QTableView(contenido);
    tabla_->setObjectName(T("TrazaTabla"));
    tabla_->setModel(modelo_);
    PrepararTablaPasos(*tabla_);
    return tabla_;
}

QLayout* DockTraza::CrearFilaVista(QWidget* contenido) {
    auto* fila = new QHBoxLayout;
    curva_ = new QCheckBox(T("C&urva ideal"), contenido);
    curva_->setObjectName(T("TrazaCurva"));
    curva_->setChecked(capa_.CurvaVisible());
    centrar_ = new QPushButton(T("&Centrar"), contenido);
    centrar_->setObjectName(T("TrazaCentrar"));
    centrar_->setToolTip(T("Amplía el lienzo sobre la figura"));
    elegirPaso_ = new QPushButton(T("Elegir pa&so"), contenido);
    elegirPaso_->setObjectName(T("TrazaElegirPaso"));
    elegirPaso_->setCheckable(true);
    elegirPaso_->setToolTip(T("Mientras está pulsado, un clic en un píxel de la figura elige "
                              "su paso en la tabla (Esc deja de elegir)"));
    fila->addWidget(curva_);
    fila->addStretch(1);
    fila->addWidget(elegirPaso_);
    fila->addWidget(centrar_);
    return fila;
}

QLayout* DockTraza::CrearFilaGuardar(QWidget* contenido) {
    const FilaGuardar fila = NuevaFilaGuardar(contenido, T("&Guardar tabla..."), T("Traza"));
    guardar_ = fila.boton;
    aviso_ = fila.aviso;
    return fila.fila;
}

void DockTraza::Conectar() {
    connect(selectorFigura_, &QSpinBox::valueChanged, this, &DockTraza::MostrarFigura);
    connect(elegir_, &QPushButton::toggled, this, &DockTraza::Elegir);
    connect(eleccion_, &ElegirFigura::activada, this, [this](bool activa) {
        const QSignalBlocker bloqueo(elegir_);
        elegir_->setChecked(activa);
    });
    connect(eleccion_, &ElegirFigura::elegida, this, &DockTraza::MostrarFigura);
    connect(elegirPaso_, &QPushButton::toggled, this, &DockTraza::ElegirPaso);
    connect(eleccionPaso_, &trazalia::ElegirPaso::activada, this, [this](bool activa) {
        const QSignalBlocker bloqueo(elegirPaso_);
        elegirPaso_->setChecked(activa);
    });
    connect(eleccionPaso_, &trazalia::ElegirPaso::elegido, this, &DockTraza::IrA);
    connect(eleccionPaso_, &trazalia::ElegirPaso::pixelPulsado, comparacion_,
            &ParteComparacion::ElegirPixel);
    connect(tabla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid()) IrA(static_cast<std::size_t>(actual.row()));
            });
    connect(reproductor_, &ReproductorPasos::pasoCambiado, this,
            [this](std::size_t paso, std::size_t antes) {
                capa_.Paso(paso);
                porque_.Paso(paso);
                eleccionPaso_->Actual(paso);
                MostrarPaso(antes);
            });
    connect(curva_, &QCheckBox::toggled, this, [this](bool visible) {
        capa_.MostrarCurva(visible);
        if (panel_) panel_->update();
    });
    connect(centrar_, &QPushButton::clicked, this, &DockTraza::Centrar);
    // During a practice the answers are typed into the console: it has the keys again.
    connect(centrar_, &QPushButton::clicked, this, [this] {
        if (motor_.Practicando()) puerto_.EnfocarConsola();
    });
    connect(guardar_, &QPushButton::clicked, this, &DockTraza::GuardarTabla);
    // A hidden dock draws nothing over the canvas, picks nothing and plays nothing.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            if (panel_) {
                panel_->AnadirCapaBajoRejilla(practica_->Capa().Tapa());
                panel_->AnadirCapa(&practica_->Capa());
            }
            PonerCapas(!practicando_);
            Actualizar();
        } else {
            PonerCapas(false);
            if (panel_) {
                panel_->QuitarCapa(practica_->Capa().Tapa());
                panel_->QuitarCapa(&practica_->Capa());
            }
            reproductor_->Parar();
            comparacion_->Parar();
            Elegir(false);
            ElegirPaso(false);
            // Closing the dock ends the practice: the shape comes back.
            practica_->Cerrar();
        }
    });
}

void DockTraza::ModoPractica(bool practicando) {
    practicando_ = practicando;
    if (practicando) {
        reproductor_->Parar();
        comparacion_->Parar();
        Elegir(false);
        ElegirPaso(false);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{tabla_, reproductor_, explicacion_, comparacion_, curva_,
                                         elegirPaso_, guardar_, aviso_})
        w->setVisible(!practicando);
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
        selectorFigura_->setSpecialValueText(cuantas > 0 ? QString() : T("ninguna"));
        selectorFigura_->setRange(cuantas > 0 ? 1 : 0, cuantas);
        selectorFigura_->setValue(posicion);
    }
    cuantas_->setText(T("de ") + QString::number(cuantas));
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
                  motor_.Origen() != origen_);
    posicion_ = posicion;
    if (cambiada) Trazar(otra ? 0 : PasoActual());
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
        Trazar(0);
    }
    const QSignalBlocker bloqueo(selectorFigura_);
    selectorFigura_->setValue(posicion);
}

void DockTraza::Trazar(std::size_t paso) {
    const Figura antes = figura_;
    const int posicionAntes = posicion_;
    origen_ = motor_.Origen();
    if (posicion_ > 0) {
        figura_ = *motor_.ListaFiguras.Item(posicion_);
        traza_ = std::make_shared<const Traza>(trazalia::Trazar(figura_, origen_));
    } else {
        figura_ = {};
        traza_.reset();
    }
    // What was said of a saved table is about that shape; the same shape, only laid out anew,
    // has the same table.
    if (!traza_ || figura_ != antes || posicion_ != posicionAntes) aviso_->clear();
    const std::size_t pasos = traza_ ? traza_->pasos.size() : 0;
    modelo_->Mostrar(traza_, Origen());
    tabla_->resizeColumnsToContents();
    if (traza_) EnsancharColumnas(*tabla_, PasosMasAnchos(*traza_, Origen()));
    reproductor_->Cargar(pasos, paso);
    capa_.Mostrar(traza_, reproductor_->Paso());
    porque_.Mostrar(traza_, reproductor_->Paso());
    eleccionPaso_->Mostrar(traza_);
    eleccionPaso_->Actual(reproductor_->Paso());
    if (pasos == 0) ElegirPaso(false);
    comparacion_->Mostrar(traza_ ? &figura_ : nullptr, Origen());
    for (QWidget* w : std::initializer_list<QWidget*>{centrar_, guardar_, tabla_, elegirPaso_})
        w->setEnabled(pasos > 0);
    MostrarPaso(reproductor_->Paso());
    // The practice takes the shape shown, however it came to be shown.
    practica_->Actualizar(traza_.get(), posicion_);
    if (panel_) panel_->update();
}

void DockTraza::GuardarTabla() {
    if (!traza_) return;
    const auto csv = [traza = traza_, origen = Origen()] { return TablaCsv(*traza, origen); };
    if (const auto aviso = puerto_.GuardarTabla(this, csv)) aviso_->setText(*aviso);
}

} // namespace trazalia
