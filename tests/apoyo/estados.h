#pragma once
//! The states of the command table by the numbers the driver prints, named for the tests: what
//! the engine's (command, step) is expected to read as through Numero.

#include "commands/estado.h"

#include <cstdint>
#include <ostream>

namespace trazalia {

enum class NumeroEstado : std::int16_t {
    Reposo = 0,
    PuntoEspera = 10,
    LiniaInicio = 20,
    LiniaFinal = 21,
    LiniaGrados = 22,
    CircCentro = 30,
    CircRadio = 31,
    ModEspera = 40,
    ModVentana = 41,
    ModPrimero = 42,
    ModSegundo = 43,
    ElimEspera = 50,
    ElimVentana = 51,
    TrasEspera = 70,
    TrasVentana = 71,
    TrasPrimero = 72,
    TrasSegundo = 73,
    EscEspera = 80,
    EscVentana = 81,
    EscValores = 82,
    SimEspera = 90,
    SimVentana = 91,
    SimCentro = 92,
    RotEspera = 100,
    RotVentana = 101,
    RotCentro = 102,
    RotGrados = 103,
};

[[nodiscard]] constexpr std::int16_t Numero(NumeroEstado n) {
    return static_cast<std::int16_t>(n);
}

[[nodiscard]] inline bool operator==(const EstadoComando& e, NumeroEstado n) {
    return Numero(e) == Numero(n);
}

//! The engine's state that reads as n; rest when no command's step does.
[[nodiscard]] EstadoComando EstadoDe(NumeroEstado n);

inline void PrintTo(const EstadoComando& e, std::ostream* os) {
    *os << "state " << Numero(e);
}
inline void PrintTo(NumeroEstado n, std::ostream* os) {
    *os << "state " << Numero(n);
}

} // namespace trazalia
