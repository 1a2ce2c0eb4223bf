/*
 * Returns the running command's accepted input forms, or an empty view when no command runs.
 */
#include "commands/formas.h"

#include "commands/motor.h"

namespace trazalia {

std::string_view FormasAceptadas(const Motor& m) {
    const Comando* comando = m.ComandoEnCurso();
    return comando ? comando->Formas(m) : std::string_view();
}

} // namespace trazalia
