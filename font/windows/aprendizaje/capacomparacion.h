#pragma once
//! Another algorithm's pixels over the canvas, beside the program's own: each in another colour
//! (Wu's as much of it as its intensity), the pixels where the two algorithms differ outlined,
//! and the squares of the other walk's current step. Drawn by the view; the canvas, which the
//! program's own algorithm drew, never changes.

#include "aprendizaje/algoritmos.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/traza_texto.h"
#include "windows/lienzo/capalienzo.h"

#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace trazalia {

class CapaComparacion : public CapaLienzo {
public:
    //! The comparison shown (none: the layer paints nothing), with the world origin at canvas
    //! pixel `origen`, and the other walk's current step.
    void Mostrar(std::shared_ptr<const DatosComparacion> datos, trazalia::Origen origen,
                 std::size_t paso);
    void Origen(trazalia::Origen origen) { origen_ = origen; }
    void Paso(std::size_t paso) { paso_ = paso; }

    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    //! The part of the view that the squares of the other walk's step `paso` take, with room
    //! for their outline.
    [[nodiscard]] QRegion Region(const Lente& lente, std::size_t paso) const;

private:
    //! The other walk's pixels whose world row lies in [yMenor, yMayor], in any order.
    template <class F> void CadaPixel(std::int64_t yMenor, std::int64_t yMayor, F&& f) const;

    std::shared_ptr<const DatosComparacion> datos_;
    //! The other walk's pixels by world row, built once per comparison so that a paint visits
    //! only the rows it shows: row y0_ + f holds porFilas_[desde_[f]] up to desde_[f + 1].
    std::int64_t y0_ = 0;
    std::vector<std::uint32_t> desde_;
    std::vector<std::uint32_t> porFilas_;
    trazalia::Origen origen_;
    std::size_t paso_ = 0;
};

} // namespace trazalia
