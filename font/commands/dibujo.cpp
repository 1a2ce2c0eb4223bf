// The operations of Motor that change the drawing, and the repaint they call for.

#include "commands/motor.h"

#include "canvas/trazado.h"
#include "commands/textos.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace trazalia {

void Motor::Registrar(CambioDibujo&& cambio) {
    std::optional<ItemMenu> origen = itemDocumento_;
    if (!origen) {
        if (const Activo actual = ComandoActual(); actual.fila) origen = actual.fila->item;
    }
    historial_.Registrar(std::move(cambio), origen);
}

void Motor::FinEvento() {
    const Activo actual = ComandoActual();
    historial_.FinEvento(actual.fila ? std::optional(actual.fila->item) : std::nullopt);
    Repintar();
}

void Motor::Deshacer() {
    const auto oido = Oir(EvMenu{ItemMenu::MNDeshacer});
    RecorrerHistorial(true);
}

void Motor::Rehacer() {
    const auto oido = Oir(EvMenu{ItemMenu::MNRehacer});
    RecorrerHistorial(false);
}

void Motor::RecorrerHistorial(bool atras) {
    Anular();
    // Only the rows of the shapes the step touched, as for the change itself.
    bool todo = false;
    const auto tocada = [&](const Figura* f) {
        if (f)
            cambios_.Anadir(*f, origen_);
        else
            todo = true;
    };
    const auto nombre =
        atras ? historial_.Deshacer(dibujo_, tocada) : historial_.Rehacer(dibujo_, tocada);
    if (nombre) {
        ++revisiones_.dibujo;
        EscribirConsola(std::string(atras ? texto::Deshacer : texto::Rehacer) + ": " +
                        std::string(*nombre));
        Pedir(todo ? Repintado::Todo : Repintado::Filas);
    } else {
        EscribirConsola(atras ? texto::NadaQueDeshacer : texto::NadaQueRehacer);
    }
    // Nothing that the status panel said before still holds.
    TextoEstado("");
}

void Motor::AnadirFigura(FiguraPtr f) {
    CambioDibujo cambio{.clase = CambioDibujo::Clase::Anadir,
                        .posiciones = {dibujo_.Count() + 1},
                        .objetos = {f},
                        .despues = {*f}};
    dibujo_.Add(f);
    ++revisiones_.dibujo;
    Registrar(std::move(cambio));
    // Drawn last over a canvas that shows the drawing, the canvas still shows the drawing.
    DibujarFigura(*f, vista_.lienzo, origen_, ColorMostrado(*f));
    ++revisiones_.lienzo;
}

void Motor::EmpezarFigura(FiguraPtr f) {
    CambioDibujo cambio{.clase = CambioDibujo::Clase::Empezar,
                        .posiciones = {dibujo_.Count() + 1},
                        .objetos = {f},
                        .despues = {*f}};
    dibujo_.Add(std::move(f));
    ++revisiones_.dibujo;
    Registrar(std::move(cambio));
    lienzoAlDia_ = false; // a shape of the drawing that the canvas does not show yet
}

void Motor::TerminarFigura(const FiguraPtr& f, const Figura& valor) {
    Registrar({.clase = CambioDibujo::Clase::Terminar,
               .objetos = {f},
               .antes = {*f},
               .despues = {valor}});
    *f = valor;
    ++revisiones_.dibujo;
    // A redraw since the shape was begun may have shown it half made, and drawing over that
    // does not take it away.
    lienzoAlDia_ = false;
    DibujarFigura(*f, vista_.lienzo, origen_, ColorMostrado(*f));
    ++revisiones_.lienzo;
}

void Motor::CambiarFiguras(std::vector<std::pair<FiguraPtr, Figura>> nuevos) {
    CambioDibujo cambio{.clase = CambioDibujo::Clase::Cambiar};
    for (auto& [figura, valor] : nuevos) {
        cambios_.Anadir(*figura, origen_);
        cambios_.Anadir(valor, origen_);
        cambio.objetos.push_back(figura);
        cambio.antes.push_back(*figura);
        cambio.despues.push_back(valor);
        *figura = std::move(valor);
    }
    ++revisiones_.dibujo;
    Registrar(std::move(cambio));
    Pedir(Repintado::Filas);
}

