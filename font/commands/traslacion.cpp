// The translation command (states 70 to 73): the selection moves by a typed vector, to a typed
// point, or by two points.

#include "transforms/traslacion.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "commands/ventana.h"
#include "shapes/numeros.h"

namespace trazalia {

namespace {

using E = EstadoComando;

class ComandoTraslacion final : public ComandoSeleccion {
public:
    ComandoTraslacion() : ComandoSeleccion(E::TrasEspera, E::TrasVentana) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        const auto t = e.TipoEntrada;
        switch (m.Estado) {
        case E::TrasPrimero: {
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
        case E::TrasSegundo:
            if (t != TipoDeEntrada::Coo) return false;
            TrasladarHasta(m, desde_, e.ValorX, e.ValorY);
            return true;
        default:
            return false;
        }
    }

protected:
    void Seleccionadas(Motor& m) override { m.Paso(E::TrasPrimero, texto::PromptDesplazamiento); }

    void Pulsar(Motor& m, double x, double y) override {
        switch (m.Estado) {
        case E::TrasPrimero:
            desde_ = {x, y};
            m.EcoConsola(" -> Pi(" + TextoPar(x, y) + ")");
            m.Paso(E::TrasSegundo, texto::PromptPuntoFinal);
            break;
        case E::TrasSegundo:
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

std::unique_ptr<Comando> CrearTraslacion() {
    return std::make_unique<ComandoTraslacion>();
}

} // namespace trazalia
