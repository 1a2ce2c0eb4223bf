#include "commands/modificar.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/aplicar.h"
#include "transforms/traslacion.h"

#include <string>

namespace trazalia {

using E = EstadoComando;

namespace {

//! The shape being modified: the first entry of the selection.
Figura* Modificada(const Motor& m) {
    return m.Seleccion.Count() > 0 ? m.Seleccion.Item(1).get() : nullptr;
}

TipoFigura TipoModificada(const Motor& m) {
    const Figura* f = Modificada(m);
    return f ? f->Tipo() : TipoFigura::Otro;
}

//! The typed texts themselves, as the user wrote them.
std::string Tecleado(const EntradaConsola& e) { return e.TextoX + "," + e.TextoY + ")"; }

void Terminar(Motor& m, const std::string& eco) {
    m.EcoConsola(eco);
    m.TextoEstado("");
    m.Estado = E::ModFin;
    PasoModificar(m);
}

bool PrimerValor(Motor& m, const EntradaConsola& e) {
    if (e.TipoEntrada != TipoDeEntrada::Coo) return false;
    Figura* f = Modificada(m);
    if (!f) return true;
    m.lienzoAlDia = false; // the shape changes now; the canvas shows it when the command ends
    switch (f->Tipo()) {
    case TipoFigura::Punto:
        f->FiguraPosXi = e.ValorX;
        f->FiguraPosYi = e.ValorY;
        Terminar(m, " -> (" + Tecleado(e));
        break;
    case TipoFigura::Linia:
    case TipoFigura::Circulo:
        f->FiguraPosXi = e.ValorX;
        f->FiguraPosYi = e.ValorY;
        m.EcoConsola((f->Tipo() == TipoFigura::Linia ? " -> Pi(" : " -> Centro(") + Tecleado(e));
        m.Estado = E::ModSegundo;
        PasoModificar(m);
        break;
    case TipoFigura::Otro: break;
    }
    return true;
}

bool SegundoValor(Motor& m, const EntradaConsola& e) {
    Figura* f = Modificada(m);
    const TipoFigura tipo = TipoModificada(m);
    switch (e.TipoEntrada) {
    case TipoDeEntrada::Coo:
        // Coordinates mean something only to a line; for other shapes they pass unanswered.
        if (tipo == TipoFigura::Linia) {
            f->FiguraPosXf = e.ValorX;
            f->FiguraPosYf = e.ValorY;
            Terminar(m, " -> Pf(" + Tecleado(e));
        }
        return true;
    case TipoDeEntrada::Num:
        if (tipo == TipoFigura::Circulo) {
            f->FiguraRadio = m.Num;
            Terminar(m, " -> Radio(" + TextoEntero(m.Num) + ")");
        }
        return true;
    default: return false;
    }
}

} // namespace

void PasoModificar(Motor& m) {
    const TipoFigura tipo = TipoModificada(m);
    switch (m.Estado) {
    case E::ModEspera: m.EscribirConsola(texto::PromptFigura); break;
    case E::ModPrimero:
        if (tipo == TipoFigura::Punto) m.EscribirConsola(texto::PromptNuevoPunto);
        if (tipo == TipoFigura::Linia) m.EscribirConsola(texto::PromptNuevoInicial);
        if (tipo == TipoFigura::Circulo) m.EscribirConsola(texto::PromptNuevoCentro);
        break;
    case E::ModSegundo:
        if (tipo == TipoFigura::Linia) m.EscribirConsola(texto::PromptNuevoFinal);
        if (tipo == TipoFigura::Circulo) m.EscribirConsola(texto::PromptNuevoRadio);
        break;
    case E::ModFin:
        m.VaciarSeleccion();
        m.Redibujar();
        m.Estado = E::Reposo;
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void ModificarPress(Motor& m, double px, double py) {
    const double x = m.MundoX(px), y = m.MundoY(py);
    switch (m.Estado) {
    case E::ModPrimero:
        m.Xi = x;
        m.Yi = y;
        m.EcoConsola(" -> Pi(" + TextoPar(x, y) + ")");
        m.Estado = E::ModSegundo;
        PasoModificar(m);
        break;
    case E::ModSegundo:
        // The mouse moves the whole shape, as a translation by two points would, and ends
        // through the translation's last step.
        TrasladarHasta(m, x, y);
        break;
    default: break;
    }
}

bool ModificarEntrada(Motor& m, const EntradaConsola& e) {
    switch (m.Estado) {
    case E::ModPrimero: return PrimerValor(m, e);
    case E::ModSegundo: return SegundoValor(m, e);
    default: return false;
    }
}

} // namespace trazalia
