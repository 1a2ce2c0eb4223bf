// Any bytes decoded into a stream of window events, undo and redo and practices among them;
// the invariants and the rules of the undo history hold after every one, a practice changes
// nothing of the drawing, and at the end undoing every step gives back the empty drawing and
// redoing them all the last one.
#include "comprobar.h"

#include "apoyo/eventos.h"
#include "apoyo/vigia.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace trazalia;

namespace {

void ExigirHistorial(const std::string& fallo, const char* tras) {
    if (fallo.empty()) return;
    std::fprintf(stderr, "undo history broken after %s: %s\n", tras, fallo.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    PuertoNulo puerto;
    Motor m(puerto);
    m.Redimensionar(400, 300);
    VigiaHistorial vigia(m);
    LectorEventos l(datos, tam);
    for (int eventos = 0; l.Quedan() && eventos < 400; ++eventos) {
        // Now and then a practice with its answers, which must leave everything as it was.
        const bool practica = l.Byte() % 8 == 0;
        if (practica) {
            if (const std::string fallo = PracticaAlAzar(m, l); !fallo.empty()) {
                std::fprintf(stderr, "a practice changed the engine: %s\n", fallo.c_str());
                std::abort();
            }
        }
        const char* evento = practica ? "practice" : EventoSiguiente(m, l);
        ExigirInvariantes(m, evento);
        ExigirHistorial(vigia.Comprobar(m), evento);
    }
    ExigirHistorial(vigia.DeshacerYRehacerTodo(m), "undoing and redoing every step");
    ExigirInvariantes(m, "undoing and redoing every step");
    return 0;
}
