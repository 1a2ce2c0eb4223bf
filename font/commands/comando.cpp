/*
 * Gives the base command its do-nothing answers and keeps the table of commands. A state holds a
 * row pointer and a step index. PasoDe turns these into the row's step entry, and Prompt, Formas
 * and Numero all read through it, so at rest each gives its empty or zero answer.
 */
#include "commands/comando.h"

#include "commands/motor.h"
#include "commands/textos.h"

#include <algorithm>

namespace trazalia {

void Comando::Iniciar(Motor&) {}
bool Comando::Entrada(Motor&, const EntradaConsola&) {
    return false;
}
void Comando::Pulsar(Motor&, double, double) {}
void Comando::Soltar(Motor&, double, double) {}
void Comando::Mover(Motor&, double, double) {}
void Comando::Cancelar(Motor&) {}
bool Comando::Encadenado() const {
    return false;
}
FiguraPtr Comando::SinTerminar(const Motor&) const {
    return nullptr;
}
VistaPrevia Comando::Previa(const Motor&, double, double) const {
    return {};
}
// A command that does not override this prints its table's prompt for the current step.
std::string_view Comando::Prompt(const Motor& m) const {
    const PasoComando* paso = PasoDe(m.Estado);
    return paso ? paso->prompt : std::string_view();
}
std::string_view Comando::Formas(const Motor& m) const {
    const PasoComando* paso = PasoDe(m.Estado);
    return paso ? paso->formas : std::string_view();
}

std::span<const FilaComando> TablaComandos() {
    using I = ItemMenu;
    namespace t = texto;
    // Built on first use: the steps come from the commands' own files.
    static const FilaComando tabla[] = {
        {I::MNPunto, 1, t::PasoPunto, t::EstadoPunto, PasosPunto, CrearPunto},
        {I::MNLinia, 2, t::PasoLinia, t::EstadoLinia, PasosLinia, CrearLinia},
        {I::MNCircumferencia, 3, t::PasoCirculo, t::EstadoCirculo, PasosCirculo, CrearCirculo},
        {I::MNModificar, 4, t::PasoModificar, t::EstadoModificar, PasosModificar, CrearModificar},
        {I::MNEliminar, 5, t::PasoEliminar, t::EstadoEliminar, PasosEliminar, CrearEliminar},
        {I::MNTraslacion, 7, t::PasoTraslacion, t::EstadoTrasladar, PasosTraslacion,
         CrearTraslacion},
        {I::MNEscalar, 8, t::PasoEscalar, t::EstadoEscalar, PasosEscalar, CrearEscalar},
        {I::MNSimetria, 9, t::PasoSimetria, t::EstadoSimetria, PasosSimetria, CrearSimetria},
        {I::MNRotar, 10, t::PasoRotar, t::EstadoRotacion, PasosRotar, CrearRotar},
    };
    return tabla;
}

const FilaComando* FilaDeComando(ItemMenu item) {
    const auto tabla = TablaComandos();
    // The table is searched by each row's item field, and the first match wins.
    const auto fila = std::ranges::find(tabla, item, &FilaComando::item);
    return fila != tabla.end() ? &*fila : nullptr;
}

const PasoComando* PasoDe(const EstadoComando& e) {
    // The step index counts from 0, in the order of the command's table of steps.
    return e.fila ? &e.fila->pasos[e.paso] : nullptr;
}

std::int16_t Numero(const EstadoComando& e) {
    const PasoComando* paso = PasoDe(e);
    // The number is the command's number in tens plus the step's digit: the circle, 3, at its
    // radius step, digit 1, gives 31; the rotation, 10, gives 100 onwards.
    return paso ? static_cast<std::int16_t>(10 * e.fila->numero + paso->digito) : std::int16_t{0};
}

} // namespace trazalia
