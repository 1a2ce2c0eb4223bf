#pragma once
//! "Comparar con", the part of the trace dock that sets another algorithm beside the program's
//! own on the traced shape: a choice among the algorithms for the shape's kind, what each of the
//! two lights and how close it keeps to the true curve, the other walk's own table of steps
//! (with its player and its CSV through the window's port), and its pixels over the canvas. The
//! drawing is always the program's own; the comparison only lays its pixels over it.

#include "aprendizaje/traza_texto.h"
#include "windows/aprendizaje/capacomparacion.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace trazalia {

class ModeloPasos;
class PanelLienzo;
class PuertoVentana;
class ReproductorPasos;

class ParteComparacion : public QWidget {
    Q_OBJECT
public:
    ParteComparacion(PanelLienzo& panel, PuertoVentana& puerto, QWidget* parent = nullptr);

    //! The shape traced (none: nothing to compare) with the world origin at canvas pixel
    //! `origen`. The comparison is built again only when the shape or the algorithm changed.
    void Mostrar(const Figura* figura, Origen origen);
    //! The layer that draws the comparison over the canvas; the dock lays it among its own.
    [[nodiscard]] CapaLienzo* Capa() { return &capa_; }
    //! Chooses the algorithm by its key ("dda", ...); an empty or unknown key is "Ninguno".
    void Comparar(const QString& clave);
    [[nodiscard]] const std::shared_ptr<const DatosComparacion>& Datos() const { return datos_; }

    // ---- The other walk's steps.
    [[nodiscard]] std::size_t PasoActual() const;
    void IrA(std::size_t paso);
    void Parar();
    //! A click on canvas pixel (x, y) while picking steps: the other walk's step that lights it,
    //! when there is one, becomes its current step.
    void ElegirPixel(std::int64_t x, std::int64_t y);

    //! Writes the other walk's table to the file chosen in the table's dialog.
    void GuardarTabla();

    //! No wider than it must be: the dock keeps its width when a comparison shows, so the canvas
    //! and its origin stay where they were.
    [[nodiscard]] QSize sizeHint() const override;

private:
    void LlenarOpciones(TipoFigura tipo);
    //! The comparison of the shape with the algorithm chosen, built anew.
    void Construir();
    void MostrarPaso(std::size_t antes);

    QPointer<PanelLienzo> panel_;
    PuertoVentana& puerto_;
    CapaComparacion capa_;
    std::optional<Figura> figura_;
    Origen origen_;
    TipoFigura tipo_ = TipoFigura::Otro;
    std::shared_ptr<const DatosComparacion> datos_;
    //! The program's walk of the last shape compared, kept while the shape stays the same.
    std::optional<std::pair<Figura, Recorrido>> propio_;

    QComboBox* opciones_ = nullptr;
    QScrollArea* desplazable_ = nullptr;
    QWidget* detalle_ = nullptr;
    QLabel* leyenda_ = nullptr;
    QLabel* medidas_ = nullptr;
    QLabel* nota_ = nullptr;
    ModeloPasos* modelo_ = nullptr;
    QTableView* tabla_ = nullptr;
    ReproductorPasos* reproductor_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QLabel* aviso_ = nullptr;
};

//! The two algorithms' measures as a table of rows (pixels, pixels only in one, the largest and
//! the mean distance to the true curve, the operations a step uses), in HTML for a label.
[[nodiscard]] QString TextoMedidas(const DatosComparacion& datos);
//! What the numbers mean in words: which pixels differ, or, when none does, where the two still
//! differ (for the circles, where the walk stops and what a step costs); and what a learner may
//! read as a fault (the DDA's halves, the circles' same pixels), in the engine's words.
[[nodiscard]] QString TextoNota(const DatosComparacion& datos);

} // namespace trazalia
