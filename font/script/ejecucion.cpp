#include "script/ejecucion.h"

#include "canvas/traza.h"
#include "script/instantanea.h"
#include "script/lineas.h"

#include <string>

namespace trazalia::guion {

namespace {
template <class... F> struct Casos : F... { using F::operator()...; };
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F> Casos(F...) -> Casos<F...>;
} // namespace

Sesion::Sesion(int ancho, int alto) {
    motor.Redimensionar(ancho, alto);
}

void Sesion::Volcar(std::ostream& salida) const {
    salida << Instantanea(motor, Terminada()) << '\n';
}

std::string Sesion::Trazar(int posicion, std::ostream& salida) const {
    const std::int32_t cuantas = motor.ListaFiguras.Count();
    if (posicion < 1 || posicion > cuantas) {
        const std::string tiene = cuantas == 0   ? "no shapes"
                                  : cuantas == 1 ? "only shape 1"
                                                 : "shapes 1 to " + std::to_string(cuantas);
        return "trace " + std::to_string(posicion) + ": the drawing has " + tiene;
    }
    const Figura& figura = *motor.ListaFiguras.Item(posicion);
    const Traza traza =
        trazalia::Trazar(figura, motor.oX, motor.oY, motor.lienzo.Ancho(), motor.lienzo.Alto());
    salida << TrazaJson(posicion, figura.FiguraTipo, traza) << '\n';
    return {};
}

std::string Sesion::Aplicar(const Evento& evento, std::ostream& salida) {
    std::string error;
    std::visit(Casos{
                   [&](const EvMenu& e) {
                       // The window's own items show nothing headless: the engine never sees them.
                       if (const auto* item = std::get_if<ItemMenu>(&e.item)) motor.Menu(*item);
                   },
                   [&](const EvToolbar& e) { motor.Toolbar(e.indice); },
                   [&](const EvTeclear& e) { motor.Enter(e.texto); },
                   [&](const EvRaton& e) {
                       switch (e.accion) {
                       case AccionRaton::Press:
                           motor.Press(e.x, e.y);
                           break;
                       case AccionRaton::Release:
                           motor.Release(e.x, e.y);
                           break;
                       case AccionRaton::Move:
                           motor.Move(e.x, e.y);
                           break;
                       }
                   },
                   [&](const EvEsc&) { motor.Esc(); },
                   [&](const EvRedimensionar& e) { motor.Redimensionar(e.ancho, e.alto); },
                   [&](const EvDialogo& e) { puerto.EncolarDialogo(e.ruta); },
                   [&](const EvRespuesta& e) { puerto.EncolarRespuesta(e.respuesta); },
                   // The window closes when the engine allows it, and the program with it.
                   [&](const EvCerrar&) { cerrada_ = motor.SolicitudCierre(); },
                   [&](const EvVolcar&) { Volcar(salida); },
                   [&](const EvTrazar& e) { error = Trazar(e.posicion, salida); },
               },
               evento);
    return error;
}

int EjecutarGuion(std::istream& guion, Sesion& sesion, std::ostream& salida,
                  std::ostream& errores) {
    std::string linea;
    for (long numero = 1; LeerLinea(guion, linea); ++numero) {
        const LineaAnalizada analizada = AnalizarLinea(linea);
        std::string error = analizada.error;
        if (error.empty() && analizada.evento && !sesion.Terminada())
            error = sesion.Aplicar(*analizada.evento, salida);
        if (!error.empty()) {
            salida.flush();
            errores << "line " << numero << ": " << error << '\n';
            return SalidaUso;
        }
    }
    if (guion.bad()) {
        salida.flush();
        errores << "cannot read the script\n";
        return SalidaArchivo;
    }
    sesion.Volcar(salida);
    return SalidaBien;
}

} // namespace trazalia::guion
