#pragma once
//! The dock "Traza": how a shape of the drawing was rasterised. It keeps "the shape shown" (the
//! last one drawn, or one chosen by number or picked on the canvas with ElegirFigura) and lays
//! out the parts that it feeds with that shape's trace, side by side: the trace step by step
//! (ParteTraza), the learner's own rasterisation checked by the engine (PartePractica), and
//! another algorithm set beside the program's (ParteComparacion). It only reads the engine;
//! what a part asks of it goes through the window's Peticiones.

#include "aprendizaje/traza_texto.h"
#include "canvas/origen.h"
#include "commands/motor.h"
#include "windows/aprendizaje/partetraza.h"

#include <QDockWidget>
#include <QPointer>

#include <cstddef>
#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;

namespace trazalia {

class ElegirFigura;
class ParteComparacion;
class PartePractica;
class PanelLienzo;
class Peticiones;
class PuertoVentana;

class DockTraza : public QDockWidget {
    Q_OBJECT
public:
    //! `puerto` opens the dialogs of its tables; `peticiones` runs what the practice asks.
    DockTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto, Peticiones& peticiones,
              QWidget* parent = nullptr);
    ~DockTraza() override;

    //! After any event: follows the drawing (the last shape, unless another was chosen) and
    //! traces the shape again when it, the origin or the canvas changed.
    void Actualizar();

    //! Picking a shape on the canvas: the next click there chooses the shape shown.
    [[nodiscard]] bool Eligiendo() const;
    void Elegir(bool activo);
    //! Picking a step on the canvas (ParteTraza).
    [[nodiscard]] bool EligiendoPaso() const { return pasos_->EligiendoPaso(); }
    void ElegirPasoEnLienzo(bool activo) { pasos_->ElegirEnLienzo(activo); }

    // ---- The shape and the step shown.
    //! The shape's 1-based position in the drawing; 0 when the drawing is empty.
    [[nodiscard]] int Posicion() const { return posicion_; }
    void MostrarFigura(int posicion);
    [[nodiscard]] std::size_t PasoActual() const { return pasos_->PasoActual(); }
    void IrA(std::size_t paso) { pasos_->IrA(paso); }
    [[nodiscard]] const std::shared_ptr<const Traza>& traza() const { return traza_; }
    //! Where the world origin lay on the canvas the trace was made for: the table, the
    //! explanation and the CSV give world coordinates, which no change of the canvas moves.
    [[nodiscard]] Origen OrigenTraza() const { return origen_; }

    // ---- Its parts.
    [[nodiscard]] ParteTraza& Pasos() { return *pasos_; }
    //! Why the current step chose its pixel, as drawn over the canvas.
    [[nodiscard]] const CapaPorque& Porque() const { return pasos_->Porque(); }
    //! The part "Comparar con".
    [[nodiscard]] ParteComparacion& Comparacion() { return *comparacion_; }
    //! The part "Practicar".
    [[nodiscard]] PartePractica& Practicar() { return *practica_; }

private:
    QLayout* CrearFilaFigura(QWidget* contenido);
    void Conectar();
    //! The dock shown or hidden: a hidden dock draws nothing over the canvas, picks nothing and
    //! plays nothing, and closing it ends the practice.
    void Visible(bool visible);
    //! The trace's layers over the canvas, shown or taken away.
    void PonerCapas(bool puestas);
    //! The practice's layers: its marks, and the cover painted under the grid.
    void PonerCapasPractica(bool puestas);
    //! While a practice runs the trace would give its answers away: its steps and the
    //! comparison go, and so does picking on the canvas, whose clicks are the learner's answers.
    void ModoPractica(bool practicando);

    //! Traces the shape at posicion_ anew, standing at step `paso`; every part of the dock,
    //! the practice included, takes the new shape at once.
    void TrazarDeNuevo(std::size_t paso);
    //! Where the shape picked by hand stands in the drawing now; 0 once it is not there.
    [[nodiscard]] int PosicionElegida() const;

    const Motor& motor_;
    //! The canvas panel; the window may take it down before the dock.
    QPointer<PanelLienzo> panel_;
    std::shared_ptr<const Traza> traza_;

    //! The engine's counters when the trace was last looked at: it is compared with what it
    //! was made from only when the drawing's or the origin's counter has moved since.
    Revisiones revisado_;
    // What the trace shown was made from, to know when it is out of date.
    int posicion_ = 0;
    bool seguirUltima_ = true;
    //! The shape picked by hand while the dock does not follow the last one.
    std::weak_ptr<const Figura> elegida_;
    Figura figura_;
    //! The origin, with the size of the canvas the trace was made for; none at first.
    Origen origen_{0, 0, -1, -1};

    ParteTraza* pasos_ = nullptr;
    ElegirFigura* eleccion_ = nullptr;
    ParteComparacion* comparacion_ = nullptr;
    PartePractica* practica_ = nullptr;
    bool practicando_ = false;
    QSpinBox* selectorFigura_ = nullptr;
    QLabel* cuantas_ = nullptr;
    QPushButton* elegir_ = nullptr;
};

} // namespace trazalia
