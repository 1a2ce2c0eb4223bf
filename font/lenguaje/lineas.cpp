#include "lenguaje/lineas.h"

#include "shapes/intento.h"

#include <optional>
#include <streambuf>

namespace trazalia::guion {

namespace {

bool EsBlanco(int c) {
    return c == ' ' || c == '\t';
}

bool SoloBlancos(const std::string& texto) {
    return texto.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

bool LeerLinea(std::istream& entrada, std::string& linea) {
    using Rasgos = std::streambuf::traits_type;
    linea.clear();
    std::streambuf* buffer = entrada.rdbuf();
    if (!buffer) {
        entrada.setstate(std::ios::badbit);
        return false;
    }
    const auto fin = [](int c) { return Rasgos::eq_int_type(c, Rasgos::eof()); };
    bool leido = false;
    // Past the kept bytes: whether every byte kept so far is a blank or a tab.
    std::optional<bool> blanca;
    const bool sinFallo = Intentar([&] {
        for (;;) {
            const int c = buffer->sbumpc();
            if (fin(c)) {
                entrada.setstate(leido ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
                return;
            }
            leido = true;
            if (c == '\n') return;
            if (linea.size() < RetenidoSaltable || (linea[0] != '#' && !EsBlanco(linea[0]))) {
                linea.push_back(static_cast<char>(c));
                continue;
            }
            if (!blanca) blanca = SoloBlancos(linea);
            // A comment stays a comment; a line that is not all blanks is a bad line already.
            if (linea[0] == '#' || !*blanca || EsBlanco(c)) continue;
            blanca = false;
            if (c == '\r') {
                const int siguiente = buffer->sgetc();
                // The CR of a CR LF, or one that ends the input: the line is blank still.
                if (fin(siguiente) || siguiente == '\n') {
                    blanca = true;
                    continue;
                }
                // A CR inside the line is kept with the byte after it, so the line that is kept
                // does not end in it.
                linea.push_back('\r');
                linea.push_back(static_cast<char>(buffer->sbumpc()));
                continue;
            }
            linea.push_back(static_cast<char>(c));
        }
    });
    if (!sinFallo) {
        entrada.setstate(std::ios::badbit);
        return false;
    }
    return leido;
}

} // namespace trazalia::guion
