#include "shapes/numeros.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace trazalia {

double RedondearPar(double valor) {
    if (!std::isfinite(valor)) return valor;
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    if (resto < 0.5) return abajo;
    if (resto > 0.5) return abajo + 1.0;
    // An exact half: take the even neighbour.
    return std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
}

std::optional<std::int16_t> A16(double valor) {
    const double r = RedondearPar(valor);
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> A32(double valor) {
    const double r = RedondearPar(valor);
    if (!(r >= std::numeric_limits<std::int32_t>::min() &&
          r <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string TextoNumero(double valor) {
    if (valor == 0.0) return "0"; // also for -0.0, which must not print a sign
    char buffer[400];
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                            std::chars_format::fixed);
    if (error != std::errc{}) return "0";
    return std::string(buffer, fin);
}

std::string TextoEntero(std::int64_t valor) {
    char buffer[24];
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    (void)error;
    return std::string(buffer, fin);
}

} // namespace trazalia
