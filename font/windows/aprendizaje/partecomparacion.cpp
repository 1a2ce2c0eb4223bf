/*
 * Builds the "Comparar con" panel: a choice of algorithms for the traced shape's kind, and a
 * scrolling detail that holds a legend, measures, a note, the other walk's table, a player and a
 * save row. `Mostrar` takes each shape and origin and calls `Construir` only when the shape or the
 * algorithm changed. `Construir` computes one shared `DatosComparacion` and hands it to the table
 * model, the player, the canvas layer and the labels. Player steps move the layer, select the
 * table row and repaint only the old and new step regions.
 */
#include "windows/aprendizaje/partecomparacion.h"

#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/comparacion_texto.h"
#include "aprendizaje/recorrido_texto.h"
#include "windows/aprendizaje/modelopasos.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/aprendizaje/tablapasos.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"
#include "windows/texto.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace trazalia {

namespace {

//! The least height of the details: the measures' first rows.
constexpr int AltoMinimo = 120;
//! The least height of the other walk's table: a few rows.
constexpr int AltoTabla = 160;

// A null `ficha` gives an empty name. The name is read as UTF-8 with its explicit length.
QString Nombre(const FichaAlgoritmo* ficha) {
    return ficha ? QString::fromUtf8(ficha->nombre.data(),
                                     static_cast<qsizetype>(ficha->nombre.size()))
                 : QString();
}

QString Q(const std::string& texto) {
    return QString::fromStdString(texto);
}

} // namespace

// Three columns: an empty corner, then the escaped names of the program's and the other algorithm.
// Each row from `MedidasComparacion` adds its title and the two values, right-aligned.
QString TextoMedidas(const DatosComparacion& d) {
    QString s =
        Texto("<table cellspacing=\"0\" cellpadding=\"2\"><tr><th></th><th align=\"right\">") +
        Nombre(d.propio.ficha).toHtmlEscaped() + Texto("</th><th align=\"right\">") +
        Nombre(d.ficha).toHtmlEscaped() + Texto("</th></tr>");
    for (const FilaMedidas& fila : MedidasComparacion(d))
        s += Texto("<tr><td>") +
             QString::fromUtf8(fila.titulo.data(), static_cast<qsizetype>(fila.titulo.size())) +
             Texto("</td><td align=\"right\">") + Q(fila.propio) +
             Texto("</td><td align=\"right\">") + Q(fila.otro) + Texto("</td></tr>");
    return s + Texto("</table>");
}

QString TextoNota(const DatosComparacion& d) {
    return Q(NotaComparacion(d));
}

