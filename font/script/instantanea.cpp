#include "script/instantanea.h"

#include "canvas/traza.h"
#include "commands/motor.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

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

void AnadirEntero(std::string& salida, std::int64_t valor) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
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

void AnadirFiguras(std::string& salida, const figuras& lista) {
    salida.append("\"shapes\": [");
    bool primera = true;
    for (const FiguraPtr& f : lista) {
        if (!primera) salida.append(", ");
        primera = false;
        salida.append("{");
        AnadirMiembro(salida, "tipo", f->FiguraTipo);
        salida.append(", ");
        AnadirMiembro(salida, "xi", f->FiguraPosXi);
        salida.append(", ");
        AnadirMiembro(salida, "yi", f->FiguraPosYi);
        salida.append(", ");
        AnadirMiembro(salida, "xf", f->FiguraPosXf);
        salida.append(", ");
        AnadirMiembro(salida, "yf", f->FiguraPosYf);
        salida.append(", ");
        AnadirMiembro(salida, "radio", f->FiguraRadio);
        salida.append(", ");
        AnadirMiembro(salida, "color", f->FiguraColor);
        salida.append("}");
    }
    salida.append("]");
}

void AnadirSeleccion(std::string& salida, const figuras& dibujo, const figuras& seleccion) {
    salida.append("\"seleccion\": [");
    if (seleccion.Count() > 0) {
        // Positions by lookup: drawings can be large, and so can selections.
        std::unordered_map<const Figura*, std::int32_t> posicion;
        posicion.reserve(static_cast<std::size_t>(dibujo.Count()));
        std::int32_t n = 0;
        for (const FiguraPtr& f : dibujo)
            posicion.try_emplace(f.get(), ++n);
        bool primera = true;
        for (const FiguraPtr& f : seleccion) {
            if (!primera) salida.append(", ");
            primera = false;
            const auto it = posicion.find(f.get());
            AnadirEntero(salida, it == posicion.end() ? 0 : it->second);
        }
    }
    salida.append("]");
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

std::string TrazaJson(int posicion, std::string_view tipo, const Traza& traza) {
    std::string s;
    s.reserve(64 + 40 * traza.pasos.size() + 16 * traza.pixeles.size());
    s.append("{");
    AnadirMiembro(s, "traza", posicion);
    s.append(", ");
    AnadirMiembro(s, "tipo", tipo);
    s.append(", \"pasos\": [");
    const auto decision = [&](std::string_view clave, const PasoTraza& paso) {
        s.append(", \"").append(clave).append("\": ");
        if (paso.decision)
            AnadirEntero(s, *paso.decision);
        else
            s.append("null");
    };
    for (std::size_t i = 0; i < traza.pasos.size(); ++i) {
        const PasoTraza& paso = traza.pasos[i];
        const auto pixeles = traza.PixelesDe(i);
        s.append(i == 0 ? "{" : ", {");
        if (traza.tipo == TipoFigura::Circulo) {
            AnadirMiembro(s, "u", paso.u);
            s.append(", ");
            AnadirMiembro(s, "v", paso.v);
            decision("d", paso);
            s.append(", ");
        } else if (traza.tipo == TipoFigura::Linia) {
            AnadirMiembro(s, "x", pixeles.front().x);
            s.append(", ");
            AnadirMiembro(s, "y", pixeles.front().y);
            decision("e", paso);
            s.append(", ");
        }
        s.append("\"pixeles\": [");
        for (std::size_t k = 0; k < pixeles.size(); ++k) {
            s.append(k == 0 ? "[" : ", [");
            AnadirEntero(s, pixeles[k].x);
            s.append(", ");
            AnadirEntero(s, pixeles[k].y);
            s.append("]");
        }
        s.append("]}");
    }
    s.append("]}");
    return s;
}

std::string Instantanea(const Motor& m, bool terminado) {
    std::string s;
    s.reserve(256 + m.consola.Texto().size() +
              100 * static_cast<std::size_t>(m.ListaFiguras.Count()));
    s.append("{");
    AnadirMiembro(s, "estado", Numero(m.Estado));
    s.append(", ");
    AnadirMiembro(s, "encadenado", m.Encadenado() ? -1 : 0);
    s.append(", ");
    AnadirMiembro(s, "oX", m.oX);
    s.append(", ");
    AnadirMiembro(s, "oY", m.oY);
    s.append(", ");
    AnadirMiembro(s, "width", m.lienzo.Ancho());
    s.append(", ");
    AnadirMiembro(s, "height", m.lienzo.Alto());
    s.append(", ");
    AnadirMiembro(s, "log", m.consola.Texto());
    s.append(", ");
    AnadirMiembro(s, "status1", m.status1);
    s.append(", ");
    AnadirMiembro(s, "status2", m.status2);
    s.append(", ");
    AnadirFiguras(s, m.ListaFiguras);
    s.append(", ");
    AnadirSeleccion(s, m.ListaFiguras, m.Seleccion);
    s.append(", \"ended\": ").append(terminado ? "true" : "false").append("}");
    return s;
}

} // namespace trazalia::guion
