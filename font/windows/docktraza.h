#pragma once
//! The dock "Traza": steps through how a shape of the drawing was rasterised. It shows the
//! engine's trace of the shape as a table, highlights the current step's pixels over the canvas
//! through the lens, explains the step in words and saves the table as CSV. It only reads the
//! engine: picking a shape on the canvas takes the click away from the command in progress.

#include "canvas/traza_texto.h"
#include "commands/motor.h"
#include "windows/capatraza.h"

#include <QDockWidget>
#include <QPointF>
#include <QPointer>

#include <cstddef>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableView;
class QTimer;
class QToolButton;

namespace trazalia {

class ElegirFigura;
class ModeloTraza;
class PanelLienzo;
class PuertoVentana;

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

    // ---- Picking a shape on the canvas, a tool of the canvas panel.
    [[nodiscard]] bool Eligiendo() const;
    void Elegir(bool activo);

    // ---- The shape and the step shown.
    //! The shape's 1-based position in the drawing; 0 when the drawing is empty.
    [[nodiscard]] int Posicion() const { return posicion_; }
    void MostrarFigura(int posicion);
    [[nodiscard]] std::size_t PasoActual() const { return capa_.Paso(); }
    [[nodiscard]] std::size_t Pasos() const;
    void IrA(std::size_t paso);
    [[nodiscard]] const std::shared_ptr<const Traza>& traza() const { return traza_; }
    //! Where the world origin lay on the canvas the trace was made for: the table, the
    //! explanation and the CSV give world coordinates, which no change of the canvas moves.
    [[nodiscard]] OrigenTraza Origen() const { return {oX_, oY_}; }
    //! Magnifies the canvas onto the shape.
    void Centrar();

    //! Writes the table to the file chosen in the table's dialog, ".csv" added to a name
    //! without it; the outcome shows under the table while the shape traced stays the same.
    void GuardarTabla();

private:
    void Trazar();
    void MostrarPaso(std::size_t antes);
    void Reproducir(bool activo);

    const Motor& motor_;
    PuertoVentana& puerto_;
    //! The canvas panel; the window may take it down before the dock.
    QPointer<PanelLienzo> panel_;
    CapaTraza capa_;
    ModeloTraza* modelo_ = nullptr;
    std::shared_ptr<const Traza> traza_;

    // What the trace shown was made from, to know when it is out of date.
    int posicion_ = 0;
    bool seguirUltima_ = true;
    Figura figura_;
    std::int16_t oX_ = 0, oY_ = 0;
    int ancho_ = -1, alto_ = -1;

    ElegirFigura* eleccion_ = nullptr;

    QSpinBox* figuraSpin_ = nullptr;
    QLabel* cuantas_ = nullptr;
    QPushButton* elegir_ = nullptr;
    QTableView* tabla_ = nullptr;
    QToolButton* primero_ = nullptr;
    QToolButton* anterior_ = nullptr;
    QToolButton* siguiente_ = nullptr;
    QToolButton* ultimo_ = nullptr;
    QToolButton* reproducir_ = nullptr;
    QSpinBox* velocidad_ = nullptr;
    QSlider* deslizador_ = nullptr;
    QCheckBox* curva_ = nullptr;
    QPushButton* centrar_ = nullptr;
    QLabel* explicacion_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QLabel* aviso_ = nullptr;
    QTimer* reloj_ = nullptr;
};

} // namespace trazalia
