#pragma once
//! The trace over the canvas: the pixels of the current step highlighted, those of the steps
//! before it shaded (a colour for each of the eight copies of a circle's step), and, when asked,
//! the ideal circle or segment as a thin curve. Drawn by the view; the canvas never changes.

#include "aprendizaje/traza.h"
#include "windows/lienzo/capalienzo.h"

#include <QColor>
#include <QRegion>

#include <cstddef>
#include <memory>

namespace trazalia {

class CapaTraza : public CapaLienzo {
public:
    //! The trace shown (none: the layer paints nothing) and its current step.
    void Mostrar(std::shared_ptr<const Traza> traza, std::size_t paso);
    void Paso(std::size_t paso) { paso_ = paso; }
    [[nodiscard]] std::size_t Paso() const { return paso_; }
    void MostrarCurva(bool visible) { curva_ = visible; }
    [[nodiscard]] bool CurvaVisible() const { return curva_; }

    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    //! The part of the view that the squares of the pixels of steps `desde` to `hasta` take,
    //! with room for their outline: a change of the current step between the two repaints them
    //! all, since each step between them turns from shaded to plain or back.
    [[nodiscard]] QRegion Region(const Lente& lente, std::size_t desde, std::size_t hasta) const;

    //! The colour of pixel `k` of step `paso`: a circle's eight copies have one each, its axis
    //! pixels and the pixels of lines and points share one.
    [[nodiscard]] static QColor Color(const Traza& traza, std::size_t paso, std::size_t k);
    //! The ideal circle or segment of `traza` as a thin curve through the pixels' centres,
    //! only where the view shows it.
    static void PintarCurva(QPainter& pintor, const Traza& traza, const Lente::Rectangulo& visibles,
                            int aumento);

private:
    std::shared_ptr<const Traza> traza_;
    std::size_t paso_ = 0;
    bool curva_ = true;
};

} // namespace trazalia
