// The symmetry command: the selection is mirrored about a point or an axis.

#include "transforms/simetria.h"
#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

#include <string>

namespace trazalia {

namespace {

enum PasoSimetria : std::uint8_t { Espera, Abierta, Centro, Fin };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura},
    {.digito = 1},
    {.digito = 2, .prompt = texto::PromptSimetria, .formas = "x,y   X   Y   XY"},
    {.digito = 3, .dePaso = true},
};
static_assert(std::size(Pasos) == Fin + 1, "one row for every step");

//! Mirrors the selection and ends the command; a refusal keeps it waiting.
void Reflejar(Motor& m, const MapaPunto& mapa, const std::string& eco) {
    if (MapearSeleccion(m, mapa)) FinTransformacion(m, eco);
}

class ComandoSimetria final : public ComandoSeleccion {
public:
    ComandoSimetria() : ComandoSeleccion(Espera, Abierta) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        if (m.Estado.paso != Centro) return false;
        switch (e.TipoEntrada) {
        case TipoDeEntrada::Coo:
            Reflejar(m, SimetriaCentral(e.ValorX, e.ValorY),
                     " -> Simetria en (" + TextoPar(e.ValorX, e.ValorY) + ")");
            return true;
        case TipoDeEntrada::Eje: {
            const bool enX = e.TextoEje == "X", enY = e.TextoEje == "Y";
            // "YX" is the same half turn as "XY" and is named so.
            const char* nombre = enX ? "X" : enY ? "Y" : "XY";
            Reflejar(m, SimetriaEje(enX, enY), std::string(" -> Simetria en (") + nombre + ")");
            return true;
        }
        default:
            return false;
        }
    }

protected:
    void Seleccionadas(Motor& m) override { m.Paso(Centro); }

    void PulsarTrasSeleccion(Motor& m, double x, double y) override {
        if (m.Estado.paso != Centro) return;
        Reflejar(m, SimetriaCentral(x, y), " -> Simetria en(" + TextoPar(x, y) + ")");
    }
};

} // namespace

constinit const std::span<const PasoComando> PasosSimetria = Pasos;

std::unique_ptr<Comando> CrearSimetria() {
    return std::make_unique<ComandoSimetria>();
}

} // namespace trazalia
