#include "aprendizaje/porque.h"

#include "canvas/octantes.h"

namespace trazalia {

namespace {

using i64 = std::int64_t;

} // namespace

std::optional<DecisionPaso> DecidirPaso(const Traza& t, std::size_t paso, std::size_t copia) {
    if (paso == 0 || paso >= t.pasos.size()) return std::nullopt;
    const PasoTraza& p = t.pasos[paso];
    if (!p.decision) return std::nullopt;
    DecisionPaso d;
    d.valor = *p.decision;
    switch (t.tipo) {
    case TipoFigura::Linia: {
        // The step moves from the pixel before it: one along the longer axis, and one along the
        // shorter too when e ≥ 0.
        // A flat line's second candidate, the one e < 0 never takes, lies on the side the walk
        // counts as negative.
        const PixelTraza& antes = t.PixelesDe(paso - 1).front();
        const LadosRecta l = t.LadosLinea();
        const i64 sx = l.sx, sy = l.sy;
        if (l.xMayor)
            d.candidatos = {{{antes.x + sx, antes.y}, {antes.x + sx, antes.y + sy}}};
        else
            d.candidatos = {{{antes.x, antes.y + sy}, {antes.x + sx, antes.y + sy}}};
        d.elegido = p.avance == Avance::DosEjes ? 1 : 0;
        const auto& [a, b] = d.candidatos;
        d.puntoMedio = std::array<double, 2>{static_cast<double>(a.x + b.x) / 2 + 0.5,
                                             static_cast<double>(a.y + b.y) / 2 + 0.5};
        return d;
    }
    case TipoFigura::Circulo: {
        const i64 w = t.pasos[paso - 1].v;
        const CopiaOctante& c = CopiasOctante[copia % CopiasOctante.size()];
        const auto en = [&](i64 v) {
            return DecisionPaso::Candidato{t.x1 + c.Dx(p.u, v), t.y1 + c.Dy(p.u, v)};
        };
        d.candidatos = {en(w), en(w - 1)};
        d.elegido = FilaTrasPaso(w, d.valor) == w ? 0 : 1;
        return d;
    }
    case TipoFigura::Punto:
    case TipoFigura::Otro:
        break;
    }
    return std::nullopt;
}

std::string ReglaEmpate(const Traza& t) {
    if (t.tipo == TipoFigura::Circulo) return "regla: con d ≤ 0 se queda en la misma fila";
    return "regla: con e ≥ 0 se avanza en x y en y";
}

} // namespace trazalia
