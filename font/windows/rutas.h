#pragma once
//! Where the program finds its shared files and where its file dialogs start, in the build tree
//! (folders "data" and "save" beside the program) and installed (the shared files under
//! share/trazalia, reached from the program's own folder so that a moved prefix still works).

#include <QString>

namespace trazalia::Rutas {

//! The folder of the shared files (the help page) for a program in `carpetaPrograma`: its
//! "data" folder when there is one, otherwise the installed folder relative to it.
[[nodiscard]] QString CarpetaDatos(const QString& carpetaPrograma);
[[nodiscard]] QString CarpetaDatos();

//! The first folder of the file dialogs: the "save" folder beside the program when it exists
//! and can be written to, otherwise `documentos`, or the home folder when that is missing too.
//! Nothing is created: an installed program has no folder of its own to write in.
[[nodiscard]] QString CarpetaGuardados(const QString& carpetaPrograma, const QString& documentos);
[[nodiscard]] QString CarpetaGuardados();

} // namespace trazalia::Rutas
