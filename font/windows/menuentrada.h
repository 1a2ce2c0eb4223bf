#pragma once
//! The editing menu of the console input. It offers cut, copy, paste, delete and select all,
//! and no undo: Ctrl+Z and Ctrl+Y are the drawing's, and a second undo of the input's own that
//! brought back an entered line would be sent again with Enter.

class QLineEdit;
class QMenu;

namespace trazalia {

//! The menu for `entrada`, owned by it and deleted once closed; not shown yet.
[[nodiscard]] QMenu* CrearMenuEntrada(QLineEdit& entrada);

} // namespace trazalia
