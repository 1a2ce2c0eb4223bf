// The modify command: one selected shape gets new values, typed, or is moved by two picked
// points.

#include "commands/motor.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

#include <string>
#include <string_view>

namespace trazalia {

namespace {

enum PasoModificar : std::uint8_t { Espera, Abierta, Primero, Segundo, Fin };

//! The prompts of the first and second values depend on the kind of shape selected.
constexpr PasoComando Pasos[] = {
    {.digito = 0, .prompt = texto::PromptFigura}, // Espera
    {.digito = 1},                                // Abierta
    {.digito = 2, .formas = "x,y"},               // Primero
    {.digito = 3, .formas = "x,y"},               // Segundo: "radio" for a circle
    {.digito = 4, .dePaso = true},                // Fin
};
static_assert(std::size(Pasos) == Fin + 1, "one row for every step");

//! The shape being modified: the first entry of the selection.
FiguraPtr Modificada(const Motor& m) {
    return m.Seleccion.Count() > 0 ? m.Seleccion.Item(1) : nullptr;
}

//! The shape's new value starts from its old one, in the white it takes when the command ends
//! and it leaves the selection (Motor::VaciarSeleccion), so that undo and redo give it so.
Figura NuevoValor(const FiguraPtr& f) {
    Figura valor = *f;
    valor.FiguraColor = ColorBlanco;
    return valor;
}

TipoFigura TipoModificada(const Motor& m) {
    const FiguraPtr f = Modificada(m);
    return f ? f->Tipo() : TipoFigura::Otro;
}

//! The typed texts themselves, as the user wrote them.
std::string Tecleado(const EntradaConsola& e) {
    return e.TextoX + "," + e.TextoY + ")";
}

std::string_view PromptPrimero(TipoFigura tipo) {
    switch (tipo) {
    case TipoFigura::Punto:
        return texto::PromptNuevoPunto;
    case TipoFigura::Linia:
        return texto::PromptNuevoInicial;
    case TipoFigura::Circulo:
        return texto::PromptNuevoCentro;
    case TipoFigura::Otro:
        break;
    }
    return {};
}

std::string_view PromptSegundo(TipoFigura tipo) {
    switch (tipo) {
    case TipoFigura::Linia:
        return texto::PromptNuevoFinal;
    case TipoFigura::Circulo:
        return texto::PromptNuevoRadio;
    case TipoFigura::Punto:
    case TipoFigura::Otro:
        break;
    }
    return {};
}

class ComandoModificar final : public ComandoSeleccion {
public:
    ComandoModificar() : ComandoSeleccion(Espera, Abierta, true) {}

    bool Entrada(Motor& m, const EntradaConsola& e) override {
        switch (m.Estado.paso) {
        case Primero:
            return PrimerValor(m, e);
        case Segundo:
            return SegundoValor(m, e);
        default:
            return false;
        }
    }

    std::string_view Prompt(const Motor& m) const override {
        switch (m.Estado.paso) {
        case Primero:
            return PromptPrimero(TipoModificada(m));
        case Segundo:
            return PromptSegundo(TipoModificada(m));
        default:
            return Comando::Prompt(m);
        }
    }

    std::string_view Formas(const Motor& m) const override {
        // The second value of a line is its end; of a circle, its radius.
        if (m.Estado.paso == Segundo && TipoModificada(m) == TipoFigura::Circulo) return "radio";
        return Comando::Formas(m);
    }

protected:
    void Seleccionadas(Motor& m) override {
        // A move by the mouse after a typed first value starts from the window's lower left
        // corner: the first point of a move and the corner are one working point.
        desde_ = {Ventana().xi, Ventana().yi};
        m.Paso(Primero);
    }

    void PulsarTrasSeleccion(Motor& m, double x, double y) override {
        switch (m.Estado.paso) {
        case Primero:
            desde_ = {x, y};
            m.EcoConsola(" -> Pi(" + TextoPar(x, y) + ")");
            m.Paso(Segundo);
            break;
        case Segundo:
            // The mouse moves the whole shape, as a translation by two points would.
            TrasladarHasta(m, desde_, x, y);
            break;
        default:
            break;
        }
    }

private:
    static void Terminar(Motor& m, const std::string& eco) {
        m.EcoConsola(eco);
        m.TextoEstado("");
        m.VaciarSeleccion();
        m.Paso(EnReposo);
    }

    static bool PrimerValor(Motor& m, const EntradaConsola& e) {
        if (e.TipoEntrada != TipoDeEntrada::Coo) return false;
        const FiguraPtr f = Modificada(m);
        if (!f) return true;
        Figura valor = NuevoValor(f);
        valor.FiguraPosXi = e.ValorX;
        valor.FiguraPosYi = e.ValorY;
        switch (f->Tipo()) {
        case TipoFigura::Punto:
            m.EditarFigura(f, valor);
            Terminar(m, " -> (" + Tecleado(e));
            break;
        case TipoFigura::Linia:
        case TipoFigura::Circulo:
            m.EditarFigura(f, valor);
            m.EcoConsola((f->Tipo() == TipoFigura::Linia ? " -> Pi(" : " -> Centro(") +
                         Tecleado(e));
            m.Paso(Segundo);
            break;
        case TipoFigura::Otro:
            break;
        }
        return true;
    }

    static bool SegundoValor(Motor& m, const EntradaConsola& e) {
        const FiguraPtr f = Modificada(m);
        const TipoFigura tipo = TipoModificada(m);
        switch (e.TipoEntrada) {
        case TipoDeEntrada::Coo:
            // Coordinates mean something only to a line; for other shapes they pass unanswered.
            if (tipo == TipoFigura::Linia) {
                Figura valor = NuevoValor(f);
                valor.FiguraPosXf = e.ValorX;
                valor.FiguraPosYf = e.ValorY;
                m.EditarFigura(f, valor);
                Terminar(m, " -> Pf(" + Tecleado(e));
            }
            return true;
        case TipoDeEntrada::Num:
            if (tipo == TipoFigura::Circulo) {
                Figura valor = NuevoValor(f);
                valor.FiguraRadio = *e.Num;
                m.EditarFigura(f, valor);
                Terminar(m, " -> Radio(" + TextoEntero(*e.Num) + ")");
            }
            return true;
        default:
            return false;
        }
    }

    //! The first point of a move by the mouse.
    PuntoMundo desde_{0, 0};
};

} // namespace

constinit const std::span<const PasoComando> PasosModificar = Pasos;

std::unique_ptr<Comando> CrearModificar() {
    return std::make_unique<ComandoModificar>();
}

} // namespace trazalia
