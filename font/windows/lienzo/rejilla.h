#pragma once
//! The pixel grid: thin lines between the canvas pixels once they are large enough to tell
//! apart, drawn by the view over the image.

#include "windows/lienzo/capalienzo.h"

namespace trazalia {

class RejillaPixeles : public CapaLienzo {
public:
    void Pintar(QPainter& pintor, const Lente::Rectangulo& visibles, int aumento) override;

    bool visible = true;
};

} // namespace trazalia
