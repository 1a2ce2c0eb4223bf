#pragma once
//! The console log: the text of the log box, kept within its bound.

#include <cstddef>
#include <string>
#include <string_view>

namespace trazalia {

class Consola {
public:
    //! When the log grows past Limite characters it keeps its characters from InicioCorte on.
    static constexpr std::size_t Limite = 32000;
    static constexpr std::size_t InicioCorte = 5000; // counted from 1

    //! A new line: CR LF, then the line.
    void Escribir(std::string_view linea);
    //! A piece appended to the current line.
    void Eco(std::string_view pieza);

    //! UTF-8 text with CR LF line breaks.
    [[nodiscard]] const std::string& Texto() const { return texto_; }
    //! Length in characters ("º" is one character).
    [[nodiscard]] std::size_t Caracteres() const { return caracteres_; }
    //! Grows by one on every change; lets a view skip unchanged text.
    [[nodiscard]] std::size_t Version() const { return version_; }

private:
    void Anadir(std::string_view pieza);

    std::string texto_;
    std::size_t caracteres_ = 0;
    std::size_t version_ = 0;
};

//! Characters of a UTF-8 text (bytes that do not continue a sequence).
[[nodiscard]] std::size_t ContarCaracteres(std::string_view texto);

} // namespace trazalia
