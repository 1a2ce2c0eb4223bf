// The rotation command (states 100 to 103): the selection turns about a centre by whole degrees.

#include "transforms/rotar.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "commands/ventana.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

using E = EstadoComando;

class ComandoRotar final : public ComandoSeleccion {
public:
    ComandoRotar() : ComandoSeleccion(E::RotEspera, E::RotVentana) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        switch (m.Estado) {
        case E::RotCentro:
            // A relative centre is taken as absolute coordinates, like a typed point.
            if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Cop) return false;
            Centro(m, e.ValorX, e.ValorY);
            return true;
        case E::RotGrados: {
            if (t != TipoDeEntrada::Num) return false;
            const int grados = *e.Num;
            if (MapearSeleccion(m, Rotacion(centro_.x, centro_.y, grados)))
                FinTransformacion(m, " -> " + TextoEntero(grados % 360) + " grados");
            return true;
        }
        default:
            return false;
        }
    }

protected:
    void Seleccionadas(Motor& m) override { m.Paso(E::RotCentro, texto::PromptRotacion); }

    void Pulsar(Motor& m, double x, double y) override {
        if (m.Estado == E::RotCentro) Centro(m, x, y);
    }

private:
    void Centro(Motor& m, double x, double y) {
        centro_ = {x, y};
        m.EcoConsola(" -> Rotacion en(" + TextoPar(x, y) + ")");
        m.Paso(E::RotGrados, texto::PromptGradosRotacion);
    }

    PuntoMundo centro_{0, 0};
};

} // namespace

std::unique_ptr<Comando> CrearRotar() {
    return std::make_unique<ComandoRotar>();
}

} // namespace trazalia
