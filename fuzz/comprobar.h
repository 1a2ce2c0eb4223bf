#pragma once
//! A broken invariant stops the fuzzer with the reason.

#include "apoyo/invariantes.h"
#include "commands/motor.h"

#include <cstdio>
#include <cstdlib>

namespace trazalia {

inline void ExigirInvariantes(const Motor& m, const char* tras) {
    const std::string fallo = ComprobarInvariantes(m);
    if (fallo.empty()) return;
    std::fprintf(stderr, "invariant broken after %s: %s (Estado %d)\n", tras, fallo.c_str(),
                 Numero(m.Estado));
    std::abort();
}

} // namespace trazalia
