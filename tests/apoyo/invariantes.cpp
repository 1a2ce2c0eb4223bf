#include "apoyo/invariantes.h"

#include "commands/motor.h"

namespace trazalia {

std::string ComprobarInvariantes(const Motor& m) {
    if (!EsEstadoValido(Numero(m.Estado))) return "Estado outside the table";
    if (EsEstadoDePaso(m.Estado)) return "Estado left in a passing state";
    if (m.Encadenado != 0 && m.Encadenado != -1) return "Encadenado is neither 0 nor -1";
    for (const FiguraPtr& f : m.Seleccion)
        if (f->FiguraColor != ColorSeleccion) return "a selected shape is not blue";
    if (m.consola.Caracteres() > Consola::Limite + 200) return "log beyond its bound";
    return {};
}

} // namespace trazalia
