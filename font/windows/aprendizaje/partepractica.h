#pragma once
//! "Practicar", the part of the trace dock where the learner carries out the rasterisation of
//! the traced shape and the engine checks every step: starting and ending the practice, asking
//! for the values too, "Mostrar", the step reached and the counts, the results saved as CSV
//! through the window's port, and the layer that hides the shape on the canvas until its steps
//! are given. The practice is the engine's: this part asks for its start, a step's answer and its
//! end through the window's Peticiones, and otherwise only shows what the engine holds.

#include "aprendizaje/traza.h"
#include "windows/aprendizaje/capapractica.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace trazalia {

class Motor;
class PanelLienzo;
class Peticiones;
class PuertoVentana;

class PartePractica : public QWidget {
    Q_OBJECT
public:
    PartePractica(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto,
                  Peticiones& peticiones, QWidget* parent = nullptr);

    //! After any event, and whenever the dock shows another shape: follows the engine's
    //! practice; `traza` is the trace of shape `posicion`, the one a new practice takes (none:
    //! nothing to practise).
    void Actualizar(const Traza* traza, int posicion);
    //! The layers over the canvas: the marks, and the cover painted under the grid.
    [[nodiscard]] CapaPractica& Capa() { return capa_; }

    //! The dock is closed: a practice running ends.
    void Cerrar();

    //! Writes the last practice's results to the file chosen in their dialog; the outcome shows
    //! in the part until the next practice starts.
    void GuardarResultados();

private:
    //! The practice running in words: the step, the counts, what the step waits for.
    [[nodiscard]] QString Estado() const;
    //! The engine's words for the step: its question, the last verdict, the hint or the
    //! explanation.
    [[nodiscard]] QString Palabras() const;

    const Motor& motor_;
    QPointer<PanelLienzo> panel_;
    PuertoVentana& puerto_;
    Peticiones& peticiones_;
    CapaPractica capa_;
    int posicion_ = 0;

    QPushButton* practicar_ = nullptr;
    QCheckBox* valores_ = nullptr;
    QCheckBox* curva_ = nullptr;
    QPushButton* mostrar_ = nullptr;
    QPushButton* terminar_ = nullptr;
    //! What shows only while a practice runs: its state, Mostrar, Terminar, the curve.
    QWidget* enCurso_ = nullptr;
    QLabel* estado_ = nullptr;
    QTextBrowser* texto_ = nullptr;
    QString textoPuesto_;
    QPushButton* guardar_ = nullptr;
    QLabel* aviso_ = nullptr;
};

} // namespace trazalia
