#pragma once
//! The command line: trazalia-script [--canvas WxH] [--png FILE] [--solo-lectura] [SCRIPT]

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trazalia::guion {

struct Opciones {
    int ancho = 800;
    int alto = 600;
    std::optional<std::string> png;   //!< where the canvas goes when the script ends
    std::optional<std::string> guion; //!< the script; standard input when none (or "-")
    //! The files the script's events would write go to a scratch folder removed at the end.
    bool soloLectura = false;
    bool ayuda = false;   //!< --help: print the usage and do nothing else
    bool version = false; //!< --version: print the version and do nothing else
};

//! The options, or the reason the command line is not usable.
struct LecturaOpciones {
    Opciones opciones;
    std::string error; //!< empty when the command line is good
};

[[nodiscard]] LecturaOpciones LeerOpciones(std::span<const std::string_view> argumentos);

//! "WxH" with both sides whole numbers from 1 to Lienzo::LadoMaximo.
[[nodiscard]] std::optional<std::pair<int, int>> LeerTamano(std::string_view texto);

[[nodiscard]] std::string TextoUso();
//! "trazalia-script " and the program's version.
[[nodiscard]] std::string TextoVersion();

} // namespace trazalia::guion
