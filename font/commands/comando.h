#pragma once
//! A command as a unit: its working values and its steps. The engine hands each event to the
//! command in progress, whose row of the table of commands `Estado` holds.

#include "commands/entrada.h"
#include "commands/estado.h"
#include "commands/items.h"
#include "commands/previa.h"
#include "shapes/figura.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace trazalia {

class Motor;

//! One step of a command, as the command's own table of steps lists it, in the order of its
//! enumeration of steps.
struct PasoComando {
    std::uint8_t digito;          //!< the last digit of the state's number
    std::string_view prompt = {}; //!< printed on entering the step; empty for none
    //! The typed forms the step takes, three blanks between two ("x,y   $dx,$dy   longitud"), as
    //! a reminder to the user; empty when it takes none.
    std::string_view formas = {};
    //! A state that the table numbers and no code enters: the "created" or "end" that the
    //! command passes through as it acts, going straight on to a step that waits or to rest.
    bool dePaso = false;
};

class Comando {
public:
    virtual ~Comando() = default;

    //! Entering the command from the menu or the toolbar: its working values start afresh. The
    //! engine then enters its first step.
    virtual void Iniciar(Motor& m);
    //! Typed input, already classified; false when the step does not take that kind (the
    //! engine then answers "Valor introducido incorrecto").
    [[nodiscard]] virtual bool Entrada(Motor& m, const EntradaConsola& e);
    //! Mouse press, release and move on the canvas, in canvas pixels.
    virtual void Pulsar(Motor& m, double px, double py);
    virtual void Soltar(Motor& m, double px, double py);
    virtual void Mover(Motor& m, double px, double py);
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
    //! The prompt of the step in progress, printed on entering it: its table's.
    [[nodiscard]] virtual std::string_view Prompt(const Motor& m) const;
    //! The typed forms that the step in progress takes: its table's.
    [[nodiscard]] virtual std::string_view Formas(const Motor& m) const;
};

//! One row of the table of commands: the whole description of a command but its behaviour.
struct FilaComando {
    ItemMenu item;
    //! The command's number, the tens of its states' numbers (1 the point ... 10 the rotation).
    std::uint8_t numero;
    std::string_view nombrePaso;  //!< its steps in the undo history ("Rotación")
    std::string_view textoEstado; //!< status panel 1 while the command runs
    std::span<const PasoComando> pasos;
    std::unique_ptr<Comando> (*crear)();
};

//! The commands, one row each: adding a command is one file, one row here and its texts.
[[nodiscard]] std::span<const FilaComando> TablaComandos();
//! The row of a command's item; null for an item that starts no command.
[[nodiscard]] const FilaComando* FilaDeComando(ItemMenu item);
//! The step a state waits in; null at rest.
[[nodiscard]] const PasoComando* PasoDe(const EstadoComando& e);

// The commands, each in a file of its own: its steps and its factory.
extern const std::span<const PasoComando> PasosPunto;
extern const std::span<const PasoComando> PasosLinia;
extern const std::span<const PasoComando> PasosCirculo;
extern const std::span<const PasoComando> PasosModificar;
extern const std::span<const PasoComando> PasosEliminar;
extern const std::span<const PasoComando> PasosTraslacion;
extern const std::span<const PasoComando> PasosEscalar;
extern const std::span<const PasoComando> PasosSimetria;
extern const std::span<const PasoComando> PasosRotar;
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
