// The line command: a start, then end after end, each line starting where the last one ended.

#include "commands/comando.h"
#include "commands/creacion.h"
#include "commands/motor.h"
#include "commands/textos.h"

#include <cmath>

namespace trazalia {

namespace {

using namespace creacion;

enum PasoLinia : std::uint8_t { Inicio, Final, Grados, Creada };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptLiniaInicio, .formas = "x,y"},
    {.digito = 1, .prompt = texto::PromptLiniaFinal, .formas = "x,y   $dx,$dy   longitud"},
    {.digito = 2, .prompt = texto::PromptGrados, .formas = "grados\xC2\xBA"},
    {.digito = 3, .dePaso = true},
};
static_assert(std::size(Pasos) == Creada + 1, "one row for every step");

constexpr double Pi = 3.14159265;

class ComandoLinia final : public Comando {
public:
    void Iniciar(Motor&) override { encadenado_ = false; }

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        const PuntoDado tecleado = Tecleado(e);
        switch (m.Estado.paso) {
        case Inicio:
            if (t != TipoDeEntrada::Coo) return false;
            DarInicio(m, tecleado);
            return true;
        case Final:
            if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Cop && t != TipoDeEntrada::Num)
                return false;
            if (Perdida(m)) return true;
            if (t == TipoDeEntrada::Coo) {
                FinEnPunto(m, tecleado);
            } else if (t == TipoDeEntrada::Cop) {
                FinRelativo(m, e);
            } else {
                longitud_ = *e.Num;
                m.EcoConsola(" -> " + TextoEntero(longitud_));
                m.Paso(Grados);
            }
            return true;
        case Grados:
            if (t != TipoDeEntrada::Gra) return false;
            if (!Perdida(m)) FinPorAngulo(m, *e.graAux);
            return true;
        default:
            return false;
        }
    }

    void Pulsar(Motor& m, double px, double py) override {
        const PuntoDado dado = Pulsado(m, px, py);
        if (m.Estado.paso == Inicio)
            DarInicio(m, dado);
        else if (m.Estado.paso == Final && !Perdida(m))
            FinEnPunto(m, dado);
    }

    void Cancelar(Motor&) override {
        encadenado_ = false;
        empezada_.reset();
    }

    bool Encadenado() const override { return encadenado_; }

    FiguraPtr SinTerminar(const Motor& m) const override {
        // Once a chain has begun, the last shape is a finished line and the next one is not
        // made before its end is known.
        const bool esperaFin = m.Estado.paso == Final || m.Estado.paso == Grados;
        return esperaFin && !encadenado_ && m.EsUltima(empezada_) ? empezada_ : nullptr;
    }

    VistaPrevia Previa(const Motor& m, double px, double py) const override {
        // Not once clear all took the start of the first line away.
        if (m.Estado.paso != Final || !(encadenado_ || m.EsUltima(empezada_))) return {};
        const Punto16 inicio = InicioDeLaLinia();
        return PreviaLinia(m, inicio.x, inicio.y, px, py);
    }

private:
    void Empezar(Motor& m) {
        encadenado_ = false;
        m.Paso(Inicio);
    }

    void DarInicio(Motor& m, PuntoDado dado) {
        FiguraPtr f = Colocar(m, "l", dado, false);
        if (!f) return;
        empezada_ = std::move(f);
        m.Paso(Final);
    }

    //! While the first line of a run waits for its end, clear all may have taken it away: the
    //! command then starts over from its first point rather than touch a shape that is gone.
    bool Perdida(Motor& m) {
        if (encadenado_ || m.EsUltima(empezada_)) return false;
        Empezar(m);
        return true;
    }

    //! The start of the line that the next end point completes.
    [[nodiscard]] Punto16 InicioDeLaLinia() const {
        if (encadenado_) return finAnterior_;
        return {empezada_->FiguraPosXi, empezada_->FiguraPosYi};
    }

    //! Sets the end of the line (a new chained one when the run has begun) and finishes it.
    void FinLinia(Motor& m, Punto16 inicio, Punto16 fin, const std::string& eco) {
        if (encadenado_) {
            FiguraPtr f = Nueva("l", inicio);
            f->FiguraPosXf = fin.x;
            f->FiguraPosYf = fin.y;
            m.AnadirFigura(std::move(f));
        } else {
            Figura valor = *empezada_;
            valor.FiguraPosXf = fin.x;
            valor.FiguraPosYf = fin.y;
            m.TerminarFigura(empezada_, valor);
        }
        m.EcoConsola(eco);
        finAnterior_ = fin;
        encadenado_ = true;
        m.Paso(Final);
        m.TextoEstado("");
    }

    void FinEnPunto(Motor& m, PuntoDado dado) {
        const auto fin = A16(dado.x, dado.y);
        if (!fin) return m.Rechazar(texto::FueraDeRango);
        FinLinia(m, InicioDeLaLinia(), *fin, EcoPunto(dado.x, dado.y));
    }

    void FinRelativo(Motor& m, const EntradaConsola& e) {
        const Punto16 inicio = InicioDeLaLinia();
        const auto fin = A16(double(inicio.x) + e.ValorX, double(inicio.y) + e.ValorY);
        if (!fin) return m.Rechazar(texto::FueraDeRango);
        FinLinia(m, inicio, *fin, EcoPunto(e.ValorX, e.ValorY));
    }

    void FinPorAngulo(Motor& m, int grados) {
        const double a = grados * Pi / 180;
        const double dx = RedondearPar(longitud_ * std::cos(a));
        const double dy = RedondearPar(longitud_ * std::sin(a));
        const Punto16 inicio = InicioDeLaLinia();
        const auto fin = A16(inicio.x + dx, inicio.y + dy);
        if (!fin) return m.Rechazar(texto::FueraDeRango);
        FinLinia(m, inicio, *fin, " -> " + TextoEntero(grados) + "\xC2\xBA");
    }

    //! The first line of the run, appended with its start alone.
    FiguraPtr empezada_;
    //! True once a line of the run is finished: each end then starts a new line.
    bool encadenado_ = false;
    Punto16 finAnterior_{0, 0};
    //! The length typed for a line given by length and angle.
    std::int16_t longitud_ = 0;
};

} // namespace

constinit const std::span<const PasoComando> PasosLinia = Pasos;

std::unique_ptr<Comando> CrearLinia() {
    return std::make_unique<ComandoLinia>();
}

} // namespace trazalia
