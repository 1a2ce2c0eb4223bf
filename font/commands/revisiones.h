#pragma once
//! What changed in the engine, by concern: a front end keeps the last Revisiones it showed and
//! redraws only the parts whose counter moved, instead of keeping copies of what it shows.

#include <cstdint>

namespace trazalia {

//! One counter per concern. A counter moves whenever its concern may have changed and never
//! stays put when it did; it may move without a visible difference (a shape given its own
//! value again). Only the engine moves them, each at the one place its concern changes.
struct Revisiones {
    //! The shapes of the drawing: added, finished, changed, removed, replaced, undone, redone.
    std::uint64_t dibujo = 0;
    //! The canvas's pixels, size and origin (a redraw, a repaint of rows, a shape drawn over).
    std::uint64_t lienzo = 0;
    //! Where the world sits on the canvas and the canvas's size (Motor::OrigenMundo): a full redraw
    //! that finds them different, not every repaint. What is laid out in canvas pixels (a
    //! trace) is laid out anew when this one moves.
    std::uint64_t origen = 0;
    //! The console log's text.
    std::uint64_t log = 0;
    //! The status panels' texts and the reason beside panel 1.
    std::uint64_t estado = 0;
    //! The selection: a shape joined it or it was emptied.
    std::uint64_t seleccion = 0;
    //! The drawing's own file and its saved mark (a save, a load, a new drawing, the undo or
    //! redo of a load or a new drawing); not the modified flag that every change moves.
    std::uint64_t archivo = 0;

    friend bool operator==(const Revisiones&, const Revisiones&) = default;
};

} // namespace trazalia
