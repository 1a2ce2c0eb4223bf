/*
 * Builds the trace part's widgets inside the dock's content widget and keeps the step table, the
 * player, the two canvas layers and the step picker on one current step. The player owns that
 * step. Its pasoCambiado moves both layers and the picker, and then MostrarPaso selects the table
 * row, writes the explanation and repaints only the canvas region that changed. A row the person
 * picks goes back into the player through EnlazarTabla. Mostrar swaps in a new shape and reloads
 * the player, which emits nothing, so it sets the layers and the picker itself before calling
 * MostrarPaso; Centrar and GuardarTabla read the trace and origin that Mostrar stored.
 */
#include "windows/aprendizaje/partetraza.h"

#include "commands/motor.h"
#include "windows/aprendizaje/elegirpaso.h"
#include "windows/aprendizaje/modelopasos.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/aprendizaje/tablapasos.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/puertoventana.h"
#include "windows/texto.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include <initializer_list>

namespace trazalia {

namespace {

//! Below this magnification the squares of a step are too small to follow; "Centrar" then
//! magnifies onto the current step instead of the whole shape.
constexpr int AumentoMinimo = 4;
// The magnification Centrar uses when it frames one step, or the whole shape when no pixel of the
// step lies on the canvas.
constexpr int AumentoPaso = 16;

} // namespace

// The part is a QObject child of `contenido`, so it is destroyed with the dock's content. The
// table, player and labels are widgets of `contenido`, while the model and the picker are children
// of the part.
ParteTraza::ParteTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto,
                       QWidget* contenido)
    : QObject(contenido), motor_(motor), puerto_(puerto), panel_(&panel) {
    modelo_ = new ModeloPasos(this);
    tabla_ = new QTableView(contenido);
    tabla_->setObjectName(Texto("TrazaTabla"));
    tabla_->setModel(modelo_);
    PrepararTablaPasos(*tabla_);
    reproductor_ = new ReproductorPasos(contenido);

    filaVista_ = new QHBoxLayout;
    curva_ = new QCheckBox(Texto("C&urva ideal"), contenido);
    curva_->setObjectName(Texto("TrazaCurva"));
    // The box starts from the layer's own setting, so the two agree before the first toggle.
    curva_->setChecked(capa_.CurvaVisible());
    centrar_ = new QPushButton(Texto("&Centrar"), contenido);
    centrar_->setObjectName(Texto("TrazaCentrar"));
    centrar_->setToolTip(Texto("Amplía el lienzo sobre la figura"));
    elegirPaso_ = new QPushButton(Texto("Elegir pa&so"), contenido);
    elegirPaso_->setObjectName(Texto("TrazaElegirPaso"));
    elegirPaso_->setCheckable(true);
    elegirPaso_->setToolTip(Texto("Mientras está pulsado, un clic en un píxel de la figura elige "
                                  "su paso en la tabla (Esc deja de elegir)"));
    filaVista_->addWidget(curva_);
    filaVista_->addStretch(1);
    filaVista_->addWidget(elegirPaso_);
    filaVista_->addWidget(centrar_);

    explicacion_ = new QLabel(contenido);
    explicacion_->setObjectName(Texto("TrazaExplicacion"));
    explicacion_->setWordWrap(true);
    explicacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    explicacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps room for at least six lines of explanation whatever the step's text.
    explicacion_->setMinimumHeight(explicacion_->fontMetrics().lineSpacing() * 6);

    const trazalia::FilaGuardar fila =
        NuevaFilaGuardar(contenido, Texto("&Guardar tabla..."), Texto("Traza"));
    filaGuardar_ = fila.fila;
    guardar_ = fila.boton;
    aviso_ = fila.aviso;

    // The picker works on the canvas panel. Conectar comes last because it wires every object made
    // above, the picker included.
    eleccion_ = new ElegirPaso(panel, this);
    Conectar();
}

QLayout* ParteTraza::FilaVista() const {
    return filaVista_;
}

