/*
 * Turns one typed console line into a kind and its values, trying fixed forms in order and
 * stopping at the first whose mark the line contains: any "$" means relative coordinates, any "º"
 * an angle, any comma absolute coordinates, then the axis words, then a plain number. The line is
 * first trimmed and upper-cased, and each "°" becomes "º", so the tests below see one spelling.
 * Coordinates also pass a range check against the origin's half sizes. When nothing matches, the
 * command state decides which error kind the line reports.
 */
#include "commands/entrada.h"

#include "commands/textos.h"
#include "shapes/numeros.h"

#include <cmath>

namespace trazalia {

namespace {

// The one spelling of the degree sign that the angle form looks for.
constexpr std::string_view Grado = "\xC2\xBA"; // "º" in UTF-8
//! The degree sign "°", which most keyboards give, reads as "º".
constexpr std::string_view SignoGrado = "\xC2\xB0";

} // namespace

std::string_view MensajeError(TipoDeEntrada t) {
    switch (t) {
    case TipoDeEntrada::NoFueraRango:
        return texto::FueraDeRango;
    case TipoDeEntrada::NoErrorEntrada:
        return texto::ErrorFormato;
    default:
        return texto::NoReconocido;
    }
}

namespace {

//! The range check of "coo" and "cop": both numbers rounded and within the canvas half sizes.
void ComprobarRango(EntradaConsola& e, Origen origen) {
    // Both dereferences rely on the callers, which only call this after ValorNumerico has accepted
    // both texts.
    const double x = RedondearPar(*ValorNumerico(e.TextoX, true));
    const double y = RedondearPar(*ValorNumerico(e.TextoY, true));
    const double mitadX = origen.X(), mitadY = origen.Y();
    // Written as a negation so that a NaN, for which every comparison is false, also counts as out
    // of range; with half sizes 400 and 300, "500,10" fails.
    if (!(x >= -mitadX && x <= mitadX && y >= -mitadY && y <= mitadY)) {
        e.TipoEntrada = TipoDeEntrada::NoFueraRango;
        return;
    }
    e.ValorX = static_cast<std::int16_t>(x);
    e.ValorY = static_cast<std::int16_t>(y);
}

} // namespace

EntradaConsola ClasificarEntrada(std::string_view linea, EstadoComando estado, Origen origen) {
    std::string s(SinEspacios(linea));
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (std::size_t g = s.find(SignoGrado); g != std::string::npos; g = s.find(SignoGrado, g))
        s.replace(g, SignoGrado.size(), Grado);

    EntradaConsola e;
    // The starting kind, so every early return below reports a format error.
    e.TipoEntrada = TipoDeEntrada::NoErrorEntrada;
    constexpr auto npos = std::string::npos;

    // 1. The dollar form. Positions below are 0-based: p is the first "$", c the first ",".
    if (const std::size_t p = s.find('$'); p != npos) {
        // Any "$" ends the classification here, as Cop or as a format error. For "$5,$-3": p=0,
        // c=2, TextoX="5", q=3, TextoY="-3", and c+1==q makes it Cop.
        const std::size_t c = s.find(',');
        const bool comaTrasDolar = c != npos && c > p + 1;
        e.TextoX = comaTrasDolar ? s.substr(p + 1, c - p - 1) : std::string();
        const std::size_t q = s.find('$', comaTrasDolar ? c : p + 1);
        // With no second "$", TextoY is the whole line, which then fails the numeric test.
        e.TextoY = q != npos ? s.substr(q + 1) : s;
        if (c != npos && q != npos && c + 1 == q && ValorNumerico(e.TextoX, true) &&
            ValorNumerico(e.TextoY, true)) {
            e.TipoEntrada = TipoDeEntrada::Cop;
            ComprobarRango(e, origen);
        }
        return e;
    }

    // 2. The angle form.
    if (const std::size_t g = s.find(Grado); g != npos) {
        // The "º" must close the line: "45º" passes, "45º1" is a format error.
        if (g + Grado.size() != s.size()) return e;
        const auto valor = ValorNumerico(std::string_view(s).substr(0, g), true);
        if (!valor) return e;
        const double grados = RedondearPar(*valor);
        if (!std::isfinite(grados)) {
            e.TipoEntrada = TipoDeEntrada::NoFueraRango;
            return e;
        }
        e.TipoEntrada = TipoDeEntrada::Gra;
        // fmod keeps the sign, so 400º gives 40 and -370º gives -10, inside -359 to 359.
        e.graAux = static_cast<int>(std::fmod(grados, 360.0));
        return e;
    }

    // 3. The coordinate form.
    if (const std::size_t c = s.find(','); c != npos) {
        // Split at the first comma; a second comma stays in TextoY and makes it fail the numeric
        // test.
        e.TextoX = s.substr(0, c);
        e.TextoY = s.substr(c + 1);
        if (ValorNumerico(e.TextoX, true) && ValorNumerico(e.TextoY, true)) {
            e.TipoEntrada = TipoDeEntrada::Coo;
            ComprobarRango(e, origen);
        }
        return e;
    }

    // 4. The axis words.
    if (s == "X" || s == "XY" || s == "YX" || s == "Y") {
        e.TipoEntrada = TipoDeEntrada::Eje;
        e.TextoEje = s;
        return e;
    }

    // 5. A plain number below 32000.
    if (const auto valor = ValorNumerico(s, false); valor && *valor < 32000) {
        if (const auto num = A16(*valor)) {
            e.TipoEntrada = TipoDeEntrada::Num;
            e.Num = *num;
        } else {
            e.TipoEntrada = TipoDeEntrada::NoFueraRango;
        }
        return e;
    }

    // 6. Nothing the console knows.
    e.TipoEntrada =
        estado == EnReposo ? TipoDeEntrada::NoReconocido : TipoDeEntrada::NoErrorEntrada;
    return e;
}

} // namespace trazalia
