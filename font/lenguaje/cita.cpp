/*
 * Quotes a text for messages. Printable ASCII and well-formed UTF-8 pass unchanged, while escapes
 * and \x codes stand for everything else. At most `maxima` characters are shown, followed by "..."
 * when the text is cut. Single quotes or guillemets surround the result.
 */
#include "lenguaje/cita.h"

#include <cstdint>

namespace trazalia::guion {

namespace {

//! Length of the well-formed UTF-8 sequence at the start of `t` (not ASCII), 0 when there is
//! none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t LargoUtf8(std::string_view t) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(t[i]); };
    // cont checks the bound first, so a sequence cut short by the end of the text gives 0.
    const auto cont = [&](std::size_t i) { return i < t.size() && (b(i) & 0xC0) == 0x80; };
    const std::uint8_t c = b(0);
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range starts at 0xC2.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0; // overlong
        if (c == 0xED && b(1) > 0x9F) return 0; // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0; // overlong
        if (c == 0xF4 && b(1) > 0x8F) return 0; // beyond U+10FFFF
        return 4;
    }
    return 0;
}

void Hex(std::string& salida, std::uint8_t byte) {
    constexpr char Cifras[] = "0123456789abcdef";
    salida += "\\x";
    // High nibble first: 0xA7 gives "\xa7".
    salida += Cifras[byte >> 4];
    salida += Cifras[byte & 0xF];
}

} // namespace

std::string Citar(std::string_view texto, Comillas comillas, std::size_t maxima) {
    const bool simples = comillas == Comillas::Simples;
    std::string salida = simples ? "'" : "\xC2\xAB";
    std::size_t caracteres = 0;
    std::size_t i = 0;
    // A character is one ASCII byte, one whole UTF-8 sequence or one invalid byte, and each counts
    // once against maxima.
    for (; i < texto.size() && caracteres < maxima; ++caracteres) {
        const auto c = static_cast<std::uint8_t>(texto[i]);
        if (c >= 0x80) {
            const std::size_t largo = LargoUtf8(texto.substr(i));
            // An invalid byte, such as a lone 0xFF, becomes "\xff", and only that byte is skipped,
            // so the scan resumes at the next one.
            if (largo == 0) {
                Hex(salida, c);
                ++i;
            } else {
                salida.append(texto.substr(i, largo));
                i += largo;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '\\':
            salida += "\\\\";
            break;
        case '\'':
            // Inside guillemets a single quote needs no escape.
            salida += simples ? "\\'" : "'";
            break;
        case '\t':
            salida += "\\t";
            break;
        case '\r':
            salida += "\\r";
            break;
        case '\n':
            salida += "\\n";
            break;
        default:
            // Other control bytes and DEL are written in hex; for example, 0x1B becomes "\x1b".
            if (c < 0x20 || c == 0x7F)
                Hex(salida, c);
            else
                salida += static_cast<char>(c);
        }
    }
    // The closing quote comes before "...", which is added only when maxima stopped the loop with
    // bytes still left.
    salida += simples ? "'" : "\xC2\xBB";
    if (i < texto.size()) salida += "...";
    return salida;
}

} // namespace trazalia::guion
