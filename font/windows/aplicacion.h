#pragma once
//! What the program sets up once, before its first window.

class QApplication;
class QObject;
class QTranslator;

namespace trazalia {

//! Names the application, gives every window the program icon and puts Qt's own texts
//! (dialog buttons, file dialogs) in Spanish, the language of the whole program.
void PrepararAplicacion(QApplication& aplicacion);

//! Qt's own Spanish texts, read from the translations that Qt installs (the dependency script
//! installs them); null when they are missing, and Qt then keeps its English texts.
[[nodiscard]] QTranslator* TraduccionQt(QObject* duenyo);

} // namespace trazalia
