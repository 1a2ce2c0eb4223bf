#pragma once
//! The engine's state: the command in progress and the step it waits in.

#include <cstdint>

namespace trazalia {

struct FilaComando;

//! Which command is in progress, by its row of the table of commands (none at rest), and which of
//! its steps waits for input, by the command's own enumeration of its steps.
struct EstadoComando {
    const FilaComando* fila = nullptr;
    std::uint8_t paso = 0;

    bool operator==(const EstadoComando&) const = default;
};

//! No command in progress.
inline constexpr EstadoComando EnReposo{};

//! The number that the driver and the state table print for a state: ten times the command's
//! number plus the step's digit (10 the point waiting, 103 the rotation's degrees), 0 at rest.
//! The numbering lives here and nowhere else.
[[nodiscard]] std::int16_t Numero(const EstadoComando& e);

} // namespace trazalia
