/*
 * Compares two walks of the same shape. Each walk is reduced to its distinct pixels, sorted by a
 * packed key, and each pixel keeps its largest intensity. The two sorted sets are merged to find
 * the pixels that only one of them holds. Each set is then measured against the exact curve: its
 * size, its largest and mean distance, and a mean weighted by intensity.
 */
#include "canvas/comparacion.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

//! A pixel as one key that orders like (x, y): each coordinate with its sign bit flipped, x in
//! the high half.
struct Entrada {
    std::uint64_t clave;
    double intensidad;
};

std::uint64_t Clave(std::int32_t x, std::int32_t y) {
    // Flipping the sign bit makes the unsigned order follow the signed one: −1 becomes 0x7FFFFFFF
    // and 0 becomes 0x80000000, so −1 still sorts before 0.
    const auto alto = static_cast<std::uint32_t>(x) ^ 0x80000000u;
    const auto bajo = static_cast<std::uint32_t>(y) ^ 0x80000000u;
    return (std::uint64_t{alto} << 32) | bajo;
}

// The inverse of Clave: it flips the same bits back in each half.
PixelMundo Pixel(std::uint64_t clave) {
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(clave >> 32) ^ 0x80000000u),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(clave) ^ 0x80000000u)};
}

//! The distinct pixels of a walk, ordered, each at the largest intensity it was lit with.
std::vector<Entrada> Conjunto(const Recorrido& recorrido) {
    std::vector<Entrada> entradas;
    entradas.reserve(recorrido.pixeles.size());
    for (const PixelAlgoritmo& p : recorrido.pixeles)
        entradas.push_back({Clave(p.x, p.y), p.intensidad});
    std::sort(entradas.begin(), entradas.end(),
              [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
    // After sorting, copies of a pixel are adjacent, so one pass compacts them in place and keeps
    // the larger intensity.
    std::size_t n = 0;
    for (const Entrada& e : entradas) {
        if (n > 0 && entradas[n - 1].clave == e.clave)
            entradas[n - 1].intensidad = std::max(entradas[n - 1].intensidad, e.intensidad);
        else
            entradas[n++] = e;
    }
    entradas.resize(n);
    return entradas;
}

//! The entries of `a` whose pixel `b` does not hold.
std::vector<PixelMundo> Solo(const std::vector<Entrada>& a, const std::vector<Entrada>& b) {
    std::vector<PixelMundo> solo;
    auto j = b.begin();
    // Both sets are sorted ascending, so j only moves forward and the whole comparison is a single
    // linear merge.
    for (const Entrada& e : a) {
        while (j != b.end() && j->clave < e.clave)
            ++j;
        if (j == b.end() || j->clave != e.clave) solo.push_back(Pixel(e.clave));
    }
    return solo;
}

Medidas Medir(const Figura& figura, const std::vector<Entrada>& conjunto, std::size_t solo,
              const FichaAlgoritmo* ficha) {
    Medidas m;
    m.pixeles = conjunto.size();
    m.soloEste = solo;
    if (ficha) m.operaciones = ficha->operaciones;
    double suma = 0.0, sumaPonderada = 0.0, pesos = 0.0;
    for (const Entrada& e : conjunto) {
        const PixelMundo p = Pixel(e.clave);
        const double d = DistanciaACurva(figura, p.x, p.y);
        m.distanciaMaxima = std::max(m.distanciaMaxima, d);
        suma += d;
        sumaPonderada += d * e.intensidad;
        pesos += e.intensidad;
    }
    // An empty set, or one whose intensities sum to 0, leaves the corresponding mean at the value
    // Medidas starts with.
    if (!conjunto.empty()) m.distanciaMedia = suma / static_cast<double>(conjunto.size());
    if (pesos > 0.0) m.distanciaMediaPonderada = sumaPonderada / pesos;
    return m;
}

} // namespace

// For a line, the result is the distance to the segment. The projection fraction t is clamped to
// [0, 1], so a point beyond an end is measured to that end: for the segment (0,0)–(10,0) and the
// point (12,3), t = 1.2 becomes 1, giving hypot(2, 3). A segment of zero length uses t = 0. A
// circle compares the distance from the centre with |R|, and points and unknown kinds give 0.
double DistanciaACurva(const Figura& figura, double x, double y) {
    const double x1 = figura.FiguraPosXi, y1 = figura.FiguraPosYi;
    switch (figura.Tipo()) {
    case TipoFigura::Linia: {
        const double dx = figura.FiguraPosXf - x1, dy = figura.FiguraPosYf - y1;
        const double largo2 = dx * dx + dy * dy;
        // The nearest point of the segment, at the fraction t of its length.
        double t = largo2 > 0.0 ? ((x - x1) * dx + (y - y1) * dy) / largo2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
    }
    case TipoFigura::Circulo:
        return std::abs(std::hypot(x - x1, y - y1) - std::abs(static_cast<double>(figura.FiguraRadio)));
    case TipoFigura::Punto:
    case TipoFigura::Otro:
        break;
    }
    return 0.0;
}

Comparacion Comparar(const Figura& figura, const Recorrido& propio, const Recorrido& otro) {
    const std::vector<Entrada> a = Conjunto(propio), b = Conjunto(otro);
    Comparacion c;
    c.soloPropios = Solo(a, b);
    c.soloOtros = Solo(b, a);
    c.propios = Medir(figura, a, c.soloPropios.size(), propio.ficha);
    c.otros = Medir(figura, b, c.soloOtros.size(), otro.ficha);
    return c;
}

} // namespace trazalia
