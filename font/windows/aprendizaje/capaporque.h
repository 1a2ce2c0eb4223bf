#pragma once
//! Why the current step took its pixel, drawn over the magnified canvas: the two candidates the
//! step chose between outlined, the one chosen filled, the true curve through them, a line's
//! midpoint between the candidates, and beside them the sign of the decision value; a value of
//! 0 is marked as a tie, with the rule that settles it. Drawn by the view; the canvas never
//! changes.

#include "aprendizaje/porque.h"
#include "windows/lienzo/capalienzo.h"

#include <QFont>
#include <QRegion>
#include <QStringList>

#include <cstddef>
#include <memory>

namespace trazalia {

class CapaPorque : public CapaLienzo {
public:
    //! Below this magnification a square is too small to tell the candidates apart.
    static constexpr int AumentoMinimo = 4;

    //! The trace shown (none: the layer paints nothing) and its current step.
    void Mostrar(std::shared_ptr<const Traza> traza, std::size_t paso);
    void Paso(std::size_t paso) { paso_ = paso; }
    //! The decision of the current step, or of step `paso`; none when the step decides
    //! nothing. A circle's is drawn at the copy its explanation names, unless that copy lies off
    //! the canvas and another does not (the one a huge circle shows).
    [[nodiscard]] std::optional<DecisionPaso> Decision() const { return Decision(paso_); }
    [[nodiscard]] std::optional<DecisionPaso> Decision(std::size_t paso) const;
    //! The words written beside the candidates of step `paso`: the sign of the decision value
    //! and, on a tie, the rule; empty when the step decides nothing.
    [[nodiscard]] QStringList Rotulo(std::size_t paso) const;

    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    //! The part of the view that the picture of step `paso` takes, words included: what a
    //! change of the current step needs repainted.
    [[nodiscard]] QRegion Region(const Lente& lente, std::size_t paso) const;

private:
    //! Where the words may stand in the view, given the candidates' squares `cuadros` there: to
    //! their right, to their left, under them or over them.
    struct Sitios {
        QRect derecha;
        QRect izquierda;
        QRect debajo; //!< starting where the right one does
        QRect encima; //!< as the one under them
        //! The right one where the view `vista` has room for it, else the left one, else the
        //! one under the squares moved into the view.
        [[nodiscard]] QRect En(const QRect& vista) const;
    };
    [[nodiscard]] Sitios SitiosRotulo(const QStringList& lineas, const QRect& cuadros) const;
    //! Where the words of step `paso` stand: the first of the places right, left, under and
    //! over the candidates that the view `vista` holds whole and that covers none of the pixels
    //! the walk sets next, the ones the learner looks at after the step; else Sitios::En. A
    //! canvas pixel (x, y) is the square of side `aumento` at (x, y) · aumento + `desplazamiento`
    //! in the view.
    [[nodiscard]] QRect SitioRotulo(const Sitios& sitios, const QRect& vista, std::size_t paso,
                                    int aumento, QPoint desplazamiento) const;

    std::shared_ptr<const Traza> traza_;
    std::size_t paso_ = 0;
    QFont fuente_;
};

} // namespace trazalia
