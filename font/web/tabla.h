#pragma once
//! The item table as the page reads it: one JSON text, so that the page builds its menus and
//! toolbar from the same table the window builds its own from.

#include <string>

namespace trazalia::web {

//! {"menus": [...], "barra": [...]}, as the interface's header describes it.
[[nodiscard]] std::string TablaJson();

} // namespace trazalia::web
