#pragma once
//! The dock "Traza": steps through how a shape of the drawing was rasterised. It lays out its
//! parts and keeps them on one shape: the table of the engine's trace (ModeloTraza), the player
//! of its steps (ReproductorPasos), the highlight over the canvas (CapaTraza), why the current
//! step chose its pixel (CapaPorque), picking the shape and the step on the canvas (ElegirFigura,
//! ElegirPaso, tools of the panel), the step in words, the table saved as CSV through the
//! window's port, another algorithm set beside the program's (ParteComparacion), and the
//! learner's own rasterisation of the shape checked by the engine (PartePractica). It only
//! reads the engine; the practice's requests go to the window, which hands them to it.

#include "aprendizaje/traza_texto.h"
#include "canvas/origen.h"
#include "commands/motor.h"
#include "windows/aprendizaje/capaporque.h"
#include "windows/aprendizaje/capatraza.h"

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
class PartePractica;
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
    [[nodiscard]] trazalia::Origen Origen() const { return origen_; }
    //! Magnifies the canvas onto the shape, or onto its current step when the shape is too
    //! large to follow whole.
    void Centrar();

    //! Why the current step chose its pixel, as drawn over the canvas.
    [[nodiscard]] const CapaPorque& Porque() const { return porque_; }
    //! The part "Comparar con".
    [[nodiscard]] ParteComparacion& Comparacion() { return *comparacion_; }
    //! The part "Practicar".
    [[nodiscard]] PartePractica& Practicar() { return *practica_; }

    //! Writes the table to the file chosen in the table's dialog; the outcome shows under the
    //! table while the shape traced stays the same.
    void GuardarTabla();

private:
    QLayout* CrearFilaFigura(QWidget* contenido);
    QTableView* CrearTabla(QWidget* contenido);
    QLayout* CrearFilaVista(QWidget* contenido);
    QLayout* CrearFilaGuardar(QWidget* contenido);
    void Conectar();
    //! The trace's layers over the canvas, shown or taken away.
    void PonerCapas(bool puestas);
    //! While a practice runs the trace would give its answers away: its table, player, words,
    //! comparison and highlights go, and so does picking on the canvas, whose clicks are the
    //! learner's answers.
    void ModoPractica(bool practicando);

    //! Traces the shape at posicion_ anew, standing at step `paso`; every part of the dock,
    //! the practice included, takes the new shape at once.
    void Trazar(std::size_t paso);
    //! Where the shape picked by hand stands in the drawing now; 0 once it is not there.
    [[nodiscard]] int PosicionElegida() const;
    //! What the current step shows besides the player: its row, its words, its squares.
    void MostrarPaso(std::size_t antes);

    const Motor& motor_;
    PuertoVentana& puerto_;
    //! The canvas panel; the window may take it down before the dock.
    QPointer<PanelLienzo> panel_;
    CapaTraza capa_;
    CapaPorque porque_;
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
    trazalia::Origen origen_{0, 0, -1, -1};

    ModeloTraza* modelo_ = nullptr;
    ReproductorPasos* reproductor_ = nullptr;
    ElegirFigura* eleccion_ = nullptr;
    trazalia::ElegirPaso* eleccionPaso_ = nullptr;
    ParteComparacion* comparacion_ = nullptr;
    PartePractica* practica_ = nullptr;
    bool practicando_ = false;
    QSpinBox* selectorFigura_ = nullptr;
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
