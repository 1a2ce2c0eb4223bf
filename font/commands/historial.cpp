/*
 * Records each drawing change into an open step, closes steps at event ends, and walks a deque of
 * closed steps with a cursor to undo and redo them. Registrar holds a begun shape aside in
 * pendiente_, then either merges it with its finishing change or drops it when it is removed
 * before being finished. Anadir puts changes into abierto_, and Cerrar measures that step, pushes
 * it and trims the oldest steps past the byte bound. Deshacer and Rehacer call Asentar first,
 * apply each change through DeshacerCambio or RehacerCambio, and trade the step's saved document
 * with the current one. Modificado compares marks made of a step id and a change count.
 */
#include "commands/historial.h"

#include "commands/comando.h"
#include "commands/textos.h"

#include <algorithm>
#include <utility>

namespace trazalia {

namespace {

using Clase = CambioDibujo::Clase;

//! What one kept shape costs: its reference, its value and the block that shares it.
constexpr std::size_t BytesFigura = sizeof(FiguraPtr) + sizeof(Figura) + 2 * sizeof(void*);

// Estimates a change's memory from its fixed size plus each vector's elements, plus BytesFigura
// per shape of any kept drawing. With two positions, two objects and two old and two new values,
// it counts sizeof(CambioDibujo) + 2·4 + 2·sizeof(FiguraPtr) + 4·sizeof(Figura).
std::size_t BytesCambio(const CambioDibujo& c) {
    return sizeof(CambioDibujo) + c.posiciones.size() * sizeof(std::int32_t) +
           c.objetos.size() * sizeof(FiguraPtr) +
           (c.antes.size() + c.despues.size()) * sizeof(Figura) +
           static_cast<std::size_t>(c.anterior.Count() + c.posterior.Count()) * BytesFigura;
}

//! Puts the shapes back at their old positions (ascending), in one pass.
void DevolverPosiciones(figuras& dibujo, const CambioDibujo& c) {
    // Builds a new list and moves it over the drawing, so each reference is appended once rather
    // than inserted in the middle.
    figuras todas;
    todas.Reservar(static_cast<std::size_t>(dibujo.Count()) + c.objetos.size());
    std::size_t siguiente = 0;
    auto resto = dibujo.begin();
    // Merges by 1-based position in the restored drawing: with [A, C] left and B kept at position
    // 2, position 1 takes A, 2 takes B and 3 takes C. The positions must ascend and fit the
    // restored count.
    for (std::int32_t posicion = 1; resto != dibujo.end() || siguiente < c.objetos.size();
         ++posicion) {
        if (siguiente < c.objetos.size() && c.posiciones[siguiente] == posicion)
            todas.Add(c.objetos[siguiente++]);
        else
            todas.Add(*resto++);
    }
    dibujo = std::move(todas);
}

void DeshacerCambio(CambioDibujo& c, figuras& dibujo, const Historial::Tocada& tocada) {
    switch (c.clase) {
    case Clase::Anadir:
    case Clase::Empezar:
        // Told before removal, while the shape is still in the drawing. The single shape sits at
        // the position it was appended to, because the drawing holds what it held after the step.
        tocada(c.objetos.front().get());
        dibujo.Remove(c.posiciones.front());
        break;
    case Clase::Terminar:
    case Clase::Cambiar:
    case Clase::Editar:
        // Backwards: a shape named twice gets its first old value last.
        for (std::size_t i = c.objetos.size(); i-- > 0;) {
            // Told once for the value taken away and once for the value put in place.
            tocada(c.objetos[i].get());
            *c.objetos[i] = c.antes[i];
            tocada(c.objetos[i].get());
        }
        break;
    case Clase::Quitar:
        DevolverPosiciones(dibujo, c);
        // Told after the shapes are back in the drawing; the redo below tells them before they
        // leave.
        for (const FiguraPtr& f : c.objetos)
            tocada(f.get());
        break;
    case Clase::Reemplazar:
        tocada(nullptr);
        // The drawings trade places: the one the step put in goes to posterior for a redo, and
        // anterior is emptied so that Remedir counts only the drawing now kept.
        c.posterior = std::move(dibujo);
        dibujo = std::move(c.anterior);
        c.anterior = {};
        break;
    }
}

void RehacerCambio(CambioDibujo& c, figuras& dibujo, const Historial::Tocada& tocada) {
    switch (c.clase) {
    case Clase::Anadir:
    case Clase::Empezar:
        *c.objetos.front() = c.despues.front();
        dibujo.Add(c.objetos.front());
        tocada(c.objetos.front().get());
        break;
    case Clase::Terminar:
    case Clase::Cambiar:
    case Clase::Editar:
        for (std::size_t i = 0; i < c.objetos.size(); ++i) {
            tocada(c.objetos[i].get());
            *c.objetos[i] = c.despues[i];
            tocada(c.objetos[i].get());
        }
        break;
    case Clase::Quitar:
        for (const FiguraPtr& f : c.objetos)
            tocada(f.get());
        // Told first, while the shapes are still in the drawing.
        dibujo.Quitar(c.posiciones);
        break;
    case Clase::Reemplazar:
        tocada(nullptr);
        c.anterior = std::move(dibujo);
        dibujo = std::move(c.posterior);
        c.posterior = {};
        break;
    }
}

} // namespace

std::string_view NombrePaso(std::optional<ItemMenu> origen) {
    using I = ItemMenu;
    // A change with no origin, or one whose item has no command row, gets the generic step name.
    if (!origen) return texto::PasoCambio;
    switch (*origen) {
    case I::MNnuevo:
        return texto::PasoNuevo;
    case I::MNcargar:
        return texto::PasoCargar;
    case I::MNnetejar:
        return texto::PasoLimpiar;
    default: {
        const FilaComando* fila = FilaDeComando(*origen);
        return fila ? fila->nombrePaso : texto::PasoCambio;
    }
    }
}

void Historial::Registrar(CambioDibujo&& cambio, std::optional<ItemMenu> origen) {
    // The begun shape still waiting, if any; it is read before any case below changes pendiente_.
    const FiguraPtr empezada = pendiente_ ? pendiente_->objetos.front() : nullptr;
    switch (cambio.clase) {
    case Clase::Empezar:
        // A shape begun earlier and still waiting becomes a plain addition of the open step before
        // the new one takes its place.
        SoltarPendiente();
        pendiente_ = std::move(cambio);
        origenPendiente_ = origen;
        return;
    case Clase::Terminar:
        if (empezada && cambio.objetos.front() == empezada) {
            // The begun shape and its final value are one step: the shape appended finished.
            CambioDibujo terminada = std::move(*pendiente_);
            pendiente_.reset();
            terminada.clase = Clase::Anadir;
            terminada.despues.front() = cambio.despues.front();
            // Goes under the begun shape's origin, so the step is named after the command that
            // started it.
            return Anadir(std::move(terminada), origenPendiente_);
        }
        break;
    case Clase::Quitar:
        if (empezada) {
            // A begun shape taken away again leaves no step.
            const auto donde = std::ranges::find(cambio.objetos, empezada);
            if (donde != cambio.objetos.end()) {
                const auto i = donde - cambio.objetos.begin();
                cambio.objetos.erase(donde);
                cambio.posiciones.erase(cambio.posiciones.begin() + i);
                // antes may hold fewer entries than objects, so its entry goes only when it
                // exists.
                if (cambio.antes.size() > static_cast<std::size_t>(i))
                    cambio.antes.erase(cambio.antes.begin() + i);
                pendiente_.reset();
                // Removing only the begun shape ends here, with no change added and the open step
                // left as it is.
                if (cambio.objetos.empty()) return;
            }
        }
        break;
    case Clase::Reemplazar:
        // Applies only when the begun shape is the last shape of the old drawing.
        if (empezada && cambio.anterior.Count() > 0 &&
            cambio.anterior.Item(cambio.anterior.Count()) == empezada) {
            // Undoing this brings the drawing back without the shape nobody finished.
            cambio.anterior.Remove(cambio.anterior.Count());
            pendiente_.reset();
        }
        break;
    default:
        break;
    }
    // A shape still pending goes in before this change, keeping the order in which they happened.
    SoltarPendiente();
    Anadir(std::move(cambio), origen);
}

void Historial::SoltarPendiente() {
    if (!pendiente_) return;
    CambioDibujo cambio = std::move(*pendiente_);
    pendiente_.reset();
    cambio.clase = Clase::Anadir;
    Anadir(std::move(cambio), origenPendiente_);
}

void Historial::Anadir(CambioDibujo&& cambio, std::optional<ItemMenu> origen) {
    // A change from another origin never joins the open step: it closes that step and starts its
    // own.
    if (abierto_ && abierto_->origen != origen) Cerrar();
    if (!abierto_) {
        // A new change: what was undone can no longer be made again.
        for (std::size_t i = cursor_; i < pasos_.size(); ++i)
            bytes_ -= pasos_[i].bytes;
        pasos_.erase(pasos_.begin() + static_cast<std::ptrdiff_t>(cursor_), pasos_.end());
        abierto_ = Paso{};
        // Ids only grow, so a mark names one step even after older steps are trimmed.
        abierto_->id = siguienteId_++;
        abierto_->origen = origen;
    }
    // A single edit keeps the whole step open; see FinEvento.
    if (cambio.clase == Clase::Editar) abierto_->retenido = true;
    abierto_->cambios.push_back(std::move(cambio));
}

void Historial::FinEvento(std::optional<ItemMenu> enCurso) {
    // An edit made under MNModificar stays open while MNModificar is still the command in
    // progress, and closes at the first event end with another command or none.
    if (abierto_ && !(abierto_->retenido && enCurso == abierto_->origen)) Cerrar();
}

void Historial::Asentar() {
    SoltarPendiente();
    Cerrar();
}

void Historial::Cerrar() {
    if (!abierto_) return;
    Paso paso = std::move(*abierto_);
    abierto_.reset();
    Medir(paso);
    bytes_ += paso.bytes;
    pasos_.push_back(std::move(paso));
    // The redo tail was dropped when this step opened, so the new step is the last one and every
    // step is done.
    cursor_ = pasos_.size();
    Recortar();
}

void Historial::Medir(Paso& paso) {
    paso.bytes = sizeof(Paso);
    for (const CambioDibujo& c : paso.cambios)
        paso.bytes += BytesCambio(c);
}

void Historial::Remedir(Paso& paso) {
    // A replacement undone keeps the drawing that replaced it in place of the old one.
    bytes_ -= paso.bytes;
    Medir(paso);
    bytes_ += paso.bytes;
}

void Historial::Recortar() {
    // Only done steps leave the front. With a bound of 100 and done steps of 60 and 50 bytes, the
    // first one goes; a single step above the bound goes too, leaving nothing to undo.
    while (bytes_ > limite_ && cursor_ > 0) {
        const Paso& viejo = pasos_.front();
        // The mark after the dropped step is the mark before the oldest kept step, so Modificado
        // stays right when everything kept is undone.
        base_ = {viejo.id, viejo.cambios.size()};
        bytes_ -= viejo.bytes;
        pasos_.pop_front();
        --cursor_;
    }
}

Historial::Marca Historial::Actual() const {
    // While a step is open, the mark counts its changes so far, so each new change moves it.
    if (abierto_) return {abierto_->id, abierto_->cambios.size()};
    if (cursor_ == 0) return base_;
    const Paso& ultimo = pasos_[cursor_ - 1];
    return {ultimo.id, ultimo.cambios.size()};
}

void Historial::MarcarGuardado(std::string archivo) {
    documento_ = {std::move(archivo), Actual()};
    ++revisionArchivo_;
}

void Historial::AbrirDocumento(std::string archivo) {
    // Nothing after the new drawing is part of the step that brought it.
    Asentar();
    // The new document takes the mark reached after the step, so Modificado is false right after
    // it opens.
    Documento anterior = std::exchange(documento_, {std::move(archivo), Actual()});
    ++revisionArchivo_;
    // No step when the bound left none to take back: the old document is then gone for good.
    if (cursor_ > 0) pasos_[cursor_ - 1].documento = std::move(anterior);
}

std::string_view Historial::NombreDeshacer() const {
    if (abierto_) return NombrePaso(abierto_->origen);
    return cursor_ > 0 ? NombrePaso(pasos_[cursor_ - 1].origen) : std::string_view();
}

std::string_view Historial::NombreRehacer() const {
    return PuedeRehacer() ? NombrePaso(pasos_[cursor_].origen) : std::string_view();
}

std::optional<std::string_view> Historial::Deshacer(figuras& dibujo, const Tocada& tocada) {
    // Closes any open step and pending shape first, so the step taken back is the last thing done.
    Asentar();
    if (cursor_ == 0) return std::nullopt;
    Paso& paso = pasos_[--cursor_];
    for (auto c = paso.cambios.rbegin(); c != paso.cambios.rend(); ++c)
        DeshacerCambio(*c, dibujo, tocada);
    if (paso.documento) {
        // After the swap, the document from the other side of the step is current, and the one
        // just left waits in the step for the next turn.
        std::swap(documento_, *paso.documento);
        ++revisionArchivo_;
    }
    // A replacement moved its drawings between anterior and posterior, so the step is measured
    // again.
    Remedir(paso);
    return NombrePaso(paso.origen);
}

std::optional<std::string_view> Historial::Rehacer(figuras& dibujo, const Tocada& tocada) {
    // Closing an open step leaves nothing to redo, since opening it already dropped the undone
    // steps.
    Asentar();
    if (cursor_ == pasos_.size()) return std::nullopt;
    Paso& paso = pasos_[cursor_++];
    for (CambioDibujo& c : paso.cambios)
        RehacerCambio(c, dibujo, tocada);
    if (paso.documento) {
        std::swap(documento_, *paso.documento);
        ++revisionArchivo_;
    }
    Remedir(paso);
    return NombrePaso(paso.origen);
}

} // namespace trazalia
