#pragma once
//! The trace of the shape shown, step by step: the table of the engine's trace (ModeloPasos),
//! the player of its steps (ReproductorPasos), the step in words, the highlight over the canvas
//! (CapaTraza), why the step chose its pixel (CapaPorque), picking a step on the canvas
//! (ElegirPaso), the canvas centred on the shape or on its step, and the table saved as CSV
//! through the window's port. The trace dock lays its widgets out among its other parts and
//! gives it the shape it shows.

#include "aprendizaje/traza_texto.h"
#include "canvas/origen.h"
#include "windows/aprendizaje/capaporque.h"
#include "windows/aprendizaje/capatraza.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace trazalia {

class ElegirPaso;
class ModeloPasos;
class Motor;
class PanelLienzo;
class PuertoVentana;
class ReproductorPasos;

class ParteTraza : public QObject {
    Q_OBJECT
public:
    //! Its widgets are children of `contenido`, laid out by the dock.
    ParteTraza(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto, QWidget* contenido);

    // ---- Its widgets, in the order the dock lays them out.
    [[nodiscard]] QTableView* Tabla() const { return tabla_; }
    [[nodiscard]] ReproductorPasos* Reproductor() const { return reproductor_; }
    //! "Curva ideal", "Elegir paso" and "Centrar": a row the dock adds to its layout.
    [[nodiscard]] QLayout* FilaVista() const;
    [[nodiscard]] QLabel* Explicacion() const { return explicacion_; }
    //! "Guardar tabla..." and the line beside it: a row the dock adds to its layout.
    [[nodiscard]] QLayout* FilaGuardar() const { return filaGuardar_; }

    //! While a practice runs the trace would give its answers away: only "Centrar" stays.
    void Ocultar(bool oculta);

    //! The trace of `figura` (none: the drawing has no shape), made with the world origin where
    //! `origen` says, standing at step `paso`. `otra`: not the shape traced before, so that what
    //! was said of its saved table goes.
    void Mostrar(std::shared_ptr<const Traza> traza, const Figura& figura, Origen origen,
                 std::size_t paso, bool otra);

    [[nodiscard]] std::size_t PasoActual() const;
    [[nodiscard]] std::size_t Pasos() const;
    void IrA(std::size_t paso);
    void Parar();

    //! Picking a step on the canvas: while on, a click on a pixel of the shape selects the row
    //! of the step that sets it.
    [[nodiscard]] bool EligiendoPaso() const;
    void ElegirEnLienzo(bool activo);

    [[nodiscard]] CapaTraza& Capa() { return capa_; }
    [[nodiscard]] CapaPorque& Porque() { return porque_; }

    //! Magnifies the canvas onto the shape, or onto its current step when the shape is too
    //! large to follow whole.
    void Centrar();
    //! Writes the table to the file chosen in the table's dialog; the outcome shows under the
    //! table while the shape traced stays the same.
    void GuardarTabla();

signals:
    //! Picking a step is about to start: the panel holds one tool, the other gives way first.
    void eligiendo();
    //! A click on canvas pixel (x, y) while picking steps, whatever lies there.
    void pixelPulsado(std::int64_t x, std::int64_t y);

private:
    void Conectar();
    //! What the current step shows besides the player: its row, its words, its squares.
    void MostrarPaso(std::size_t antes);

    const Motor& motor_;
    PuertoVentana& puerto_;
    //! The canvas panel; the window may take it down before the dock.
    QPointer<PanelLienzo> panel_;
    CapaTraza capa_;
    CapaPorque porque_;
    std::shared_ptr<const Traza> traza_;
    Figura figura_;
    Origen origen_{0, 0, -1, -1};

    ModeloPasos* modelo_ = nullptr;
    QTableView* tabla_ = nullptr;
    ReproductorPasos* reproductor_ = nullptr;
    ElegirPaso* eleccion_ = nullptr;
    QHBoxLayout* filaVista_ = nullptr;
    QCheckBox* curva_ = nullptr;
    QPushButton* elegirPaso_ = nullptr;
    QPushButton* centrar_ = nullptr;
    QLabel* explicacion_ = nullptr;
    QLayout* filaGuardar_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QLabel* aviso_ = nullptr;
};

} // namespace trazalia
