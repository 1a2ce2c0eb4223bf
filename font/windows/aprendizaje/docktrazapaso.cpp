#include "windows/aprendizaje/docktraza.h"

#include "windows/aprendizaje/elegirfigura.h"
#include "windows/aprendizaje/elegirpaso.h"
#include "windows/aprendizaje/reproductorpasos.h"
#include "windows/aprendizaje/tablapasos.h"
#include "windows/lienzo/panellienzo.h"

#include <QLabel>
#include <QTableView>

// The dock's steps: the step shown (its row, its words, its squares on the canvas), picking a
// shape or a step on the canvas, and the canvas centred on the shape or its step. The dock's
// parts are laid out, and kept on one shape, in docktraza.cpp.

namespace trazalia {

namespace {

//! Below this magnification the squares of a step are too small to follow; "Centrar" then
//! magnifies onto the current step instead of the whole shape.
constexpr int AumentoMinimo = 4;
constexpr int AumentoPaso = 16;

QString T(const char* texto) {
    return QString::fromUtf8(texto);
}

} // namespace

bool DockTraza::Eligiendo() const {
    return eleccion_->Activa();
}

void DockTraza::Elegir(bool activo) {
    // The panel holds one tool: the other picking gives way first.
    if (activo) eleccionPaso_->Activar(false);
    eleccion_->Activar(activo);
}

bool DockTraza::EligiendoPaso() const {
    return eleccionPaso_->Activa();
}

void DockTraza::ElegirPaso(bool activo) {
    if (activo) eleccion_->Activar(false);
    eleccionPaso_->Activar(activo);
}

std::size_t DockTraza::PasoActual() const {
    return reproductor_->Paso();
}

std::size_t DockTraza::Pasos() const {
    return reproductor_->Pasos();
}

void DockTraza::IrA(std::size_t paso) {
    reproductor_->IrA(paso);
}

void DockTraza::MostrarPaso(std::size_t antes) {
    const std::size_t paso = reproductor_->Paso();
    if (!traza_) {
        explicacion_->setText(motor_.ListaFiguras.Count() == 0 ? T("El dibujo no tiene figuras.")
                                                               : QString());
        return;
    }
    if (traza_->pasos.empty()) {
        explicacion_->setText(
            T("Esta figura no es de un tipo conocido (\"%1\"): no pinta ningún píxel.")
                .arg(QString::fromStdString(figura_.FiguraTipo)));
        return;
    }
    SeleccionarFila(*tabla_, paso);
    explicacion_->setText(QString::fromStdString(ExplicarPaso(*traza_, paso, Origen())));
    // Only the squares of the steps from the one left to the one reached change on the canvas,
    // and the why view of those two.
    if (panel_)
        panel_->update(capa_.Region(panel_->lente(), antes, paso) +
                       porque_.Region(panel_->lente(), antes) +
                       porque_.Region(panel_->lente(), paso));
}

void DockTraza::Centrar() {
    if (!traza_ || !panel_) return;
    // The canvas pixels of the shape; what lies off the canvas cannot be shown.
    Lente::Rectangulo figura;
    for (const PixelTraza& p : traza_->pixeles)
        if (p.dentro) figura.Abarcar(p.x, p.y);
    if (figura.Vacio()) return;
    const int aumento = panel_->AumentoQueMuestra(figura);
    if (aumento >= AumentoMinimo) {
        panel_->Encuadrar(figura, aumento);
        return;
    }
    // Too large to follow whole: the pixel the step chose where the why view draws it, or else
    // the step's first pixel on the canvas, magnified.
    Lente::Rectangulo paso;
    if (const auto decision = porque_.Decision()) {
        const auto& elegido = decision->candidatos[decision->elegido];
        if (elegido.x >= 0 && elegido.y >= 0 && elegido.x < origen_.Ancho() &&
            elegido.y < origen_.Alto())
            paso.Abarcar(static_cast<int>(elegido.x), static_cast<int>(elegido.y));
    }
    for (const PixelTraza& p : traza_->PixelesDe(PasoActual())) {
        if (!paso.Vacio()) break;
        if (p.dentro) paso.Abarcar(p.x, p.y);
    }
    panel_->Encuadrar(paso.Vacio() ? figura : paso, AumentoPaso);
}

} // namespace trazalia
