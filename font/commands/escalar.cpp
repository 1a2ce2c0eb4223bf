// The scaling command (states 80 to 82): the selection is scaled by two typed percentages.

#include "transforms/escalar.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "commands/ventana.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

using E = EstadoComando;

class ComandoEscalar final : public ComandoSeleccion {
public:
    ComandoEscalar() : ComandoSeleccion(E::EscEspera, E::EscVentana) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        if (m.Estado != E::EscValores || e.TipoEntrada != TipoDeEntrada::Coo) return false;
        if (e.ValorX < 0 || e.ValorY < 0) return false;
        const double fx = e.ValorX / 100.0, fy = e.ValorY / 100.0;
        if (AplicarASeleccion(m, [fx, fy](Figura& f) { return EscalarFigura(f, fx, fy); }))
            FinTransformacion(m, " -> Escalado(" + TextoPar(e.ValorX, e.ValorY) + ")");
        return true;
    }

protected:
    void Seleccionadas(Motor& m) override { m.Paso(E::EscValores, texto::PromptEscalado); }
};

} // namespace

std::unique_ptr<Comando> CrearEscalar() {
    return std::make_unique<ComandoEscalar>();
}

} // namespace trazalia
