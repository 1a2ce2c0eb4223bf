/*
 * Takes value snapshots of an engine for comparison. DibujoVisto and Huella copy shapes by value
 * so later edits cannot alter a snapshot, and DiferenciaHuella names the first differing part.
 * VigiaHistorial records, per history revision, the drawing first seen at that revision and
 * demands the same drawing whenever that revision is reached again.
 */
#include "apoyo/vigia.h"

#include "commands/motor.h"

#include <set>

namespace trazalia {

std::vector<Figura> DibujoVisto(const Motor& m) {
    // Pointers rather than values, so identical shapes are told apart.
    const std::set<const Figura*> seleccionadas = [&m] {
        std::set<const Figura*> s;
        for (const FiguraPtr& f : m.Seleccion)
            s.insert(f.get());
        return s;
    }();
    const FiguraPtr empezada = m.HistorialDibujo().Pendiente();
    std::vector<Figura> visto;
    for (const FiguraPtr& f : m.ListaFiguras) {
        if (f == empezada) continue;
        visto.push_back(*f);
        // Setting selected shapes to ColorBlanco means selecting alone never counts as a drawing
        // change.
        if (seleccionadas.contains(f.get())) visto.back().FiguraColor = ColorBlanco;
    }
    return visto;
}

HuellaDibujo Huella(const Motor& m) {
    HuellaDibujo h;
    for (const FiguraPtr& f : m.ListaFiguras)
        h.dibujo.push_back(*f);
    for (const FiguraPtr& f : m.Seleccion)
        h.seleccion.push_back(f.get());
    h.lienzo.assign(m.Vista().lienzo.Pixeles().begin(), m.Vista().lienzo.Pixeles().end());
    const Historial& hi = m.HistorialDibujo();
    h.pasos = hi.Pasos();
    h.revision = hi.Revision();
    h.abierto = hi.Abierto();
    h.deshacer = m.PuedeDeshacer();
    h.rehacer = m.PuedeRehacer();
    h.nombreDeshacer = m.NombreDeshacer();
    h.nombreRehacer = m.NombreRehacer();
    h.estado = Numero(m.Estado);
    return h;
}

std::string DiferenciaHuella(const HuellaDibujo& a, const HuellaDibujo& b) {
    if (a.dibujo != b.dibujo) return "the drawing changed";
    if (a.seleccion != b.seleccion) return "the selection changed";
    if (a.lienzo != b.lienzo) return "the canvas changed";
    // The state is checked before the history so its numbers can be reported; the final comparison
    // then catches the remaining fields: steps, revision, open flag, undo and redo availability
    // and names.
    if (a.estado != b.estado)
        return "the command's state went from " + std::to_string(a.estado) + " to " +
               std::to_string(b.estado);
    if (a != b) return "the undo history changed";
    return {};
}

std::string VigiaHistorial::Comprobar(const Motor& m) {
    std::set<const Figura*> objetos;
    for (const FiguraPtr& f : m.ListaFiguras)
        if (!objetos.insert(f.get()).second) return "a shape is twice in the drawing";
    const Historial& h = m.HistorialDibujo();
    // While a step is open the drawing is mid-change, so nothing is recorded or compared.
    if (h.Abierto()) return {};
    // try_emplace keeps the first drawing seen for a revision; later visits are compared against
    // it.
    const auto [visto, nuevo] = vistos_.try_emplace(h.Revision(), DibujoVisto(m));
    // The first entry ever recorded, normally from the constructor, marks the revision that
    // undoing everything must return to.
    if (vistos_.size() == 1) primera_ = h.Revision();
    if (!nuevo && visto->second != DibujoVisto(m))
        return "the drawing at step " + std::to_string(h.Revision()) + " is not the one seen there";
    return {};
}

std::string VigiaHistorial::DeshacerYRehacerTodo(Motor& m) {
    m.Esc(); // a command in progress ends as undo would end it
    if (std::string fallo = Comprobar(m); !fallo.empty()) return fallo;
    const std::uint64_t ultima = m.HistorialDibujo().Revision();
    const std::vector<Figura> final = DibujoVisto(m);
    std::size_t pasos = 0;
    // Counts the undos so that exactly as many redos follow.
    for (; m.PuedeDeshacer(); ++pasos) {
        m.Menu(ItemMenu::MNDeshacer);
        if (std::string fallo = Comprobar(m); !fallo.empty()) return "undo: " + fallo;
    }
    if (m.HistorialDibujo().Revision() != primera_ || DibujoVisto(m) != vistos_[primera_])
        return "undoing every step does not give back the first drawing";
    for (std::size_t i = 0; i < pasos; ++i) {
        if (!m.PuedeRehacer()) return "fewer steps to redo than were undone";
        m.Menu(ItemMenu::MNRehacer);
        if (std::string fallo = Comprobar(m); !fallo.empty()) return "redo: " + fallo;
    }
    if (m.HistorialDibujo().Revision() != ultima || DibujoVisto(m) != final)
        return "redoing every step undone does not give back the last drawing";
    return {};
}

} // namespace trazalia
