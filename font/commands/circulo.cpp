// The circle command: a centre, then a radius, circle after circle.

#include "commands/comando.h"
#include "commands/creacion.h"
#include "commands/motor.h"
#include "commands/textos.h"

#include <cmath>

namespace trazalia {

namespace {

using namespace creacion;

// The command's steps, in the order of its table of steps: Creada is the pass-through row that no
// code enters, since a finished circle goes straight back to Centro.
enum PasoCirculo : std::uint8_t { Centro, Radio, Creada };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptCentro, .formas = "x,y"},
    {.digito = 1, .prompt = texto::PromptRadio, .formas = "x,y   radio"},
    {.digito = 2, .dePaso = true},
};
// This fails to compile if the enumeration and the table drift apart, since PasoDe indexes the
// table by the step's value.
static_assert(std::size(Pasos) == Creada + 1, "one row for every step");

class ComandoCirculo final : public Comando {
public:
    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        switch (m.Estado.paso) {
        case Centro:
            if (t != TipoDeEntrada::Coo) return false;
            DarCentro(m, Tecleado(e));
            return true;
        case Radio: {
            // At the radius step a number is the radius itself and a coordinate is a point on the
            // circle; a lost circle still counts as taken input, so the engine reports no error.
            if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Num) return false;
            if (Perdido(m)) return true;
            if (t == TipoDeEntrada::Num) {
                DarRadio(m, *e.Num);
            } else {
                const Figura& c = *empezado_;
                // The radius is the distance from the centre to the typed point, rounded to even:
                // centre (0,0) and point (3,4) give 5.
                const double du = double(e.ValorX) - c.FiguraPosXi;
                const double dv = double(e.ValorY) - c.FiguraPosYi;
                DarRadio(m, RedondearPar(std::sqrt(du * du + dv * dv)));
            }
            return true;
        }
        default:
            return false;
        }
    }

    void Pulsar(Motor& m, double px, double py) override {
        if (m.Estado.paso == Centro) return DarCentro(m, Pulsado(m, px, py));
        if (m.Estado.paso != Radio || Perdido(m)) return;
        const Figura& c = *empezado_;
        const Origen& o = m.OrigenMundo();
        // The press is measured against the centre's canvas pixel, so the radius is counted in
        // canvas pixels.
        const double du = px - static_cast<double>(o.PixelX(c.FiguraPosXi)),
                     dv = py - static_cast<double>(o.PixelY(c.FiguraPosYi));
        DarRadio(m, RedondearPar(std::sqrt(du * du + dv * dv)));
    }

    void Cancelar(Motor&) override { empezado_.reset(); }

    FiguraPtr SinTerminar(const Motor& m) const override {
        // This holds only while the circle waits for its radius and is still the drawing's last
        // shape; after a clear all it is null, and Previa then shows nothing.
        return m.Estado.paso == Radio && m.EsUltima(empezado_) ? empezado_ : nullptr;
    }

    VistaPrevia Previa(const Motor& m, double px, double py) const override {
        if (!SinTerminar(m)) return {};
        return PreviaCirculo(m, empezado_->FiguraPosXi, empezado_->FiguraPosYi, px, py);
    }

private:
    void DarCentro(Motor& m, PuntoDado dado) {
        // With no shape back from Colocar the step stays at Centro and empezado_ keeps its old
        // value.
        FiguraPtr f = Colocar(m, "c", dado, false);
        if (!f) return;
        empezado_ = std::move(f);
        m.Paso(Radio);
    }

    //! Clear all may have taken the circle away while it waited for its radius.
    bool Perdido(Motor& m) {
        if (m.EsUltima(empezado_)) return false;
        m.Paso(Centro);
        return true;
    }

    void DarRadio(Motor& m, double radio) {
        const auto R = trazalia::A16(radio);
        // Out of 16-bit range, the step stays at Radio with the circle unchanged.
        if (!R) return m.Rechazar(texto::FueraDeRango);
        Figura valor = *empezado_;
        valor.FiguraRadio = *R;
        // The radius goes into a copy that is handed to TerminarFigura, which gives the begun
        // shape its final value.
        m.TerminarFigura(empezado_, valor);
        m.EcoConsola(" -> " + TextoEntero(*R));
        m.Paso(Centro);
        m.TextoEstado("");
    }

    //! The circle appended with its centre, waiting for its radius.
    FiguraPtr empezado_;
};

} // namespace

constinit const std::span<const PasoComando> PasosCirculo = Pasos;

std::unique_ptr<Comando> CrearCirculo() {
    return std::make_unique<ComandoCirculo>();
}

} // namespace trazalia
