/*
 * Parses typed numbers, rounds values half to even into checked 16- and 32-bit integers, and
 * writes numbers as plain decimal text. ValorNumerico checks the whole text against its own
 * grammar first and converts only afterwards, so the conversion never sees a form the grammar
 * refuses. A16 and A32 both round through RedondearPar before their range test. TextoPar and
 * TextoPixel build on TextoNumero and TextoEntero.
 */
#include "shapes/numeros.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace trazalia {

namespace {

//! The digits of an echoed value that are the user's: a double holds 15 decimal digits.
constexpr int DigitosSignificativos = 15;

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

//! A value that from_chars cannot give (beyond the range of a double either way); strtod in the
//! "C" locale knows whether it overflows or underflows. The Qt window sets the user's locale,
//! so the plain strtod must not be used.
double ConvertirDesbordado(const std::string& texto) {
    // Made once, on the first overflowing value, and kept for the life of the program. The body
    // passed in holds only digits, a point and an exponent, so the "C" decimal point is the one
    // that parses it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(texto.c_str(), nullptr, c);
}

} // namespace

std::string_view SinEspacios(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::optional<double> ValorNumerico(std::string_view texto, bool vacioEsCero) {
    const std::string_view s = SinEspacios(texto);
    if (s.empty()) return vacioEsCero ? std::optional<double>(0.0) : std::nullopt;

    std::size_t i = 0;
    bool negativo = false;
    // from_chars takes no plus sign, so the sign is read here and applied at the end: " -1.5e2 "
    // gives the body "1.5e2", then 150, then -150.
    if (s[i] == '+' || s[i] == '-') negativo = s[i++] == '-';
    const std::size_t inicioMantisa = i;
    int digitos = 0;
    bool punto = false;
    for (; i < s.size(); ++i) {
        if (EsDigito(s[i]))
            ++digitos;
        else if (s[i] == '.' && !punto)
            punto = true;
        else
            break;
    }
    // A lone point or sign, such as "." or "-", has no digit and is refused before any exponent is
    // read.
    if (digitos == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        int digitosExponente = 0;
        while (i < s.size() && EsDigito(s[i])) {
            ++i;
            ++digitosExponente;
        }
        // An exponent mark needs digits, so "1e" and "1e+" are not numeric.
        if (digitosExponente == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    const std::string_view cuerpo = s.substr(inicioMantisa);
    double valor = 0.0;
    const auto [fin, error] = std::from_chars(cuerpo.data(), cuerpo.data() + cuerpo.size(), valor,
                                              std::chars_format::general);
    // from_chars leaves valor untouched when the value is out of range; "1e999" then goes to
    // strtod_l, which gives an infinite value.
    if (error == std::errc::result_out_of_range || fin != cuerpo.data() + cuerpo.size())
        valor = ConvertirDesbordado(std::string(cuerpo));
    return negativo ? -valor : valor;
}

double RedondearPar(double valor) {
    // NaN and infinities come back as they are, so A16 and A32 refuse them in their range test.
    if (!std::isfinite(valor)) return valor;
    // For -2.5 the floor is -3 and the rest exactly 0.5; -3 is odd, so the exact-half case gives
    // -2.
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    if (resto < 0.5) return abajo;
    if (resto > 0.5) return abajo + 1.0;
    // An exact half: take the even neighbour.
    return std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
}

std::optional<std::int16_t> A16(double valor) {
    const double r = RedondearPar(valor);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // cast runs only on a value already in range.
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
    // Fixed notation of the largest double takes 309 integer digits, which fits.
    char buffer[400];
    if (!std::isfinite(valor) || std::trunc(valor) == valor) {
        const auto [fin, error] =
            std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
        if (error != std::errc{}) return "0";
        return std::string(buffer, fin);
    }
    int enteras = 0;
    // Counts integer digits: 123.4 passes 1, 10 and 100, so 3. Values below 1 count 0.
    for (double potencia = 1; potencia <= std::fabs(valor); potencia *= 10)
        ++enteras;
    // At least five integer digits are assumed: 123.4 gets 10 decimals, 1234567.8 gets 8, and from
    // 15 integer digits on there are none.
    const int decimales = std::clamp(DigitosSignificativos - std::max(enteras, 5), 0, 10);
    const auto [fin, error] =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, decimales);
    if (error != std::errc{}) return "0";
    std::string texto(buffer, fin);
    // The zeros after the last digit that counts go, and the point with them.
    if (texto.find('.') != std::string::npos) {
        // At 10 decimals, 10.699999999999989 prints as 10.7000000000 and trims to 10.7. The test
        // for a point keeps the zeros of a value printed with 0 decimals.
        texto.erase(texto.find_last_not_of('0') + 1);
        if (texto.back() == '.') texto.pop_back();
    }
    // A tiny negative such as -1e-11 rounds to -0.0000000000 and trims to -0.
    return texto == "-0" ? "0" : texto;
}

std::string TextoEntero(std::int64_t valor) {
    // 24 bytes hold the 20 characters of the lowest int64, so to_chars cannot run out of room
    // here.
    char buffer[24];
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    (void)error;
    return std::string(buffer, fin);
}

std::string TextoPixel(std::int64_t x, std::int64_t y) {
    return "(" + TextoEntero(x) + ", " + TextoEntero(y) + ")";
}

std::string TextoPar(double x, double y) {
    return TextoNumero(x) + "," + TextoNumero(y);
}

} // namespace trazalia
