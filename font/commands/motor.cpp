#include "commands/motor.h"

#include "canvas/vista.h"
#include "commands/creacion.h"
#include "commands/modificar.h"
#include "commands/seleccion.h"
#include "commands/textos.h"
#include "files/documento.h"
#include "transforms/escalar.h"
#include "transforms/rotar.h"
#include "transforms/simetria.h"
#include "transforms/traslacion.h"

namespace trazalia {

using E = EstadoComando;

Motor::Motor(Puerto& p) : puerto(p) {}

void Motor::Iniciar(EstadoComando primero, std::string_view estadoTexto) {
    // A menu pick does not cancel, but the shape the old command left half made goes.
    QuitarFiguraSinTerminar();
    Estado = primero;
    Paso();
    TextoEstado(estadoTexto);
}

void Motor::Paso() {
    switch (Numero(Estado) / 10) {
    case 1: PasoPunto(*this); break;
    case 2: PasoLinia(*this); break;
    case 3: PasoCircunferencia(*this); break;
    case 4: PasoModificar(*this); break;
    case 5: PasoEliminar(*this); break;
    case 7: PasoTraslacion(*this); break;
    case 8: PasoEscalar(*this); break;
    case 9: PasoSimetria(*this); break;
    case 10: PasoRotar(*this); break;
    default: EnfocarConsola(); break;
    }
}

void Motor::Menu(ItemMenu item) {
    if (terminado) return;
    switch (item) {
    case ItemMenu::MNnuevo: NuevoDibujo(*this); break;
    case ItemMenu::MNcargar: FlujoCargar(*this); break;
    case ItemMenu::MNguardar: FlujoGuardar(*this); break;
    case ItemMenu::MNcerrar: Cexit(*this); break;
    case ItemMenu::MNPunto: Iniciar(E::PuntoEspera, texto::EstadoPunto); break;
    case ItemMenu::MNLinia: Iniciar(E::LiniaInicio, texto::EstadoLinia); break;
    case ItemMenu::MNCircumferencia: Iniciar(E::CircCentro, texto::EstadoCirculo); break;
    case ItemMenu::MNModificar: Iniciar(E::ModEspera, texto::EstadoModificar); break;
    case ItemMenu::MNEliminar: Iniciar(E::ElimEspera, texto::EstadoEliminar); break;
    case ItemMenu::MNTraslacion: Iniciar(E::TrasEspera, texto::EstadoTrasladar); break;
    case ItemMenu::MNEscalar: Iniciar(E::EscEspera, texto::EstadoEscalar); break;
    case ItemMenu::MNSimetria: Iniciar(E::SimEspera, texto::EstadoSimetria); break;
    case ItemMenu::MNRotar: Iniciar(E::RotEspera, texto::EstadoRotacion); break;
    case ItemMenu::MNAnular: Anular(); break;
    case ItemMenu::MNnetejar: LimpiarTodo(*this); break;
    case ItemMenu::MNayuda2: puerto.MostrarAyuda(); break;
    case ItemMenu::MNAcerca: puerto.MostrarAcerca(); break;
    case ItemMenu::MNAcercar:
    case ItemMenu::MNAlejar:
    case ItemMenu::MNTamanoReal:
    case ItemMenu::MNCuadricula: break;
    }
}

void Motor::Toolbar(int indice) {
    if (terminado) return;
    Anular();
    switch (indice) {
    case 1: Menu(ItemMenu::MNPunto); break;
    case 2: Menu(ItemMenu::MNLinia); break;
    case 3: Menu(ItemMenu::MNCircumferencia); break;
    case 5: Menu(ItemMenu::MNModificar); break;
    case 6: Menu(ItemMenu::MNEliminar); break;
    case 9: Menu(ItemMenu::MNTraslacion); break;
    case 10: Menu(ItemMenu::MNEscalar); break;
    case 11: Menu(ItemMenu::MNSimetria); break;
    case 12: Menu(ItemMenu::MNRotar); break;
    default: break; // separators and "Anular" only cancel
    }
}

void Motor::Enter(std::string_view linea) {
    if (terminado) return;
    const EntradaConsola e = ClasificarEntrada(linea, Estado, oX, oY);
    if (EsError(e.TipoEntrada)) {
        EscribirConsola(MensajeError(e.TipoEntrada));
        return;
    }
    if (e.Num) Num = *e.Num;
    if (e.graAux) graAux = *e.graAux;

    bool tomada = false;
    switch (Estado) {
    case E::PuntoEspera: case E::LiniaInicio: case E::LiniaFinal: case E::LiniaGrados:
    case E::CircCentro: case E::CircRadio:
        tomada = CreacionEntrada(*this, e);
        break;
    case E::ModPrimero: case E::ModSegundo: tomada = ModificarEntrada(*this, e); break;
    case E::TrasPrimero: case E::TrasSegundo: tomada = TraslacionEntrada(*this, e); break;
    case E::EscValores: tomada = EscalarEntrada(*this, e); break;
    case E::SimCentro: tomada = SimetriaEntrada(*this, e); break;
    case E::RotCentro: case E::RotGrados: tomada = RotarEntrada(*this, e); break;
    default: break;
    }
    if (!tomada) ValorIncorrecto();
}

void Motor::Press(double x, double y) {
    if (terminado) return;
    switch (Estado) {
    case E::PuntoEspera: case E::LiniaInicio: case E::LiniaFinal: case E::CircCentro:
    case E::CircRadio:
        CreacionPress(*this, x, y);
        break;
    case E::ModEspera: case E::ElimEspera: case E::TrasEspera: case E::EscEspera:
    case E::SimEspera: case E::RotEspera:
        InicioVentana(*this, x, y);
        break;
    case E::ModPrimero: case E::ModSegundo: ModificarPress(*this, x, y); break;
    case E::TrasPrimero: case E::TrasSegundo: TraslacionPress(*this, x, y); break;
    case E::SimCentro: SimetriaPress(*this, x, y); break;
    case E::RotCentro: RotarPress(*this, x, y); break;
    default: break;
    }
}

void Motor::Release(double x, double y) {
    if (terminado) return;
    switch (Estado) {
    case E::ModVentana: case E::TrasVentana: case E::EscVentana: case E::SimVentana:
    case E::RotVentana:
        FinVentanaSeleccion(*this, x, y);
        break;
    case E::ElimVentana: FinVentanaEliminar(*this, x, y); break;
    default: break;
    }
}

void Motor::Move(double x, double y) {
    if (terminado) return;
    status2 = TextoPosicion(x, y, oX, oY);
}

void Motor::Esc() {
    if (terminado) return;
    Anular();
}

void Motor::Redimensionar(int ancho, int alto) {
    if (terminado) return;
    if (ancho >= 0 && alto >= 0) lienzo.Redimensionar(ancho, alto);
    Redibujar();
}

bool Motor::SolicitudCierre() {
    if (terminado) return true;
    Cexit(*this);
    return terminado || Conf != 1;
}

void Motor::Anular() {
    if (Estado == E::Reposo) return;
    EscribirConsola(texto::Cancelada);
    // A circle waiting for its radius or a line waiting for its end is taken away, unless the
    // drawing lost it already; the finished lines of a chain stay. Asked before the chain ends.
    const bool sinTerminar = FiguraSinTerminar() != nullptr;
    Encadenado = 0;
    VaciarSeleccion();
    if (sinTerminar) ListaFiguras.Remove(ListaFiguras.Count());
    enConstruccion.reset();
    Estado = E::Reposo;
    TextoEstado("");
    Redibujar();
}

void Motor::Redibujar() {
    trazalia::Redibujar(lienzo, ListaFiguras, oX, oY);
    lienzoAlDia = true;
    cambios = {};
}

void Motor::RedibujarCambios() {
    // Past half the canvas the full redraw, which splits the list over threads, is faster.
    if (!lienzoAlDia || cambios.Visibles(lienzo.Alto()) * 2 > lienzo.Alto()) return Redibujar();
    RedibujarFilas(lienzo, ListaFiguras, oX, oY, cambios);
    cambios = {};
}

void Motor::LimpiarLienzo() {
    trazalia::LimpiarLienzo(lienzo, oX, oY);
    lienzoAlDia = false;
}

void Motor::VaciarSeleccion() {
    for (const FiguraPtr& f : Seleccion) f->FiguraColor = ColorBlanco;
    Seleccion.Vaciar();
}

void Motor::Terminar() {
    terminado = true;
    puerto.Terminar();
}

void Motor::ValorIncorrecto() { EscribirConsola(texto::ValorIncorrecto); }

bool Motor::FiguraEnConstruccion() const {
    return enConstruccion && ListaFiguras.Count() > 0 &&
           ListaFiguras.Item(ListaFiguras.Count()) == enConstruccion;
}

FiguraPtr Motor::FiguraSinTerminar() const {
    // Once a chain has begun, the last shape is a finished line and the next one is not made
    // before its end is known.
    const bool sinTerminar =
        Estado == E::CircRadio ||
        ((Estado == E::LiniaFinal || Estado == E::LiniaGrados) && Encadenado == 0);
    return sinTerminar && FiguraEnConstruccion() ? enConstruccion : nullptr;
}

void Motor::QuitarFiguraSinTerminar() {
    const FiguraPtr f = FiguraSinTerminar();
    if (!f) return;
    ListaFiguras.Remove(ListaFiguras.Count());
    enConstruccion.reset();
    // A redraw since the first point may have painted it.
    if (!lienzoAlDia) return;
    cambios.Anadir(*f, oY);
    RedibujarCambios();
}

} // namespace trazalia
