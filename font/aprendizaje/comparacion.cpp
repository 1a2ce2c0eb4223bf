#include "aprendizaje/comparacion.h"

#include "aprendizaje/algoritmos/propios.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

//! A walk's distinct pixels row by row: row y0 + f holds entradas[desde[f]] up to
//! entradas[desde[f + 1]], ordered by x, each pixel once. Rows, not one sort of every pixel: a
//! curve puts few pixels on each row, so one counting pass over the rows and a few tiny sorts
//! order the largest circle's 185,000 pixels.
struct Filas {
    struct Entrada {
        std::int32_t x;
        std::uint32_t indice; //!< of the pixel in the walk: its intensity
    };
    std::int64_t y0 = 0;
    std::vector<std::uint32_t> desde{0};
    std::vector<Entrada> entradas;

    [[nodiscard]] std::int64_t Cuantas() const {
        return static_cast<std::int64_t>(desde.size()) - 1;
    }
    [[nodiscard]] std::span<const Entrada> Fila(std::int64_t y) const {
        const std::int64_t f = y - y0;
        if (f < 0 || f >= Cuantas()) return {};
        const auto i = static_cast<std::size_t>(f);
        return std::span<const Entrada>(entradas).subspan(desde[i], desde[i + 1] - desde[i]);
    }
};

Filas PorFilas(const Recorrido& recorrido) {
    const std::vector<PixelAlgoritmo>& pixeles = recorrido.pixeles;
    Filas filas;
    if (pixeles.empty()) return filas;
    const auto [menor, mayor] = std::minmax_element(
        pixeles.begin(), pixeles.end(),
        [](const PixelAlgoritmo& a, const PixelAlgoritmo& b) { return a.y < b.y; });
    filas.y0 = menor->y;
    const auto cuantas = static_cast<std::size_t>(std::int64_t{mayor->y} - menor->y + 1);
    std::vector<std::uint32_t> desde(cuantas + 1, 0);
    for (const PixelAlgoritmo& p : pixeles)
        ++desde[static_cast<std::size_t>(p.y - filas.y0) + 1];
    for (std::size_t f = 0; f < cuantas; ++f)
        desde[f + 1] += desde[f];
    // Each pixel to the next free place of its row; desde[f] then holds where row f + 1 starts.
    filas.entradas.resize(pixeles.size());
    for (std::size_t i = 0; i < pixeles.size(); ++i)
        filas.entradas[desde[static_cast<std::size_t>(pixeles[i].y - filas.y0)]++] = {
            pixeles[i].x, static_cast<std::uint32_t>(i)};
    for (std::size_t f = cuantas; f > 0; --f)
        desde[f] = desde[f - 1];
    desde[0] = 0;
    // Each row ordered and its repeated pixels dropped, keeping the brightest; the rows close up.
    std::size_t n = 0;
    for (std::size_t f = 0; f < cuantas; ++f) {
        const auto inicio = filas.entradas.begin() + desde[f];
        const auto fin = filas.entradas.begin() + desde[f + 1];
        const auto antes = [](const Filas::Entrada& a, const Filas::Entrada& b) {
            return a.x < b.x;
        };
        if (fin - inicio > 16) {
            std::sort(inicio, fin, antes);
        } else {
            for (auto e = inicio + (inicio != fin); e < fin; ++e)
                for (auto g = e; g != inicio && antes(*g, *(g - 1)); --g)
                    std::iter_swap(g, g - 1);
        }
        desde[f] = static_cast<std::uint32_t>(n);
        for (auto e = inicio; e != fin; ++e) {
            if (n > desde[f] && filas.entradas[n - 1].x == e->x) {
                std::uint32_t& brillante = filas.entradas[n - 1].indice;
                if (pixeles[e->indice].intensidad > pixeles[brillante].intensidad)
                    brillante = e->indice;
            } else {
                filas.entradas[n++] = *e;
            }
        }
    }
    desde[cuantas] = static_cast<std::uint32_t>(n);
    filas.entradas.resize(n);
    filas.desde = std::move(desde);
    return filas;
}

