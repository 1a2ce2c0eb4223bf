#pragma once
//! A practice over the canvas: the practised shape hidden, pixel by pixel, until the learner
//! has given the steps that set them; the squares of the last step given outlined; and, when
//! the learner asks for it, the ideal curve. Drawn by the view: the canvas keeps the drawing.
//!
//! The shape is hidden by painting over each of its pixels what the canvas would show there
//! without it (the background, an axis, another shape), found by repainting the shape's rows
//! without it on a canvas of its own. That picture is made again only when the practice, the
//! shape, the origin or the canvas size changes; stepping only uncovers.

#include "aprendizaje/traza.h"
#include "canvas/lienzo.h"
#include "canvas/origen.h"
#include "windows/lienzo/capalienzo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace trazalia {

class Motor;
class Practica;

class CapaPractica : public CapaLienzo {
public:
    //! Follows the engine: the practice running (none: the layer and its cover paint nothing).
    void Actualizar(const Motor& motor);
    void MostrarCurva(bool visible) { curva_ = visible; }
    [[nodiscard]] bool CurvaVisible() const { return curva_; }

    //! The marks over the grid: the last step given, the curve.
    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;
    //! The cover of the shape's pixels, for the panel to paint under its grid.
    [[nodiscard]] CapaLienzo* Tapa() { return &tapa_; }

private:
    //! A canvas pixel of the shape, what the canvas shows there without it (0xFFRRGGBB) and the
    //! first step of the trace that sets it.
    struct Tapado {
        int x = 0, y = 0;
        std::uint32_t debajo = 0;
        std::size_t paso = 0;
    };
    class CapaTapa : public CapaLienzo {
    public:
        explicit CapaTapa(const CapaPractica& practica) : practica_(practica) {}
        void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    private:
        const CapaPractica& practica_;
    };

    //! What the cover was made for: the practice, its shape and the canvas.
    struct Clave {
        const Practica* practica = nullptr;
        Figura figura;
        Origen origen;
        friend bool operator==(const Clave&, const Clave&) = default;
    };
    void Tapar(const Motor& motor, std::int32_t n);

    std::optional<Clave> clave_;
    Traza traza_;
    std::vector<Tapado> tapados_;
    //! Steps of the trace shown: the given one and the ones the learner has done.
    std::size_t mostrados_ = 0;
    //! The canvas pixels of the last step given.
    std::vector<PixelTraza> ultimo_;
    bool curva_ = false;
    CapaTapa tapa_{*this};
};

} // namespace trazalia
