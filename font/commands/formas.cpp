#include "commands/formas.h"

#include "commands/motor.h"

namespace trazalia {

std::string_view FormasAceptadas(const Motor& m) {
    using E = EstadoComando;
    switch (m.Estado) {
    case E::PuntoEspera:
    case E::LiniaInicio:
    case E::CircCentro:
    case E::ModPrimero:
    case E::TrasSegundo:
    case E::RotCentro:
        return "x,y";
    case E::LiniaFinal:
        return "x,y   $dx,$dy   longitud";
    case E::LiniaGrados:
        return "grados\xC2\xBA";
    case E::CircRadio:
        return "x,y   radio";
    case E::ModSegundo:
        // The second value of a line is its end; of a circle, its radius.
        if (m.Seleccion.Count() > 0 && m.Seleccion.Item(1)->Tipo() == TipoFigura::Circulo)
            return "radio";
        return "x,y";
    case E::TrasPrimero:
        return "$dx,$dy   x,y";
    case E::EscValores:
        return "x,y (en %)";
    case E::SimCentro:
        return "x,y   X   Y   XY";
    case E::RotGrados:
        return "grados";
    default:
        return "";
    }
}

} // namespace trazalia
