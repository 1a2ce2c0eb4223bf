/*
 * Brings a fresh engine into each waiting state of its commands, so that a test or a fuzzer can
 * start from any of them. A fixed drawing of a point, a line and a circle is added first. Then the
 * state's menu item and the presses or typed values that reach it are played. LlevarA reports
 * whether the engine really stands in the state asked for.
 */
#include "apoyo/escenarios.h"

#include "apoyo/formas.h"
#include "commands/motor.h"

#include <memory>

namespace trazalia {

namespace {

using E = NumeroEstado;

//! A selection window around one shape of the fixed drawing, in canvas pixels.
void Ventana(Motor& m, TipoFigura tipo) {
    // Offsets are from the world origin with y pointing up, so the canvas y is the origin's Y
    // minus y. A press and then a release at the two corners draw the window.
    const auto arrastrar = [&m](int x1, int y1, int x2, int y2) {
        m.Pulsar(m.OrigenMundo().X() + x1, m.OrigenMundo().Y() - y1);
        m.Soltar(m.OrigenMundo().X() + x2, m.OrigenMundo().Y() - y2);
    };
    switch (tipo) {
    case TipoFigura::Linia:
        // The window (15,15) to (35,35) frames the test line's ends (20,20) and (30,30); the
        // circle's window is centred on (0,-50), and the default one on the point (10,10).
        arrastrar(15, 15, 35, 35);
        break;
    case TipoFigura::Circulo:
        arrastrar(-10, -60, 10, -40);
        break;
    default:
        arrastrar(5, 5, 15, 15);
        break;
    }
}

// The tens digit of the state's number picks the command, so a number in the thirties gives
// MNCircumferencia. Any tens digit not listed gives MNRotar.
ItemMenu MenuDe(E e) {
    switch (Numero(e) / 10) {
    case 1:
        return ItemMenu::MNPunto;
    case 2:
        return ItemMenu::MNLinia;
    case 3:
        return ItemMenu::MNCircumferencia;
    case 4:
        return ItemMenu::MNModificar;
    case 5:
        return ItemMenu::MNEliminar;
    case 7:
        return ItemMenu::MNTraslacion;
    case 8:
        return ItemMenu::MNEscalar;
    case 9:
        return ItemMenu::MNSimetria;
    default:
        return ItemMenu::MNRotar;
    }
}

} // namespace

// Walks every step of every row of the command table and returns the first state whose number
// matches; EnReposo when none does.
EstadoComando EstadoDe(NumeroEstado n) {
    for (const FilaComando& fila : TablaComandos())
        for (std::size_t paso = 0; paso < fila.pasos.size(); ++paso) {
            const EstadoComando e{&fila, static_cast<std::uint8_t>(paso)};
            if (Numero(e) == Numero(n)) return e;
        }
    return EnReposo;
}

void DibujoDePrueba(Motor& m) {
    m.AnadirFigura(NuevaFigura("p", 10, 10, 0, 0, 0));
    m.AnadirFigura(NuevaFigura("l", 20, 20, 30, 30, 0));
    m.AnadirFigura(NuevaFigura("c", 0, -50, 0, 0, 5));
    m.Redibujar();
}

const std::vector<Escenario>& TodosLosEscenarios() {
    // Built on the first call and reused: 25 single states plus two modify states for each of the
    // three shape kinds, 31 in all.
    static const std::vector<Escenario> todos = [] {
        std::vector<Escenario> v;
        for (E e : {E::Reposo,      E::PuntoEspera, E::LiniaInicio, E::LiniaFinal,  E::LiniaGrados,
                    E::CircCentro,  E::CircRadio,   E::ModEspera,   E::ModVentana,  E::ElimEspera,
                    E::ElimVentana, E::TrasEspera,  E::TrasVentana, E::TrasPrimero, E::TrasSegundo,
                    E::EscEspera,   E::EscVentana,  E::EscValores,  E::SimEspera,   E::SimVentana,
                    E::SimCentro,   E::RotEspera,   E::RotVentana,  E::RotCentro,   E::RotGrados})
            v.push_back({e});
        for (TipoFigura t : {TipoFigura::Punto, TipoFigura::Linia, TipoFigura::Circulo}) {
            v.push_back({E::ModPrimero, t});
            v.push_back({E::ModSegundo, t});
        }
        return v;
    }();
    return todos;
}

bool LlevarA(Motor& m, const Escenario& escenario, int ancho, int alto) {
    m.Redimensionar(ancho, alto);
    DibujoDePrueba(m);
    const E e = escenario.estado;
    if (e == E::Reposo) return true;
    m.Menu(MenuDe(e));
    switch (e) {
    case E::LiniaFinal:
    case E::CircRadio:
        m.Teclear("0,0");
        break;
    case E::LiniaGrados:
        m.Teclear("0,0");
        m.Teclear("10");
        break;
    case E::ModVentana:
    case E::ElimVentana:
    case E::TrasVentana:
    case E::EscVentana:
    case E::SimVentana:
    case E::RotVentana:
        // Only a press: the window's first corner is set and the command waits for the other one.
        m.Pulsar(m.OrigenMundo().X() - 60, m.OrigenMundo().Y() - 70);
        break;
    case E::ModPrimero:
        Ventana(m, escenario.seleccion);
        break;
    case E::ModSegundo:
        Ventana(m, escenario.seleccion);
        m.Pulsar(m.OrigenMundo().X(), m.OrigenMundo().Y());
        break;
    case E::TrasPrimero:
    case E::EscValores:
    case E::SimCentro:
    case E::RotCentro:
        Ventana(m, TipoFigura::Linia);
        break;
    case E::TrasSegundo:
        Ventana(m, TipoFigura::Linia);
        m.Pulsar(m.OrigenMundo().X(), m.OrigenMundo().Y());
        break;
    case E::RotGrados:
        Ventana(m, TipoFigura::Linia);
        // After the selection, 0,0 is typed as the centre, which leaves the rotation waiting for
        // its degrees.
        m.Teclear("0,0");
        break;
    default:
        break;
    }
    // False when the steps leave the engine in another state; fuzz_entrada then skips that input.
    return m.Estado == e;
}

} // namespace trazalia
