// The scaling command: the selection is scaled by two typed percentages.

#include "transforms/escalar.h"
#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

// Espera and Abierta are the selection window's steps, handed to ComandoSeleccion; Valores waits
// for the percentages; Fin is the last row.
enum PasoEscalar : std::uint8_t { Espera, Abierta, Valores, Fin };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura},
    {.digito = 1},
    {.digito = 2, .prompt = texto::PromptEscalado, .formas = "x,y (en %)"},
    {.digito = 4, .dePaso = true},
};
static_assert(std::size(Pasos) == Fin + 1, "one row for every step");

class ComandoEscalar final : public ComandoSeleccion {
public:
    ComandoEscalar() : ComandoSeleccion(Espera, Abierta) {}

    // Only absolute coordinate pairs are taken, and only in Valores; false leaves the line
    // unconsumed.
    bool Entrada(Motor& m, const EntradaConsola& e) override {
        if (m.Estado.paso != Valores || e.TipoEntrada != TipoDeEntrada::Coo) return false;
        if (e.ValorX < 0 || e.ValorY < 0) return false;
        // "150,50" gives factors 1.5 and 0.5; zero is accepted, negatives are refused above.
        const double fx = e.ValorX / 100.0, fy = e.ValorY / 100.0;
        if (AplicarASeleccion(m, [fx, fy](Figura& f) { return EscalarFigura(f, fx, fy); }))
            FinTransformacion(m, " -> Escalado(" + TextoPar(e.ValorX, e.ValorY) + ")");
        // Consumed even when AplicarASeleccion fails, in which case nothing is echoed.
        return true;
    }

protected:
    // Once the window has chosen the shapes, the command waits for the percentages.
    void Seleccionadas(Motor& m) override { m.Paso(Valores); }
};

} // namespace

constinit const std::span<const PasoComando> PasosEscalar = Pasos;

std::unique_ptr<Comando> CrearEscalar() {
    return std::make_unique<ComandoEscalar>();
}

} // namespace trazalia