// The combo row sits above a scroll area that holds every detail widget. The area starts hidden,
// and the part asks for no more than its preferred height until `Construir` shows a comparison.
ParteComparacion::ParteComparacion(PanelLienzo& panel, PuertoVentana& puerto, QWidget* parent)
    : QWidget(parent), panel_(&panel), puerto_(puerto) {
    setObjectName(Texto("Comparar"));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);

    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(Texto("Com&parar con"), this);
    opciones_ = new QComboBox(this);
    opciones_->setObjectName(Texto("CompararCon"));
    opciones_->setToolTip(Texto("Otro algoritmo sobre la misma figura: sus píxeles se ven sobre el "
                                "lienzo, que sigue pintado por el del programa"));
    // The longest name must not widen the dock, and so narrow the canvas and move its origin.
    opciones_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box asks room for 12 characters, whatever its entries' length.
    opciones_->setMinimumContentsLength(12);
    etiqueta->setBuddy(opciones_);
    fila->addWidget(etiqueta);
    fila->addWidget(opciones_, 1);
    columna->addLayout(fila);

    // The details scroll: shown under the trace's own table, they must not make the dock, and so
    // the window, taller than the screen.
    desplazable_ = new QScrollArea(this);
    desplazable_->setObjectName(Texto("CompararDetalle"));
    desplazable_->setWidgetResizable(true);
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable_->setMinimumHeight(AltoMinimo);
    detalle_ = new QWidget(desplazable_);
    auto* cuerpo = new QVBoxLayout(detalle_);
    cuerpo->setContentsMargins(0, 0, 0, 0);
    leyenda_ = new QLabel(detalle_);
    leyenda_->setObjectName(Texto("CompararLeyenda"));
    leyenda_->setWordWrap(true);
    medidas_ = new QLabel(detalle_);
    medidas_->setObjectName(Texto("CompararMedidas"));
    medidas_->setTextFormat(Qt::RichText);
    medidas_->setWordWrap(true);
    medidas_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nota_ = new QLabel(detalle_);
    nota_->setObjectName(Texto("CompararNota"));
    nota_->setWordWrap(true);
    nota_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The model is parented to this part. It is set on the view once; only its `Tabla` changes.
    modelo_ = new ModeloPasos(this);
    tabla_ = new QTableView(detalle_);
    tabla_->setObjectName(Texto("CompararTabla"));
    tabla_->setModel(modelo_);
    PrepararTablaPasos(*tabla_);
    tabla_->setMinimumHeight(AltoTabla);
    reproductor_ = new ReproductorPasos(detalle_, Texto("Comparar"));
    const FilaGuardar filaGuardar =
        NuevaFilaGuardar(detalle_, Texto("Guardar &tabla de la comparación..."), Texto("Comparar"));
    guardar_ = filaGuardar.boton;
    aviso_ = filaGuardar.aviso;
    for (QWidget* w : {static_cast<QWidget*>(leyenda_), static_cast<QWidget*>(medidas_),
                       static_cast<QWidget*>(nota_)})
        cuerpo->addWidget(w);
    cuerpo->addWidget(tabla_, 1);
    cuerpo->addWidget(reproductor_);
    cuerpo->addLayout(filaGuardar.fila);
    desplazable_->setWidget(detalle_);
    columna->addWidget(desplazable_, 1);
    desplazable_->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Fills the box for `TipoFigura::Otro`, the kind `Mostrar` uses when there is no shape, so
    // `tipo_` matches from the start.
    LlenarOpciones(TipoFigura::Otro);

    connect(opciones_, &QComboBox::currentIndexChanged, this, [this] { Construir(); });
    EnlazarTabla(*tabla_, *reproductor_);
    // The layer moves to the new step before `MostrarPaso` repaints the old and new regions.
    connect(reproductor_, &ReproductorPasos::pasoCambiado, this,
            [this](std::size_t paso, std::size_t antes) {
                capa_.Paso(paso);
                MostrarPaso(antes);
            });
    connect(guardar_, &QPushButton::clicked, this, &ParteComparacion::GuardarTabla);
}

QSize ParteComparacion::sizeHint() const {
    // Width from `minimumSizeHint` and height from the usual hint, so a comparison never asks the
    // dock to widen.
    return {minimumSizeHint().width(), QWidget::sizeHint().height()};
}

void ParteComparacion::LlenarOpciones(TipoFigura tipo) {
    // The old key is kept so the same algorithm stays chosen when the new kind lists it. Otherwise
    // `findData` gives -1 and `std::max` picks index 0, "Ninguno".
    const QString antes = opciones_->currentData().toString();
    // Clearing and refilling would fire `currentIndexChanged` and rebuild mid-fill. `Mostrar`
    // decides afterwards whether to rebuild.
    const QSignalBlocker bloqueo(opciones_);
    opciones_->clear();
    opciones_->addItem(Texto("Ninguno"), QString());
    // The program's own algorithms are the drawing itself: the others are set beside them.
    for (const FichaAlgoritmo* ficha : Algoritmos())
        if (ficha->figura == tipo && ficha != &FichaLineaPropia && ficha != &FichaCirculoPropio)
            opciones_->addItem(Nombre(ficha),
                               QString::fromUtf8(ficha->clave.data(),
                                                 static_cast<qsizetype>(ficha->clave.size())));
    opciones_->setCurrentIndex(std::max(0, opciones_->findData(antes)));
    opciones_->setEnabled(opciones_->count() > 1);
    tipo_ = tipo;
}

void ParteComparacion::Mostrar(const Figura* figura, Origen origen) {
    origen_ = origen;
    capa_.Origen(origen);
    const TipoFigura tipo = figura ? figura->Tipo() : TipoFigura::Otro;
    // Refilling only when the kind changes keeps the current choice across repeated calls for the
    // same kind.
    if (tipo != tipo_) LlenarOpciones(tipo);
    if (figura)
        figura_ = *figura;
    else
        figura_.reset();
    const QString clave = opciones_->currentData().toString();
    const FichaAlgoritmo* ficha =
        figura_ ? BuscarAlgoritmo(clave.toStdString(), figura_->Tipo()) : nullptr;
    // The same shape and algorithm keep their walks, sets and measures: only the view moves.
    if (datos_ && ficha == datos_->ficha && figura_ && *figura_ == datos_->figura) return;
    Construir();
}

void ParteComparacion::Comparar(const QString& clave) {
    // An empty or unknown key falls to index 0. The box then fires `currentIndexChanged`, and so
    // rebuilds, only if the index actually changes.
    opciones_->setCurrentIndex(std::max(0, opciones_->findData(clave)));
}