void Motor::EditarFigura(const FiguraPtr& f, const Figura& valor) {
    Registrar(
        {.clase = CambioDibujo::Clase::Editar, .objetos = {f}, .antes = {*f}, .despues = {valor}});
    *f = valor;
    ++revisiones_.dibujo;
    lienzoAlDia_ = false; // shown when the command ends
}

void Motor::QuitarFiguras(std::vector<std::int32_t> posiciones) {
    // The whole canvas, even when nothing goes: a removed shape may have covered others.
    Pedir(Repintado::Todo);
    if (posiciones.empty()) return;
    CambioDibujo cambio{.clase = CambioDibujo::Clase::Quitar, .posiciones = std::move(posiciones)};
    cambio.objetos = dibujo_.Quitar(cambio.posiciones);
    cambio.antes.reserve(cambio.objetos.size());
    for (const FiguraPtr& f : cambio.objetos)
        cambio.antes.push_back(*f);
    ++revisiones_.dibujo;
    Registrar(std::move(cambio));
}

void Motor::DescartarFigura(const FiguraPtr& f) {
    if (!EsUltima(f)) return;
    dibujo_.Remove(dibujo_.Count());
    ++revisiones_.dibujo;
    Registrar({.clase = CambioDibujo::Clase::Quitar,
               .posiciones = {dibujo_.Count() + 1},
               .objetos = {f},
               .antes = {*f}});
    // A canvas out of date has not been redrawn since the shape was begun, so never showed it.
    if (!lienzoAlDia_) return;
    cambios_.Anadir(*f, origen_);
    Pedir(Repintado::Filas);
}

void Motor::ReemplazarDibujo(const std::function<void(figuras&)>& llenar) {
    CambioDibujo cambio{.clase = CambioDibujo::Clase::Reemplazar, .anterior = std::move(dibujo_)};
    dibujo_ = {};
    Registrar(std::move(cambio));
    if (llenar) llenar(dibujo_);
    ++revisiones_.dibujo;
    Pedir(Repintado::Todo);
}

void Motor::Seleccionar(const FiguraPtr& f) {
    cambios_.Anadir(*f, origen_);
    seleccion_.Add(f);
    seleccionadas_.Anadir(*f);
    ++revisiones_.seleccion;
    Pedir(Repintado::Filas);
}

void Motor::VaciarSeleccion() {
    if (seleccion_.Count() > 0) ++revisiones_.seleccion;
    for (const FiguraPtr& f : seleccion_) {
        // A shape leaves the selection white, whatever colour a file gave it: that is what
        // the user has always seen after Esc. Not a step of its own in the history.
        f->FiguraColor = ColorBlanco;
        cambios_.Anadir(*f, origen_);
        Pedir(Repintado::Filas);
    }
    seleccion_.Vaciar();
    seleccionadas_.Vaciar();
}

void Motor::Redibujar() {
    const Origen antes = origen_;
    origen_ = trazalia::Redibujar(vista_.lienzo, dibujo_, seleccionadas_);
    ++revisiones_.lienzo;
    if (origen_ != antes) ++revisiones_.origen;
    lienzoAlDia_ = true;
    pendiente_ = Repintado::Ninguno;
    cambios_ = {};
}

void Motor::Pedir(Repintado repintado) {
    pendiente_ = std::max(pendiente_, repintado);
}

void Motor::Repintar() {
    if (pendiente_ == Repintado::Ninguno) return;
    // Past half the canvas the full redraw, which splits the list over threads, is faster.
    if (pendiente_ == Repintado::Todo || !lienzoAlDia_ ||
        cambios_.Visibles(vista_.lienzo.Alto()) * 2 > vista_.lienzo.Alto())
        return Redibujar();
    RedibujarFilas(vista_.lienzo, dibujo_, origen_, cambios_, seleccionadas_);
    ++revisiones_.lienzo;
    pendiente_ = Repintado::Ninguno;
    cambios_ = {};
}

} // namespace trazalia
