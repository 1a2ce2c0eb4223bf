#pragma once
//! The undo history: the changes of the drawing grouped into the steps the user took back one
//! at a time. It keeps changes, never copies of the drawing, and forgets its oldest steps once
//! what it keeps passes a memory bound.

#include "commands/cambio.h"
#include "commands/items.h"
#include "shapes/figuras.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

//! The name the user reads for a step made by this item ("Rotación").
[[nodiscard]] std::string_view NombrePaso(std::optional<ItemMenu> origen);

class Historial {
public:
    //! What the shapes kept may take before the oldest steps go.
    static constexpr std::size_t LimitePorDefecto = std::size_t{256} << 20;

    explicit Historial(std::size_t limite = LimitePorDefecto) : limite_(limite) {}

    //! One change of the drawing, made while the command or menu item `origen` ran. A shape
    //! begun (Empezar) waits until it is finished, taken away or cleared with the drawing: only
    //! a finished one makes a step.
    void Registrar(CambioDibujo&& cambio, std::optional<ItemMenu> origen);
    //! The end of an event: the open step closes, unless it holds an edit of the command still in
    //! progress (a modification given in several steps is one step).
    void FinEvento(std::optional<ItemMenu> enCurso);
    //! Closes the open step, with a begun shape that is still in the drawing as part of it.
    void Asentar();

    [[nodiscard]] bool PuedeDeshacer() const { return cursor_ > 0 || Abierto(); }
    [[nodiscard]] bool PuedeRehacer() const { return !Abierto() && cursor_ < pasos_.size(); }
    //! The name of the step that undo or redo would take; empty when there is none.
    [[nodiscard]] std::string_view NombreDeshacer() const;
    [[nodiscard]] std::string_view NombreRehacer() const;

    //! Told of every shape value that a step taken back or made again takes away or puts in
    //! place (where the canvas must change); null for a replacement of the whole drawing.
    using Tocada = std::function<void(const Figura*)>;

    //! Takes the last step back on `dibujo`, which holds exactly what it held after the step;
    //! its name, or nothing when there is no step. Call Asentar first.
    std::optional<std::string_view> Deshacer(figuras& dibujo, const Tocada& tocada);
    //! Makes the next step again on `dibujo`, which holds what it held before the step.
    std::optional<std::string_view> Rehacer(figuras& dibujo, const Tocada& tocada);

    //! The drawing as it is now is the one just written to the file `archivo`, which becomes
    //! its own.
    void MarcarGuardado(std::string archivo);
    //! The drawing that the step just made put in place (a load, a new drawing) is the one of
    //! the file `archivo` (none for a new one), as it is there. The file and the mark belong to
    //! the step: taking it back gives the drawing before it its own file and mark again, so that
    //! a save never writes a drawing into a file it did not come from.
    void AbrirDocumento(std::string archivo);
    //! The drawing's own file: the one it was last saved to or loaded from; empty for a new one.
    [[nodiscard]] const std::string& Archivo() const { return documento_.archivo; }
    //! True when the drawing differs from the one in its own file (or from the new one).
    [[nodiscard]] bool Modificado() const { return Actual() != documento_.guardado; }
    //! Moves whenever the file or its saved mark changes (a save, a document opened, or the
    //! undo or redo of the step that opened one).
    [[nodiscard]] std::uint64_t RevisionArchivo() const { return revisionArchivo_; }

    // For the tests and the benchmarks.
    //! A number of the drawing's state at a step boundary: the same number, the same drawing.
    [[nodiscard]] std::uint64_t Revision() const { return Actual().paso; }
    [[nodiscard]] bool Abierto() const { return abierto_.has_value(); }
    //! The shape begun and not finished, which no step holds yet; null when there is none.
    [[nodiscard]] FiguraPtr Pendiente() const {
        return pendiente_ ? pendiente_->objetos.front() : nullptr;
    }
    [[nodiscard]] std::size_t Pasos() const { return pasos_.size(); }
    [[nodiscard]] std::size_t Bytes() const { return bytes_; }

private:
    //! Where the drawing stands: after `cambios` changes of step `paso`.
    struct Marca {
        std::uint64_t paso = 0;
        std::size_t cambios = 0;
        friend bool operator==(const Marca&, const Marca&) = default;
    };
    //! A file and the mark of the drawing that it holds.
    struct Documento {
        std::string archivo;
        Marca guardado;
    };
    struct Paso {
        std::uint64_t id = 0;
        std::optional<ItemMenu> origen;
        std::vector<CambioDibujo> cambios;
        //! For a step that put another drawing in place: the document on the other side of the
        //! step (before it while the step is done, after it while undone), traded at each turn.
        std::optional<Documento> documento;
        //! It holds an edit: it stays open while its command goes on.
        bool retenido = false;
        std::size_t bytes = 0;
    };

    [[nodiscard]] Marca Actual() const;
    //! Adds a change to the open step, opening one for `origen` when needed.
    void Anadir(CambioDibujo&& cambio, std::optional<ItemMenu> origen);
    void Cerrar();
    //! The begun shape becomes a change of the open step as it stands.
    void SoltarPendiente();
    //! The oldest steps go until what is kept fits the bound.
    void Recortar();
    void Medir(Paso& paso);
    void Remedir(Paso& paso);

    std::size_t limite_;
    //! The done steps, then the undone ones that redo can take again.
    std::deque<Paso> pasos_;
    std::size_t cursor_ = 0; //!< how many of pasos_ are done
    std::optional<Paso> abierto_;
    //! The shape begun and not finished, with its origin.
    std::optional<CambioDibujo> pendiente_;
    std::optional<ItemMenu> origenPendiente_;
    std::uint64_t siguienteId_ = 1;
    //! The mark of the drawing before the oldest kept step.
    Marca base_;
    Documento documento_;
    std::uint64_t revisionArchivo_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace trazalia
