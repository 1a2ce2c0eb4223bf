#pragma once
//! The command line of the window program: trazalia [--help | --version] [FILE]

#include <QString>
#include <QStringList>

#include <optional>

namespace trazalia {

struct Ordenes {
    bool ayuda = false;             //!< --help or -h: the usage, and nothing else
    bool version = false;           //!< --version: the version, and nothing else
    std::optional<QString> archivo; //!< the drawing to open once the window shows
    QString error;                  //!< empty when the command line is good
};

//! Reads the arguments after the program's name. Help and version are seen wherever they stand,
//! also after an error, so that they work before Qt has taken its own options away.
[[nodiscard]] Ordenes LeerOrdenes(const QStringList& argumentos);

//! The arguments without the options that Qt reads for itself (-platform NAME, -style=NAME,
//! -reverse, with one dash or two), each with its value, as Qt takes them away: the command line
//! can then be read before Qt starts, which needs a display.
[[nodiscard]] QStringList SinOpcionesDeQt(const QStringList& argumentos);

[[nodiscard]] QString TextoUsoVentana();
[[nodiscard]] QString TextoVersionVentana();

} // namespace trazalia
