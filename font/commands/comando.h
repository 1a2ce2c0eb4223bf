#pragma once
//! A command as a unit: its working values and its steps. The engine hands each event to the
//! command whose states hold `Estado`, found through the table of commands.

#include "commands/entrada.h"
#include "commands/estado.h"
#include "commands/items.h"
#include "commands/previa.h"
#include "shapes/figura.h"

#include <memory>
#include <span>
#include <string_view>

namespace trazalia {

class Motor;

class Comando {
public:
    virtual ~Comando() = default;

    //! Entering the command: `Estado` is its first state; the first prompt is printed.
    virtual void Iniciar(Motor& m) = 0;
    //! Typed input, already classified; false when the state does not take that kind (the
    //! engine then answers "Valor introducido incorrecto").
    [[nodiscard]] virtual bool Entrada(Motor& m, const EntradaConsola& e);
    //! Mouse press, release and move on the canvas, in canvas pixels.
    virtual void Press(Motor& m, double px, double py);
    virtual void Release(Motor& m, double px, double py);
    virtual void Move(Motor& m, double px, double py);
    //! Anular, told to every command while `Estado` still holds the state cancelled: each one
    //! forgets its working values, and the one in progress takes back what it must.
    virtual void Cancelar(Motor& m);
    //! True while the command chains each new shape to the last one (the line command).
    [[nodiscard]] virtual bool Encadenado() const;
    //! The shape the command began and has not finished (a line without its end, a circle
    //! without its radius) while it is still the last shape of the drawing; null otherwise.
    [[nodiscard]] virtual FiguraPtr SinTerminar(const Motor& m) const;
    //! What the step in progress would make if the pointer at canvas pixel (px, py) gave its
    //! next point; none when the step takes no point that a view could show.
    [[nodiscard]] virtual VistaPrevia Previa(const Motor& m, double px, double py) const;
};

//! One row of the table of commands.
struct FilaComando {
    ItemMenu item;
    //! The first state; the command holds it and the nine numbers after it.
    EstadoComando primero;
    std::string_view textoEstado; //!< status panel 1 while the command runs
    std::unique_ptr<Comando> (*crear)();
};

//! The commands, one row each: adding a command is one file and one row here.
[[nodiscard]] std::span<const FilaComando> TablaComandos();

// The commands, each in a file of its own.
[[nodiscard]] std::unique_ptr<Comando> CrearPunto();
[[nodiscard]] std::unique_ptr<Comando> CrearLinia();
[[nodiscard]] std::unique_ptr<Comando> CrearCirculo();
[[nodiscard]] std::unique_ptr<Comando> CrearModificar();
[[nodiscard]] std::unique_ptr<Comando> CrearEliminar();
[[nodiscard]] std::unique_ptr<Comando> CrearTraslacion();
[[nodiscard]] std::unique_ptr<Comando> CrearEscalar();
[[nodiscard]] std::unique_ptr<Comando> CrearSimetria();
[[nodiscard]] std::unique_ptr<Comando> CrearRotar();

} // namespace trazalia
