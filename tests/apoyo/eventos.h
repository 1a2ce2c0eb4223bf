#pragma once
//! Any bytes decoded into window events on an engine: the event fuzz target and the property
//! tests over random command sequences drive the engine with the same generator.

#include <cstddef>
#include <cstdint>
#include <string>

namespace trazalia {
class Motor;

class LectorEventos {
public:
    LectorEventos(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    [[nodiscard]] bool Quedan() const { return i_ < n_; }
    std::uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }
    //! A canvas position: mostly on or near the canvas, sometimes fractional or very far.
    double Coordenada();
    //! A console line built from pieces that the input classification knows, and others.
    std::string Linea();

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

//! Reads one event and hands it to the engine; undo and redo are among them. Returns a short
//! description for failure reports.
const char* EventoSiguiente(Motor& m, LectorEventos& l);

//! A practice on a shape of the drawing (or on a position it lacks), then a burst of answers
//! read from the bytes, right and wrong, as a learner gives them: values, presses near the
//! step's pixels and anywhere, typed pixels and lines, "Mostrar", moves, releases, the undo and
//! redo keys, Esc. None of them may change the drawing, the selection, the canvas, the undo
//! history or the command's state: the first change, in words, or the empty text.
std::string PracticaAlAzar(Motor& m, LectorEventos& l);

} // namespace trazalia
