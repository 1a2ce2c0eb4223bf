#include "commands/seleccion.h"

#include "commands/modificar.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/escalar.h"
#include "transforms/rotar.h"
#include "transforms/simetria.h"
#include "transforms/traslacion.h"

#include <optional>
#include <string>
#include <utility>

namespace trazalia {

using E = EstadoComando;

namespace {

//! Xi, Yi become the left and bottom edges, Xf, Yf the right and top ones, and stay so.
void OrdenarEsquinas(Motor& m) {
    if (m.Xi > m.Xf) std::swap(m.Xi, m.Xf);
    if (m.Yi > m.Yf) std::swap(m.Yi, m.Yf);
}

bool Dentro(const Motor& m, const Figura& f) { return DentroDeVentana(f, m.Xi, m.Yi, m.Xf, m.Yf); }

//! Where a selecting window leads: on with shapes, back to waiting without, and the step
//! procedure that prints the prompt of either.
struct Salida {
    E conFiguras;
    E sinFiguras;
    void (*paso)(Motor&);
};

std::optional<Salida> SalidaDe(E abierto) {
    switch (abierto) {
    case E::ModVentana: return Salida{E::ModPrimero, E::ModEspera, PasoModificar};
    case E::TrasVentana: return Salida{E::TrasPrimero, E::TrasEspera, PasoTraslacion};
    case E::EscVentana: return Salida{E::EscValores, E::EscEspera, PasoEscalar};
    case E::SimVentana: return Salida{E::SimCentro, E::SimEspera, PasoSimetria};
    case E::RotVentana: return Salida{E::RotCentro, E::RotEspera, PasoRotar};
    default: return std::nullopt;
    }
}

} // namespace

void PasoEliminar(Motor& m) {
    if (m.Estado == E::ElimEspera) m.EscribirConsola(texto::PromptFigura);
    m.EnfocarConsola();
}

void InicioVentana(Motor& m, double px, double py) {
    E abierto;
    switch (m.Estado) {
    case E::ModEspera: abierto = E::ModVentana; break;
    case E::ElimEspera: abierto = E::ElimVentana; break;
    case E::TrasEspera: abierto = E::TrasVentana; break;
    case E::EscEspera: abierto = E::EscVentana; break;
    case E::SimEspera: abierto = E::SimVentana; break;
    case E::RotEspera: abierto = E::RotVentana; break;
    default: return;
    }
    m.Xi = m.MundoX(px);
    m.Yi = m.MundoY(py);
    m.Estado = abierto;
}

void FinVentanaSeleccion(Motor& m, double px, double py) {
    if (!SalidaDe(m.Estado)) return;
    m.Xf = m.MundoX(px);
    m.Yf = m.MundoY(py);
    SeleccionarEnVentana(m);
}

void FinVentanaEliminar(Motor& m, double px, double py) {
    if (m.Estado != E::ElimVentana) return;
    m.Xf = m.MundoX(px);
    m.Yf = m.MundoY(py);
    EliminarEnVentana(m);
    m.Redibujar();
    m.Estado = E::Reposo;
    m.TextoEstado("");
}

void SeleccionarEnVentana(Motor& m) {
    const auto salida = SalidaDe(m.Estado);
    if (!salida) return;
    OrdenarEsquinas(m);
    // Modify works on one shape: the first one found.
    const bool soloLaPrimera = m.Estado == E::ModVentana;
    // What the selection already holds stays; a shape found again is appended again.
    for (const FiguraPtr& f : m.ListaFiguras) {
        if (!Dentro(m, *f)) continue;
        f->FiguraColor = ColorSeleccion;
        m.cambios.Anadir(*f, m.oY);
        m.Seleccion.Add(f);
        if (soloLaPrimera) break;
    }
    if (m.Seleccion.Count() > 0) {
        m.EscribirConsola(texto::Seleccionadas);
        m.Estado = salida->conFiguras;
        salida->paso(m);
        m.RedibujarCambios();
    } else {
        m.EscribirConsola(texto::NingunaSeleccion);
        m.Estado = salida->sinFiguras;
        salida->paso(m);
    }
}

void EliminarEnVentana(Motor& m) {
    OrdenarEsquinas(m);
    // One pass that keeps the outside shapes in order: the same as removing each inside shape
    // and looking again at the one that takes its place, without the quadratic shifting.
    figuras quedan;
    quedan.Reservar(static_cast<std::size_t>(m.ListaFiguras.Count()));
    std::int32_t n = 0;
    for (const FiguraPtr& f : m.ListaFiguras) {
        if (Dentro(m, *f))
            ++n;
        else
            quedan.Add(f);
    }
    if (n > 0) m.ListaFiguras = std::move(quedan);
    m.EscribirConsola("(" + TextoEntero(n) + std::string(texto::Eliminadas));
}

bool DentroDeVentana(const Figura& f, double xi, double yi, double xf, double yf) {
    // Fields widen to int before the sums, so a circle near the 16-bit limits is judged exactly.
    const int x1 = f.FiguraPosXi, y1 = f.FiguraPosYi;
    switch (f.Tipo()) {
    case TipoFigura::Punto: return x1 > xi && x1 < xf && y1 > yi && y1 < yf;
    case TipoFigura::Linia: {
        // The start is held only against the left and bottom edges, the end only against the
        // right and top ones.
        const int x2 = f.FiguraPosXf, y2 = f.FiguraPosYf;
        return x1 > xi && x2 < xf && y1 > yi && y2 < yf;
    }
    case TipoFigura::Circulo: {
        const int r = f.FiguraRadio;
        return x1 - r > xi && x1 + r < xf && y1 - r > yi && y1 + r < yf;
    }
    case TipoFigura::Otro: break;
    }
    return false;
}

} // namespace trazalia