void ParteTraza::Conectar() {
    EnlazarTabla(*tabla_, *reproductor_);
    connect(reproductor_, &ReproductorPasos::pasoCambiado, this,
            [this](std::size_t paso, std::size_t antes) {
                capa_.Paso(paso);
                porque_.Paso(paso);
                eleccion_->Actual(paso);
                MostrarPaso(antes);
            });
    connect(elegirPaso_, &QPushButton::toggled, this, &ParteTraza::ElegirEnLienzo);
    connect(eleccion_, &ElegirPaso::activada, this, [this](bool activa) {
        // The blocker stops setChecked from sending toggled back into ElegirEnLienzo when the
        // picker turned itself on or off.
        const QSignalBlocker bloqueo(elegirPaso_);
        elegirPaso_->setChecked(activa);
    });
    connect(eleccion_, &ElegirPaso::elegido, this, &ParteTraza::IrA);
    connect(eleccion_, &ElegirPaso::pixelPulsado, this, &ParteTraza::pixelPulsado);
    connect(curva_, &QCheckBox::toggled, this, [this](bool visible) {
        capa_.MostrarCurva(visible);
        // The panel may already be gone; the curve is redrawn by a full update.
        if (panel_) panel_->update();
    });
    connect(centrar_, &QPushButton::clicked, this, &ParteTraza::Centrar);
    // During a practice the answers are typed into the console: it has the keys again.
    connect(centrar_, &QPushButton::clicked, this, [this] {
        if (motor_.Practicando()) puerto_.EnfocarConsola();
    });
    connect(guardar_, &QPushButton::clicked, this, &ParteTraza::GuardarTabla);
}

