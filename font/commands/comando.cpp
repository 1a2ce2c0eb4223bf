#include "commands/comando.h"

#include "commands/textos.h"

namespace trazalia {

bool Comando::Entrada(Motor&, const EntradaConsola&) {
    return false;
}
void Comando::Press(Motor&, double, double) {}
void Comando::Release(Motor&, double, double) {}
void Comando::Move(Motor&, double, double) {}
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

namespace {

using E = EstadoComando;
using I = ItemMenu;

const FilaComando Tabla[] = {
    {I::MNPunto, E::PuntoEspera, texto::EstadoPunto, CrearPunto},
    {I::MNLinia, E::LiniaInicio, texto::EstadoLinia, CrearLinia},
    {I::MNCircumferencia, E::CircCentro, texto::EstadoCirculo, CrearCirculo},
    {I::MNModificar, E::ModEspera, texto::EstadoModificar, CrearModificar},
    {I::MNEliminar, E::ElimEspera, texto::EstadoEliminar, CrearEliminar},
    {I::MNTraslacion, E::TrasEspera, texto::EstadoTrasladar, CrearTraslacion},
    {I::MNEscalar, E::EscEspera, texto::EstadoEscalar, CrearEscalar},
    {I::MNSimetria, E::SimEspera, texto::EstadoSimetria, CrearSimetria},
    {I::MNRotar, E::RotEspera, texto::EstadoRotacion, CrearRotar},
};

} // namespace

std::span<const FilaComando> TablaComandos() {
    return Tabla;
}

} // namespace trazalia
