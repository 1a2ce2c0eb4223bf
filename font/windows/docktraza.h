#pragma once
//! The dock "Traza": steps through how a shape of the drawing was rasterised. It lays out its
//! parts and keeps them on one shape: the table of the engine's trace (ModeloTraza), the player
//! of its steps (ReproductorPasos), the highlight over the canvas (CapaTraza), why the current
//! step chose its pixel (CapaPorque), picking the shape and the step on the canvas (ElegirFigura,
//! ElegirPaso, tools of the panel), the step in words, the table saved as CSV through the
//! window's port, and another algorithm set beside the program's (ParteComparacion). It only
//! reads the engine.

#include "canvas/traza_texto.h"
#include "commands/motor.h"
#include "windows/capaporque.h"
#include "windows/capatraza.h"

#include <QDockWidget>
#include <QPointer>

#include <cstddef>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace trazalia {

class ElegirFigura;
class ElegirPaso;
class ParteComparacion;
class ModeloTraza;
class PanelLienzo;
class PuertoVentana;
class ReproductorPasos;

class DockTraza : public QDockWidget {
    Q_OBJECT
public:
    //! `puerto` saves the table, through the dialog it opens for the table's file.
    DockTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto,
              QWidget* parent = nullptr);
    ~DockTraza() override;

    //! After any event: follows the drawing (the last shape, unless another was chosen) and
    //! traces the shape again when it, the origin or the canvas changed.
    void Actualizar();

    //! Picking a shape on the canvas: the next click there chooses the shape shown.
    [[nodiscard]] bool Eligiendo() const;
    void Elegir(bool activo);
    //! Picking a step on the canvas: while on, a click on a pixel of the shape selects the row
    //! of the step that sets it.
    [[nodiscard]] bool EligiendoPaso() const;
    void ElegirPaso(bool activo);

    // ---- The shape and the step shown.
    //! The shape's 1-based position in the drawing; 0 when the drawing is empty.
    [[nodiscard]] int Posicion() const { return posicion_; }
    void MostrarFigura(int posicion);
    [[nodiscard]] std::size_t PasoActual() const;
    [[nodiscard]] std::size_t Pasos() const;
    void IrA(std::size_t paso);
    [[nodiscard]] const std::shared_ptr<const Traza>& traza() const { return traza_; }
    //! Where the world origin lay on the canvas the trace was made for: the table, the
    //! explanation and the CSV give world coordinates, which no change of the canvas moves.
    [[nodiscard]] OrigenTraza Origen() const { return {oX_, oY_}; }
    //! Magnifies the canvas onto the shape, or onto its current step when the shape is too
    //! large to follow whole.
    void Centrar();

    //! Why the current step chose its pixel, as drawn over the canvas.
    [[nodiscard]] const CapaPorque& Porque() const { return porque_; }
    //! The part "Comparar con".
    [[nodiscard]] ParteComparacion& Comparacion() { return *comparacion_; }

    //! Writes the table to the file chosen in the table's dialog; the outcome shows under the
    //! table while the shape traced stays the same.
    void GuardarTabla();

private:
    QLayout* CrearFilaFigura(QWidget* contenido);
    QTableView* CrearTabla(QWidget* contenido);
    QLayout* CrearFilaVista(QWidget* contenido);
    QLayout* CrearFilaGuardar(QWidget* contenido);
    void Conectar();

    //! Traces the shape at posicion_ anew, standing at step `paso`.
    void Trazar(std::size_t paso);
    //! What the current step shows besides the player: its row, its words, its squares.
    void MostrarPaso(std::size_t antes);

    const Motor& motor_;
    PuertoVentana& puerto_;
    //! The canvas panel; the window may take it down before the dock.
    QPointer<PanelLienzo> panel_;
    CapaTraza capa_;
    CapaPorque porque_;
    std::shared_ptr<const Traza> traza_;

    // What the trace shown was made from, to know when it is out of date.
    int posicion_ = 0;
    bool seguirUltima_ = true;
    Figura figura_;
    std::int16_t oX_ = 0, oY_ = 0;
    int ancho_ = -1, alto_ = -1;

    ModeloTraza* modelo_ = nullptr;
    ReproductorPasos* reproductor_ = nullptr;
    ElegirFigura* eleccion_ = nullptr;
    trazalia::ElegirPaso* eleccionPaso_ = nullptr;
    ParteComparacion* comparacion_ = nullptr;
    QSpinBox* figuraSpin_ = nullptr;
    QLabel* cuantas_ = nullptr;
    QPushButton* elegir_ = nullptr;
    QTableView* tabla_ = nullptr;
    QCheckBox* curva_ = nullptr;
    QPushButton* elegirPaso_ = nullptr;
    QPushButton* centrar_ = nullptr;
    QLabel* explicacion_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QLabel* aviso_ = nullptr;
};

} // namespace trazalia
