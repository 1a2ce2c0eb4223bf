#pragma once
// The window's Peticiones for a dock benchmarked on its own: stepping and comparing ask nothing
// of the engine.

#include "windows/peticiones.h"

namespace trazalia::banco {

struct SinPeticiones final : Peticiones {
    guion::Entrega Pedir(const guion::Evento&) override { return {}; }
};

} // namespace trazalia::banco
