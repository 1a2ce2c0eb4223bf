/*
 * Splits at each CR LF and keeps the piece after the last break even when empty: "\r\nab" gives ""
 * and "ab".
 */
#include "apoyo/log.h"

namespace trazalia {

std::vector<std::string> LineasLog(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find("\r\n", inicio);
        lineas.push_back(texto.substr(inicio, fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 2;
    }
    return lineas;
}

} // namespace trazalia
