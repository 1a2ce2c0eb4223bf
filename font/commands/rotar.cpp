// The rotation command: the selection turns about a centre by whole degrees.

#include "transforms/rotar.h"
#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

// Espera and Abierta are the window steps given to ComandoSeleccion; Centro waits for the centre
// and Grados for the angle.
enum PasoRotar : std::uint8_t { Espera, Abierta, Centro, Grados, Fin };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura},
    {.digito = 1},
    {.digito = 2, .prompt = texto::PromptRotacion, .formas = "x,y"},
    {.digito = 3, .prompt = texto::PromptGradosRotacion, .formas = "grados"},
    {.digito = 4, .dePaso = true},
};
static_assert(std::size(Pasos) == Fin + 1, "one row for every step");

class ComandoRotar final : public ComandoSeleccion {
public:
    ComandoRotar() : ComandoSeleccion(Espera, Abierta) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        switch (m.Estado.paso) {
        case Centro:
            // A relative centre is taken as absolute coordinates, like a typed point.
            if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Cop) return false;
            DarCentro(m, e.ValorX, e.ValorY);
            return true;
        case Grados: {
            if (t != TipoDeEntrada::Num) return false;
            const int grados = *e.Num;
            // A refused rotation keeps the command in Grados, so another angle can be typed. The
            // echo reduces the angle with %, which keeps the sign: 370 echoes 10 and -450 echoes
            // -90.
            if (MapearSeleccion(m, Rotacion(centro_.x, centro_.y, grados)))
                FinTransformacion(m, " -> " + TextoEntero(grados % 360) + " grados");
            return true;
        }
        default:
            return false;
        }
    }

protected:
    // Once the window has selected shapes, the command goes straight on to asking for the centre.
    void Seleccionadas(Motor& m) override { m.Paso(Centro); }

    void PulsarTrasSeleccion(Motor& m, double x, double y) override {
        // Pulsar has already turned the press into world coordinates; presses at any other step
        // are ignored.
        if (m.Estado.paso == Centro) DarCentro(m, x, y);
    }

private:
    // Shared by the typed centre and the pressed one, so both echo the same way and lead to
    // Grados.
    void DarCentro(Motor& m, double x, double y) {
        centro_ = {x, y};
        m.EcoConsola(" -> Rotacion en(" + TextoPar(x, y) + ")");
        m.Paso(Grados);
    }

    // Set by DarCentro and read only at the Grados step, which DarCentro is the only way to reach.
    PuntoMundo centro_{0, 0};
};

} // namespace

constinit const std::span<const PasoComando> PasosRotar = Pasos;

std::unique_ptr<Comando> CrearRotar() {
    return std::make_unique<ComandoRotar>();
}

} // namespace trazalia
