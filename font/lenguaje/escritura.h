#pragma once
//! The inverse of the line parser: an event as the one script line that reads back as it.

#include "lenguaje/guion.h"

#include <string>
#include <string_view>

namespace trazalia::guion {

//! The line, without its LF, that AnalizarLinea reads as `evento`: the plain form wherever it
//! holds the event, the escaped one (`type-escaped`, `dialog-escaped`, `open-escaped`) for a
//! text or path with a line break or a CR at its end, and for a path named "cancel" or empty.
//! Positions are written as the shortest decimal that reads back as the same double. A
//! position that is not finite, a toolbar entry or a size the language does not have are not
//! events of the language: the recorder never hands them in.
[[nodiscard]] std::string EscribirLinea(const Evento& evento);

//! `texto` with backslash, LF and CR escaped (\\, \n, \r), the rest as it is; Desescapar gives
//! it back.
[[nodiscard]] std::string Escapar(std::string_view texto);

} // namespace trazalia::guion
