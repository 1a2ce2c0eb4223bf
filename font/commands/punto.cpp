// The point command: every press or typed point adds one point.

#include "commands/comando.h"
#include "commands/creacion.h"
#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

namespace {

using namespace creacion;

// Crear goes back to Espera after each point it places, so one run of the command takes any number
// of points.
enum PasoPunto : std::uint8_t { Espera, Creado };

constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptPunto, .formas = "x,y"},
    {.digito = 1, .dePaso = true},
};
// The step values index Pasos directly, so a new step added without its row stops the build here.
static_assert(std::size(Pasos) == Creado + 1, "one row for every step");

class ComandoPunto final : public Comando {
public:
    bool Entrada(Motor& m, const EntradaConsola& e) override {
        // Only an absolute coordinate pair is taken; any other input returns false and is left to
        // the caller.
        if (e.TipoEntrada != TipoDeEntrada::Coo) return false;
        Crear(m, Tecleado(e));
        return true;
    }

    void Pulsar(Motor& m, double px, double py) override { Crear(m, Pulsado(m, px, py)); }

private:
    static void Crear(Motor& m, PuntoDado dado) {
        // When Colocar returns false, the step and the status text are left as they were.
        if (!Colocar(m, "p", dado, true)) return;
        m.Paso(Espera);
        m.TextoEstado("");
    }
};

} // namespace

constinit const std::span<const PasoComando> PasosPunto = Pasos;

std::unique_ptr<Comando> CrearPunto() {
    return std::make_unique<ComandoPunto>();
}

} // namespace trazalia
