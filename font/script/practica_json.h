#pragma once
//! The practice's two members of the snapshot: the practice running, and the results of the
//! last one ended.

#include <string>

namespace trazalia {
class Motor;
} // namespace trazalia

namespace trazalia::guion {

//! `"practica": ...`: the state of the practice running, null when none runs.
void AnadirPractica(std::string& salida, const Motor& m);

//! `"ultima_practica": ...`: the results of the last practice once it has ended, until the next
//! one starts or Nuevo drops them; null otherwise, and while a practice runs (its expected
//! pixels and values would give its answers away).
void AnadirUltimaPractica(std::string& salida, const Motor& m);

} // namespace trazalia::guion