void ParteComparacion::Construir() {
    const QString clave = opciones_->currentData().toString();
    const FichaAlgoritmo* ficha =
        figura_ ? BuscarAlgoritmo(clave.toStdString(), figura_->Tipo()) : nullptr;
    reproductor_->Parar();
    aviso_->clear();
    if (!ficha) {
        datos_.reset();
    } else {
        // The program's walk of the shape is walked once, whichever algorithm is set beside it.
        if (!propio_ || propio_->first != *figura_)
            propio_.emplace(*figura_, RecorridoPropio(*figura_));
        datos_ = std::make_shared<const DatosComparacion>(
            CompararCon(*figura_, *ficha, propio_->second));
    }
    desplazable_->setVisible(datos_ != nullptr);
    // Only a comparison shown shares the dock's height with the trace's own table.
    QSizePolicy politica(QSizePolicy::Preferred,
                         datos_ ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    politica.setVerticalStretch(datos_ ? 1 : 0);
    setSizePolicy(politica);
    ModeloPasos::Tabla tabla;
    // The row callback points into `datos_->otro`. `duenyo` holds the same shared data, so the
    // walk outlives any later replacement of `datos_` while the model shows it.
    if (datos_ && datos_->otro.ficha)
        tabla = {.columnas = ColumnasRecorrido(*datos_->otro.ficha),
                 .filas = datos_->otro.pasos.size(),
                 .fila = [r = &datos_->otro](std::size_t paso) { return FilaRecorrido(*r, paso); },
                 .duenyo = datos_};
    modelo_->Mostrar(std::move(tabla));
    tabla_->resizeColumnsToContents();
    // The player restarts at step 0 over the other walk's steps, or over none when there is no
    // comparison.
    reproductor_->Cargar(datos_ ? datos_->otro.pasos.size() : 0, 0);
    capa_.Mostrar(datos_, origen_, reproductor_->Paso());
    if (datos_) {
        leyenda_->setText(Q(LeyendaComparacion(*ficha)));
        medidas_->setText(TextoMedidas(*datos_));
        nota_->setText(TextoNota(*datos_));
        MostrarPaso(reproductor_->Paso());
    }
    // A full repaint, since the old comparison's pixels may lie anywhere on the canvas.
    if (panel_) panel_->update();
}

std::size_t ParteComparacion::PasoActual() const {
    return reproductor_->Paso();
}

void ParteComparacion::IrA(std::size_t paso) {
    reproductor_->IrA(paso);
}

void ParteComparacion::Parar() {
    reproductor_->Parar();
}

// The canvas pixel becomes a world pixel through `origen_`, and the steps of the other walk are
// searched for it. If the current step already lights it nothing moves, so a pixel lit by several
// steps keeps the one shown. Otherwise the first such step is chosen, and a pixel no step lights
// changes nothing.
void ParteComparacion::ElegirPixel(std::int64_t x, std::int64_t y) {
    if (!datos_) return;
    const std::int64_t wx = origen_.MundoPixelX(x), wy = origen_.MundoPixelY(y);
    const Recorrido& r = datos_->otro;
    const auto en = [&](std::size_t paso) {
        for (const PixelAlgoritmo& p : r.PixelesDe(paso))
            if (p.x == wx && p.y == wy) return true;
        return false;
    };
    // The bound check keeps `PixelesDe` from being asked for a step past the walk's end.
    if (PasoActual() < r.pasos.size() && en(PasoActual())) return;
    for (std::size_t paso = 0; paso < r.pasos.size(); ++paso)
        if (en(paso)) {
            IrA(paso);
            return;
        }
}

// Repaints only the union of the layer's regions for the previous and current steps under the
// panel's lens. When the `QPointer` to the panel has been cleared by its destruction, the repaint
// is skipped.
void ParteComparacion::MostrarPaso(std::size_t antes) {
    const std::size_t paso = reproductor_->Paso();
    SeleccionarFila(*tabla_, paso);
    if (panel_)
        panel_->update(capa_.Region(panel_->lente(), antes) + capa_.Region(panel_->lente(), paso));
}

void ParteComparacion::GuardarTabla() {
    if (!datos_) return;
    // The lambda holds its own copy of the shared pointer, so the walk it writes stays alive even
    // if a new comparison replaces `datos_` first.
    const auto csv = [datos = datos_] { return RecorridoCsv(datos->otro); };
    // The notice is set only when the port returns one.
    if (const auto aviso = puerto_.GuardarTabla(this, csv)) aviso_->setText(*aviso);
}

} // namespace trazalia
