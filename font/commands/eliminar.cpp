// The delete command: the shapes inside a window go.

#include "commands/comando.h"
#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

#include <string>
#include <vector>

namespace trazalia {

namespace {

// Espera waits for the press that opens the window, Abierta for the release that closes it.
enum PasoEliminar : std::uint8_t { Espera, Abierta };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura},
    {.digito = 1},
};
// Pasos is indexed by the step value, so each enumerator needs its own row in order.
static_assert(std::size(Pasos) == Abierta + 1, "one row for every step");

class ComandoEliminar final : public Comando {
public:
    // A press outside Espera is ignored, so a second press cannot reopen a window already open.
    void Pulsar(Motor& m, double px, double py) override {
        if (m.Estado.paso != Espera) return;
        ventana_.Abrir(m, px, py);
        m.Paso(Abierta, Anuncio::Callado);
    }

    void Soltar(Motor& m, double px, double py) override {
        if (m.Estado.paso != Abierta) return;
        const Rectangulo r = ventana_.Cerrar(m, px, py);
        std::vector<std::int32_t> dentro;
        // Positions are 1-based in drawing order, the form QuitarFiguras takes.
        std::int32_t posicion = 0;
        for (const FiguraPtr& f : m.ListaFiguras) {
            ++posicion;
            if (DentroDeVentana(*f, r)) dentro.push_back(posicion);
        }
        // Counted before dentro is moved away; an empty window still calls QuitarFiguras, which
        // asks for the full repaint anyway, and echoes "(0".
        const auto n = static_cast<std::int64_t>(dentro.size());
        m.QuitarFiguras(std::move(dentro));
        m.EscribirConsola("(" + TextoEntero(n) + std::string(texto::Eliminadas));
        m.Paso(EnReposo, Anuncio::Callado);
        m.TextoEstado("");
    }

    VistaPrevia Previa(const Motor& m, double px, double py) const override {
        return m.Estado.paso == Abierta ? ventana_.Previa(m, px, py) : VistaPrevia{};
    }

private:
    VentanaSeleccion ventana_;
};

} // namespace

constinit const std::span<const PasoComando> PasosEliminar = Pasos;

std::unique_ptr<Comando> CrearEliminar() {
    return std::make_unique<ComandoEliminar>();
}

} // namespace trazalia
