#include "lenguaje/json.h"

#include <charconv>
#include <cmath>

namespace trazalia::guion {

namespace {

bool EnRango(unsigned char c, unsigned char desde, unsigned char hasta) {
    return c >= desde && c <= hasta;
}

//! Length of the well-formed UTF-8 sequence that starts at texto[i], or 0 when the byte there
//! starts none (overlong forms, surrogates and code points beyond U+10FFFF are not well-formed).
std::size_t LargoSecuencia(std::string_view texto, std::size_t i) {
    const auto byte = [&](std::size_t k) -> unsigned char {
        return i + k < texto.size() ? static_cast<unsigned char>(texto[i + k]) : 0;
    };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    // The allowed range of the second byte depends on the first; later bytes are 80..BF.
    unsigned char min2 = 0x80, max2 = 0xBF;
    std::size_t largo = 0;
    if (EnRango(b0, 0xC2, 0xDF))
        largo = 2;
    else if (b0 == 0xE0) {
        largo = 3;
        min2 = 0xA0;
    } else if (EnRango(b0, 0xE1, 0xEC) || EnRango(b0, 0xEE, 0xEF))
        largo = 3;
    else if (b0 == 0xED) {
        largo = 3;
        max2 = 0x9F;
    } else if (b0 == 0xF0) {
        largo = 4;
        min2 = 0x90;
    } else if (EnRango(b0, 0xF1, 0xF3))
        largo = 4;
    else if (b0 == 0xF4) {
        largo = 4;
        max2 = 0x8F;
    } else
        return 0;
    if (!EnRango(byte(1), min2, max2)) return 0;
    for (std::size_t k = 2; k < largo; ++k)
        if (!EnRango(byte(k), 0x80, 0xBF)) return 0;
    return largo;
}

} // namespace

void AnadirCadenaJson(std::string& salida, std::string_view texto) {
    static constexpr char Hex[] = "0123456789abcdef";
    salida.push_back('"');
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const std::size_t largo = LargoSecuencia(texto, i);
        if (largo == 0) {
            // A stray byte: its Latin-1 character, U+0080 to U+00FF, in two bytes.
            salida.push_back(static_cast<char>(0xC0 | (c >> 6)));
            salida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            ++i;
            continue;
        }
        if (largo > 1) {
            salida.append(texto.substr(i, largo));
            i += largo;
            continue;
        }
        switch (c) {
        case '"':
            salida.append("\\\"");
            break;
        case '\\':
            salida.append("\\\\");
            break;
        case '\b':
            salida.append("\\b");
            break;
        case '\f':
            salida.append("\\f");
            break;
        case '\n':
            salida.append("\\n");
            break;
        case '\r':
            salida.append("\\r");
            break;
        case '\t':
            salida.append("\\t");
            break;
        default:
            if (c < 0x20) {
                salida.append("\\u00");
                salida.push_back(Hex[c >> 4]);
                salida.push_back(Hex[c & 0xF]);
            } else {
                salida.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    salida.push_back('"');
}

void AnadirEntero(std::string& salida, std::int64_t valor) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    salida.append(buf, r.ptr);
}

void AnadirDecimal(std::string& salida, double valor) {
    if (!std::isfinite(valor)) {
        salida.append("null");
        return;
    }
    if (valor == 0.0) {
        salida.push_back('0');
        return;
    }
    // Without an exponent the longest shortest form of a double, the smallest subnormal, takes
    // "-0." and 323 zeros before its one digit.
    char buf[340];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    salida.append(buf, r.ptr);
}

void AnadirMiembro(std::string& salida, std::string_view clave, std::int64_t valor) {
    salida.append("\"").append(clave).append("\": ");
    AnadirEntero(salida, valor);
}

void AnadirMiembro(std::string& salida, std::string_view clave, std::string_view texto) {
    salida.append("\"").append(clave).append("\": ");
    AnadirCadenaJson(salida, texto);
}

} // namespace trazalia::guion
