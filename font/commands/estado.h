#pragma once
//! The command states: ten times the command number plus the step.

#include <cstdint>

namespace trazalia {

enum class EstadoComando : std::int16_t {
    Reposo = 0,
    // point
    PuntoEspera = 10,
    PuntoCreado = 11, // passes at once
    // line
    LiniaInicio = 20,
    LiniaFinal = 21,
    LiniaGrados = 22,
    LiniaCreada = 23, // passes at once
    // circle
    CircCentro = 30,
    CircRadio = 31,
    CircCreada = 32, // passes at once
    // modify
    ModEspera = 40,
    ModVentana = 41,
    ModPrimero = 42,
    ModSegundo = 43,
    ModFin = 44, // passes at once
    // delete
    ElimEspera = 50,
    ElimVentana = 51,
    // translation
    TrasEspera = 70,
    TrasVentana = 71,
    TrasPrimero = 72,
    TrasSegundo = 73,
    TrasFin = 74, // passes at once
    // scaling
    EscEspera = 80,
    EscVentana = 81,
    EscValores = 82,
    EscFin = 84, // passes at once
    // symmetry
    SimEspera = 90,
    SimVentana = 91,
    SimCentro = 92,
    SimFin = 93, // passes at once
    // rotation
    RotEspera = 100,
    RotVentana = 101,
    RotCentro = 102,
    RotGrados = 103,
    RotFin = 104, // passes at once
};

//! True for exactly the states of the command table.
[[nodiscard]] constexpr bool EsEstadoValido(std::int16_t valor) {
    switch (valor) {
    case 0:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
    case 23:
    case 30:
    case 31:
    case 32:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 50:
    case 51:
    case 70:
    case 71:
    case 72:
    case 73:
    case 74:
    case 80:
    case 81:
    case 82:
    case 84:
    case 90:
    case 91:
    case 92:
    case 93:
    case 100:
    case 101:
    case 102:
    case 103:
    case 104:
        return true;
    default:
        return false;
    }
}

//! States that are entered and left within one event: no input ever meets them.
[[nodiscard]] constexpr bool EsEstadoDePaso(EstadoComando e) {
    switch (e) {
    case EstadoComando::PuntoCreado:
    case EstadoComando::LiniaCreada:
    case EstadoComando::CircCreada:
    case EstadoComando::ModFin:
    case EstadoComando::TrasFin:
    case EstadoComando::EscFin:
    case EstadoComando::SimFin:
    case EstadoComando::RotFin:
        return true;
    default:
        return false;
    }
}

[[nodiscard]] constexpr std::int16_t Numero(EstadoComando e) {
    return static_cast<std::int16_t>(e);
}

} // namespace trazalia
