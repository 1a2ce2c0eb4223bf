// The translation command: the selection moves by a typed vector, to a typed point, or by two
// points.

#include "transforms/traslacion.h"
#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

enum PasoTraslacion : std::uint8_t { Espera, Abierta, Primero, Segundo, Fin };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura},
    {.digito = 1},
    {.digito = 2, .prompt = texto::PromptDesplazamiento, .formas = "$dx,$dy   x,y"},
    {.digito = 3, .prompt = texto::PromptPuntoFinal, .formas = "x,y"},
    {.digito = 4, .dePaso = true},
};
static_assert(std::size(Pasos) == Fin + 1, "one row for every step");

class ComandoTraslacion final : public ComandoSeleccion {
public:
    ComandoTraslacion() : ComandoSeleccion(Espera, Abierta) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        switch (m.Estado.paso) {
        case Primero: {
            if (t != TipoDeEntrada::Cop && t != TipoDeEntrada::Coo) return false;
            double dx = e.ValorX, dy = e.ValorY;
            if (t == TipoDeEntrada::Coo && m.Seleccion.Count() > 0) {
                // The typed point is where the first selected shape's first point is to go.
                const Figura& primera = *m.Seleccion.Item(1);
                dx = double(e.ValorX) - primera.FiguraPosXi;
                dy = double(e.ValorY) - primera.FiguraPosYi;
            }
            // A refused move keeps the command waiting where it is.
            if (MapearSeleccion(m, Desplazamiento(dx, dy)))
                FinTransformacion(m, " -> Traslado(" + TextoPar(dx, dy) + ")");
            return true;
        }
        case Segundo:
            if (t != TipoDeEntrada::Coo) return false;
            TrasladarHasta(m, desde_, e.ValorX, e.ValorY);
            return true;
        default:
            return false;
        }
    }

protected:
    void Seleccionadas(Motor& m) override { m.Paso(Primero); }

    void PulsarTrasSeleccion(Motor& m, double x, double y) override {
        switch (m.Estado.paso) {
        case Primero:
            desde_ = {x, y};
            m.EcoConsola(" -> Pi(" + TextoPar(x, y) + ")");
            m.Paso(Segundo);
            break;
        case Segundo:
            TrasladarHasta(m, desde_, x, y);
            break;
        default:
            break;
        }
    }

private:
    //! The first point of a move by two points.
    PuntoMundo desde_{0, 0};
};

} // namespace

constinit const std::span<const PasoComando> PasosTraslacion = Pasos;

std::unique_ptr<Comando> CrearTraslacion() {
    return std::make_unique<ComandoTraslacion>();
}

} // namespace trazalia
