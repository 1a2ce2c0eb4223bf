#pragma once
//! What the program sets up once, before its first window.

class QApplication;

namespace trazalia {

//! Names the application, gives every window the program icon and puts Qt's own texts
//! (dialog buttons, file dialogs) in Spanish, the language of the whole program.
void PrepararAplicacion(QApplication& aplicacion);

} // namespace trazalia
