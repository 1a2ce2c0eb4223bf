// The delete command (states 50 and 51): the shapes inside a window go.

#include "commands/comando.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "commands/ventana.h"
#include "shapes/numeros.h"

#include <string>
#include <vector>

namespace trazalia {

namespace {

using E = EstadoComando;

class ComandoEliminar final : public Comando {
public:
    void Iniciar(Motor& m) override { m.Paso(E::ElimEspera, texto::PromptFigura); }

    void Press(Motor& m, double px, double py) override {
        if (m.Estado != E::ElimEspera) return;
        ventana_.Abrir(m, px, py);
        m.Estado = E::ElimVentana;
    }

    void Release(Motor& m, double px, double py) override {
        if (m.Estado != E::ElimVentana) return;
        const Rectangulo r = ventana_.Cerrar(m, px, py);
        std::vector<std::int32_t> dentro;
        std::int32_t posicion = 0;
        for (const FiguraPtr& f : m.ListaFiguras) {
            ++posicion;
            if (DentroDeVentana(*f, r)) dentro.push_back(posicion);
        }
        const auto n = static_cast<std::int64_t>(dentro.size());
        m.QuitarFiguras(std::move(dentro));
        m.EscribirConsola("(" + TextoEntero(n) + std::string(texto::Eliminadas));
        m.Estado = E::Reposo;
        m.TextoEstado("");
    }

    VistaPrevia Previa(const Motor& m, double px, double py) const override {
        return m.Estado == E::ElimVentana ? ventana_.Previa(m, px, py) : VistaPrevia{};
    }

private:
    VentanaSeleccion ventana_;
};

} // namespace

std::unique_ptr<Comando> CrearEliminar() {
    return std::make_unique<ComandoEliminar>();
}

} // namespace trazalia
