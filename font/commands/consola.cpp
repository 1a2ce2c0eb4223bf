#include "commands/consola.h"

#include <algorithm>

namespace trazalia {

namespace {
bool EsContinuacion(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

//! Byte offset of the character with 0-based index n, or the size when there is none.
std::size_t ByteDelCaracter(std::string_view texto, std::size_t n) {
    std::size_t vistos = 0;
    for (std::size_t b = 0; b < texto.size(); ++b) {
        if (EsContinuacion(texto[b])) continue;
        if (vistos++ == n) return b;
    }
    return texto.size();
}
} // namespace

std::size_t ContarCaracteres(std::string_view texto) {
    return static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return !EsContinuacion(c); }));
}

void Consola::Escribir(std::string_view linea) {
    std::string pieza;
    pieza.reserve(linea.size() + 2);
    pieza.append("\r\n").append(linea);
    Anadir(pieza);
}

void Consola::Eco(std::string_view pieza) {
    Anadir(pieza);
}

void Consola::Anadir(std::string_view pieza) {
    texto_.append(pieza);
    caracteres_ += ContarCaracteres(pieza);
    ++version_;
    if (caracteres_ <= Limite) return;
    // Keep the substring that starts at character InicioCorte, at most Limite characters long.
    texto_.erase(0, ByteDelCaracter(texto_, InicioCorte - 1));
    caracteres_ -= InicioCorte - 1;
    if (caracteres_ > Limite) {
        texto_.resize(ByteDelCaracter(texto_, Limite));
        caracteres_ = Limite;
    }
}

} // namespace trazalia
