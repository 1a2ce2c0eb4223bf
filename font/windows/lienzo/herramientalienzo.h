#pragma once
//! A tool that takes the canvas's clicks away from the engine for a while, such as picking a
//! shape for the trace. The canvas panel holds at most one: while it is there a press goes to
//! it instead of to the engine, and so does that press's release.

#include <QPointF>

namespace trazalia {

class HerramientaLienzo {
public:
    virtual ~HerramientaLienzo() = default;
    //! A press at this canvas position (fractions kept at 1x, as the engine gets them).
    virtual void Pulsado(QPointF posicion) = 0;
    //! Esc, wherever it was pressed: the tool puts itself away, and the key goes no further.
    virtual void Esc() = 0;
};

} // namespace trazalia