//! The pixels of `a` that `b` does not hold, top row first, each row from the left.
std::vector<PixelMundo> Solo(const Filas& a, const Filas& b) {
    std::vector<PixelMundo> solo;
    for (std::int64_t y = a.y0 + a.Cuantas() - 1; y >= a.y0; --y) {
        const std::span<const Filas::Entrada> fa = a.Fila(y), fb = b.Fila(y);
        auto j = fb.begin();
        for (const Filas::Entrada& e : fa) {
            while (j != fb.end() && j->x < e.x)
                ++j;
            if (j == fb.end() || j->x != e.x) solo.push_back({e.x, static_cast<std::int32_t>(y)});
        }
    }
    return solo;
}

//! The true curve of a shape, its numbers worked out once for the distances of every pixel.
class Curva {
public:
    explicit Curva(const Figura& figura)
        : tipo_(figura.Tipo()), x1_(figura.FiguraPosXi), y1_(figura.FiguraPosYi),
          dx_(figura.FiguraPosXf - x1_), dy_(figura.FiguraPosYf - y1_),
          largo2_(dx_ * dx_ + dy_ * dy_),
          radio_(std::abs(static_cast<double>(figura.FiguraRadio))) {}

    [[nodiscard]] double Distancia(double x, double y) const {
        const double ex = x - x1_, ey = y - y1_;
        switch (tipo_) {
        case TipoFigura::Linia: {
            // The nearest point of the segment, at the fraction t of its length.
            const double t =
                largo2_ > 0.0 ? std::clamp((ex * dx_ + ey * dy_) / largo2_, 0.0, 1.0) : 0.0;
            const double fx = ex - t * dx_, fy = ey - t * dy_;
            return std::sqrt(fx * fx + fy * fy);
        }
        case TipoFigura::Circulo:
            return std::abs(std::sqrt(ex * ex + ey * ey) - radio_);
        case TipoFigura::Punto:
        case TipoFigura::Otro:
            break;
        }
        return 0.0;
    }

private:
    TipoFigura tipo_;
    double x1_, y1_, dx_, dy_, largo2_, radio_;
};

Medidas Medir(const Curva& curva, const Recorrido& recorrido, const Filas& filas,
              std::size_t solo) {
    Medidas m;
    m.pixeles = filas.entradas.size();
    m.soloEste = solo;
    if (recorrido.ficha) m.operaciones = recorrido.ficha->operaciones;
    double suma = 0.0, sumaPonderada = 0.0, pesos = 0.0;
    for (std::int64_t f = 0; f < filas.Cuantas(); ++f) {
        const auto y = static_cast<double>(filas.y0 + f);
        for (const Filas::Entrada& e : filas.Fila(filas.y0 + f)) {
            const double d = curva.Distancia(e.x, y);
            const double intensidad = recorrido.pixeles[e.indice].intensidad;
            m.distanciaMaxima = std::max(m.distanciaMaxima, d);
            suma += d;
            sumaPonderada += d * intensidad;
            pesos += intensidad;
        }
    }
    if (m.pixeles > 0) m.distanciaMedia = suma / static_cast<double>(m.pixeles);
    if (pesos > 0.0) m.distanciaMediaPonderada = sumaPonderada / pesos;
    return m;
}

} // namespace

Comparacion Comparar(const Figura& figura, const Recorrido& propio, const Recorrido& otro) {
    const Filas a = PorFilas(propio), b = PorFilas(otro);
    Comparacion c;
    c.soloPropios = Solo(a, b);
    c.soloOtros = Solo(b, a);
    const Curva curva(figura);
    c.propios = Medir(curva, propio, a, c.soloPropios.size());
    c.otros = Medir(curva, otro, b, c.soloOtros.size());
    return c;
}

DatosComparacion CompararCon(const Figura& figura, const FichaAlgoritmo& ficha,
                             std::optional<Recorrido> propio) {
    DatosComparacion d;
    d.figura = figura;
    d.ficha = &ficha;
    d.propio = propio ? std::move(*propio) : RecorridoPropio(figura);
    d.otro = Recorrer(ficha, figura);
    d.comparacion = Comparar(figura, d.propio, d.otro);
    return d;
}

} // namespace trazalia
