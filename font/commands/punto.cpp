// The point command (state 10): every press or typed point adds one point.

#include "commands/comando.h"
#include "commands/creacion.h"
#include "commands/motor.h"
#include "commands/textos.h"

namespace trazalia {

namespace {

using E = EstadoComando;
using namespace creacion;

class ComandoPunto final : public Comando {
public:
    void Iniciar(Motor& m) override { m.Paso(E::PuntoEspera, texto::PromptPunto); }

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        if (e.TipoEntrada != TipoDeEntrada::Coo) return false;
        Crear(m, Tecleado(e));
        return true;
    }

    void Press(Motor& m, double px, double py) override { Crear(m, Pulsado(m, px, py)); }

private:
    static void Crear(Motor& m, PuntoDado dado) {
        if (!Colocar(m, "p", dado, true)) return;
        m.Paso(E::PuntoEspera, texto::PromptPunto);
        m.TextoEstado("");
    }
};

} // namespace

std::unique_ptr<Comando> CrearPunto() {
    return std::make_unique<ComandoPunto>();
}

} // namespace trazalia