void ParteTraza::Ocultar(bool oculta) {
    if (oculta) {
        // Hiding stops playback and picking so neither goes on moving steps unseen. centrar_ is
        // not in the list below, so it stays.
        Parar();
        ElegirEnLienzo(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{tabla_, reproductor_, explicacion_, curva_,
                                                      elegirPaso_, guardar_, aviso_})
        w->setVisible(!oculta);
}

void ParteTraza::Mostrar(std::shared_ptr<const Traza> traza, const Figura& figura, Origen origen,
                         std::size_t paso, bool otra) {
    traza_ = std::move(traza);
    figura_ = figura;
    origen_ = origen;
    // What was said of a saved table is about that shape; the same shape, only laid out anew,
    // has the same table.
    if (otra) aviso_->clear();
    const std::size_t pasos = traza_ ? traza_->pasos.size() : 0;
    ModeloPasos::Tabla tabla;
    // The row function keeps only a raw pointer to the trace, and `duenyo` holds a copy of the
    // shared pointer to the same trace beside it.
    if (traza_)
        tabla = {.columnas = ColumnasTraza(traza_->tipo),
                 .filas = pasos,
                 .fila = [t = traza_.get(),
                          o = origen_](std::size_t paso) { return FilaTraza(*t, paso, o); },
                 .duenyo = traza_};
    modelo_->Mostrar(std::move(tabla));
    tabla_->resizeColumnsToContents();
    // The first fit measures only the first rows. The rows PasosMasAnchos names are measured as
    // well, so wide numbers further down are not cut.
    if (traza_) EnsancharColumnas(*tabla_, PasosMasAnchos(*traza_, origen_));
    // Cargar keeps `paso` within the new steps and emits nothing, so everything below is given
    // reproductor_->Paso(), not `paso`. For example, paso 30 with a 10-step trace stands at 9.
    reproductor_->Cargar(pasos, paso);
    capa_.Mostrar(traza_, reproductor_->Paso());
    porque_.Mostrar(traza_, reproductor_->Paso());
    eleccion_->Mostrar(traza_);
    eleccion_->Actual(reproductor_->Paso());
    // With no steps there is nothing to pick on the canvas, so picking is switched off.
    if (pasos == 0) ElegirEnLienzo(false);
    for (QWidget* w : std::initializer_list<QWidget*>{centrar_, guardar_, tabla_, elegirPaso_})
        w->setEnabled(pasos > 0);
    // Here `antes` is the current step itself, so the repaint covers only that step's squares and
    // its why view.
    MostrarPaso(reproductor_->Paso());
}

std::size_t ParteTraza::PasoActual() const {
    return reproductor_->Paso();
}

std::size_t ParteTraza::Pasos() const {
    return reproductor_->Pasos();
}

void ParteTraza::IrA(std::size_t paso) {
    reproductor_->IrA(paso);
}

void ParteTraza::Parar() {
    reproductor_->Parar();
}

bool ParteTraza::EligiendoPaso() const {
    return eleccion_->Activa();
}

void ParteTraza::ElegirEnLienzo(bool activo) {
    if (activo) emit eligiendo();
    eleccion_->Activar(activo);
}

void ParteTraza::MostrarPaso(std::size_t antes) {
    const std::size_t paso = reproductor_->Paso();
    // With no trace, the text names the empty drawing only when it has no shapes at all; otherwise
    // it is cleared.
    if (!traza_) {
        explicacion_->setText(
            motor_.ListaFiguras.Count() == 0 ? Texto("El dibujo no tiene figuras.") : QString());
        return;
    }
    if (traza_->pasos.empty()) {
        explicacion_->setText(
            Texto("Esta figura no es de un tipo conocido (\"%1\"): no pinta ningún píxel.")
                .arg(QString::fromStdString(figura_.FiguraTipo)));
        return;
    }
    // SeleccionarFila blocks the selection's signals, so this does not come back into the player
    // through EnlazarTabla.
    SeleccionarFila(*tabla_, paso);
    explicacion_->setText(QString::fromStdString(ExplicarPaso(*traza_, paso, origen_)));
    // Only the squares of the steps from the one left to the one reached change on the canvas,
    // and the why view of those two.
    if (panel_)
        panel_->update(capa_.Region(panel_->lente(), antes, paso) +
                       porque_.Region(panel_->lente(), antes) +
                       porque_.Region(panel_->lente(), paso));
}

void ParteTraza::Centrar() {
    if (!traza_ || !panel_) return;
    // The canvas pixels of the shape; what lies off the canvas cannot be shown.
    Lente::Rectangulo figura;
    // Only pixels marked `dentro` widen the rectangle. If none are, it stays empty and nothing is
    // framed.
    for (const PixelTraza& p : traza_->pixeles)
        if (p.dentro) figura.Abarcar(p.x, p.y);
    if (figura.Vacio()) return;
    const int aumento = panel_->AumentoQueMuestra(figura);
    // At magnification 4 or more, the whole shape is framed at the panel's own magnification.
    if (aumento >= AumentoMinimo) {
        panel_->Encuadrar(figura, aumento);
        return;
    }
    // Too large to follow whole: the pixel the step chose where the why view draws it, or else
    // the step's first pixel on the canvas, magnified.
    Lente::Rectangulo paso;
    // The chosen candidate of the why view's decision counts only when it lies within the origin's
    // width and height.
    if (const auto decision = porque_.Decision()) {
        const auto& elegido = decision->candidatos[decision->elegido];
        if (elegido.x >= 0 && elegido.y >= 0 && elegido.x < origen_.Ancho() &&
            elegido.y < origen_.Alto())
            paso.Abarcar(static_cast<int>(elegido.x), static_cast<int>(elegido.y));
    }
    // The loop takes the first on-canvas pixel of the current step, and only when the decision
    // gave none.
    for (const PixelTraza& p : traza_->PixelesDe(PasoActual())) {
        if (!paso.Vacio()) break;
        if (p.dentro) paso.Abarcar(p.x, p.y);
    }
    panel_->Encuadrar(paso.Vacio() ? figura : paso, AumentoPaso);
}

void ParteTraza::GuardarTabla() {
    if (!traza_) return;
    // The lambda holds its own copies of the trace pointer and origin, so the CSV is made from the
    // shape shown when the button was pressed.
    const auto csv = [traza = traza_, origen = origen_] { return TablaCsv(*traza, origen); };
    // When the port gives back no message, the line under the table keeps what it said before.
    if (const auto aviso = puerto_.GuardarTabla(tabla_->parentWidget(), csv))
        aviso_->setText(*aviso);
}

} // namespace trazalia
