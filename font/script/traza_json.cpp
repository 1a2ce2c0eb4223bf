#include "script/traza_json.h"

#include "canvas/traza.h"
#include "script/json.h"

namespace trazalia::guion {

std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza) {
    std::string s;
    s.reserve(64 + 40 * traza.pasos.size() + 16 * traza.pixeles.size());
    s.append("{");
    AnadirMiembro(s, "traza", posicion);
    s.append(", ");
    AnadirMiembro(s, "tipo", tipo);
    s.append(", \"pasos\": [");
    const auto decision = [&](std::string_view clave, const PasoTraza& paso) {
        s.append(", \"").append(clave).append("\": ");
        if (paso.decision)
            AnadirEntero(s, *paso.decision);
        else
            s.append("null");
    };
    for (std::size_t i = 0; i < traza.pasos.size(); ++i) {
        const PasoTraza& paso = traza.pasos[i];
        const auto pixeles = traza.PixelesDe(i);
        s.append(i == 0 ? "{" : ", {");
        if (traza.tipo == TipoFigura::Circulo) {
            AnadirMiembro(s, "u", paso.u);
            s.append(", ");
            AnadirMiembro(s, "v", paso.v);
            decision("d", paso);
            s.append(", ");
        } else if (traza.tipo == TipoFigura::Linia) {
            AnadirMiembro(s, "x", pixeles.front().x);
            s.append(", ");
            AnadirMiembro(s, "y", pixeles.front().y);
            decision("e", paso);
            s.append(", ");
        }
        s.append("\"pixeles\": [");
        for (std::size_t k = 0; k < pixeles.size(); ++k) {
            s.append(k == 0 ? "[" : ", [");
            AnadirEntero(s, pixeles[k].x);
            s.append(", ");
            AnadirEntero(s, pixeles[k].y);
            s.append("]");
        }
        s.append("]}");
    }
    s.append("]}");
    return s;
}

} // namespace trazalia::guion
