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
        Crear(m, {static_cast<double>(e.ValorX), static_cast<double>(e.ValorY)});
        return true;
    }

    void Press(Motor& m, double px, double py) override { Crear(m, {m.MundoX(px), m.MundoY(py)}); }

private:
    static void Crear(Motor& m, PuntoDado dado) {
        const auto p = A16(dado.x, dado.y);
        if (!p) return m.EscribirConsola(texto::FueraDeRango);
        m.AnadirFigura(Nueva("p", *p));
        m.EcoConsola(EcoPunto(dado.x, dado.y));
        m.Paso(E::PuntoEspera, texto::PromptPunto);
        m.TextoEstado("");
    }
};

} // namespace

std::unique_ptr<Comando> CrearPunto() {
    return std::make_unique<ComandoPunto>();
}

} // namespace trazalia
