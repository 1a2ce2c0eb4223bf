#include "transforms/escalar.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/aplicar.h"

namespace trazalia {

using E = EstadoComando;

namespace {

//! A line keeps its start and has its end scaled towards it; a circle keeps its centre and has
//! its radius scaled by fx alone; anything else stays.
bool Escalar(Figura& f, double fx, double fy) {
    switch (f.Tipo()) {
    case TipoFigura::Linia: {
        const auto dx = A16(double(f.FiguraPosXf) - f.FiguraPosXi);
        const auto dy = A16(double(f.FiguraPosYf) - f.FiguraPosYi);
        if (!dx || !dy) return false;
        const auto xf = A16(f.FiguraPosXi + fx * *dx);
        const auto yf = A16(f.FiguraPosYi + fy * *dy);
        if (!xf || !yf) return false;
        f.FiguraPosXf = *xf;
        f.FiguraPosYf = *yf;
        return true;
    }
    case TipoFigura::Circulo: {
        const auto radio = A16(fx * f.FiguraRadio);
        if (!radio) return false;
        f.FiguraRadio = *radio;
        return true;
    }
    case TipoFigura::Punto:
    case TipoFigura::Otro: break;
    }
    return true;
}

} // namespace

void PasoEscalar(Motor& m) {
    switch (m.Estado) {
    case E::EscEspera: m.EscribirConsola(texto::PromptFigura); break;
    case E::EscValores: m.EscribirConsola(texto::PromptEscalado); break;
    case E::EscFin:
        m.RedibujarCambios();
        m.Estado = E::Reposo;
        break;
    default: break;
    }
    m.EnfocarConsola();
}

bool EscalarEntrada(Motor& m, const EntradaConsola& e) {
    if (m.Estado != E::EscValores || e.TipoEntrada != TipoDeEntrada::Coo) return false;
    if (e.ValorX < 0 || e.ValorY < 0) return false;
    const double fx = e.ValorX / 100.0, fy = e.ValorY / 100.0;
    if (!AplicarASeleccion(m, [fx, fy](Figura& f) { return Escalar(f, fx, fy); })) return true;
    m.TextoEstado("");
    m.EcoConsola(" -> Escalado(" + TextoPar(e.ValorX, e.ValorY) + ")");
    m.Estado = E::EscFin;
    PasoEscalar(m);
    return true;
}

} // namespace trazalia
