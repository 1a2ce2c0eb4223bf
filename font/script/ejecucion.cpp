#include "script/ejecucion.h"

#include "canvas/algoritmos.h"
#include "canvas/comparacion.h"
#include "canvas/propios.h"
#include "canvas/traza.h"
#include "script/cita.h"
#include "script/instantanea.h"
#include "script/lineas.h"
#include "script/traza_json.h"

#include <string>

namespace trazalia::guion {

namespace {
template <class... F> struct Casos : F... { using F::operator()...; };
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F> Casos(F...) -> Casos<F...>;

//! The kind of a shape for a message: "a line", or "of the unknown kind 'q'".
std::string Clase(const Figura& figura) {
    switch (figura.Tipo()) {
    case TipoFigura::Punto:
        return "a point";
    case TipoFigura::Linia:
        return "a line";
    case TipoFigura::Circulo:
        return "a circle";
    case TipoFigura::Otro:
        break;
    }
    return "of the unknown kind " + Citar(figura.FiguraTipo);
}

//! Why the algorithm `clave` cannot walk shape `posicion`: the kinds it draws, from the table.
std::string SinAlgoritmo(int posicion, const Figura& figura, std::string_view clave) {
    std::string dibuja;
    for (const FichaAlgoritmo* ficha : Algoritmos()) {
        if (ficha->clave != clave) continue;
        if (!dibuja.empty()) dibuja.append(" and ");
        dibuja.append(ficha->figura == TipoFigura::Circulo ? "circles" : "lines");
    }
    return "shape " + std::to_string(posicion) + " is " + Clase(figura) + "; " +
           std::string(clave) + " draws " + dibuja + " only";
}
} // namespace

OrigenTraza Sesion::Origen() const {
    return {motor.oX, motor.oY};
}

Sesion::Sesion(int ancho, int alto) {
    motor.Redimensionar(ancho, alto);
}

void Sesion::Volcar(std::ostream& salida) const {
    salida << Instantanea(motor, Terminada()) << '\n';
}

const Figura* Sesion::FiguraEn(int posicion, const std::string& orden, std::string& error) const {
    const std::int32_t cuantas = motor.ListaFiguras.Count();
    if (posicion >= 1 && posicion <= cuantas) return motor.ListaFiguras.Item(posicion).get();
    const std::string tiene = cuantas == 0   ? "no shapes"
                              : cuantas == 1 ? "only shape 1"
                                             : "shapes 1 to " + std::to_string(cuantas);
    error = orden + ": the drawing has " + tiene;
    return nullptr;
}

std::string Sesion::Trazar(const EvTrazar& e, std::ostream& salida) const {
    std::string orden = "trace " + std::to_string(e.posicion);
    if (!e.algoritmo.empty()) orden.append(" ").append(e.algoritmo);
    std::string error;
    const Figura* figura = FiguraEn(e.posicion, orden, error);
    if (!figura) return error;
    // The program's own trace: every kind of shape, in the form it has always had.
    if (e.algoritmo.empty() || e.algoritmo == FichaLineaPropia.clave) {
        const Traza traza = trazalia::Trazar(*figura, motor.oX, motor.oY, motor.lienzo.Ancho(),
                                             motor.lienzo.Alto());
        salida << TrazaJson(e.posicion, figura->FiguraTipo, traza) << '\n';
        return {};
    }
    const FichaAlgoritmo* ficha = BuscarAlgoritmo(e.algoritmo, figura->Tipo());
    if (!ficha) return orden + ": " + SinAlgoritmo(e.posicion, *figura, e.algoritmo);
    salida << RecorridoJson(e.posicion, figura->FiguraTipo, Recorrer(*ficha, *figura), Origen())
           << '\n';
    return {};
}

std::string Sesion::Comparar(const EvComparar& e, std::ostream& salida) const {
    const std::string orden =
        "compare " + std::to_string(e.posicion) + " " + std::string(e.algoritmo);
    std::string error;
    const Figura* figura = FiguraEn(e.posicion, orden, error);
    if (!figura) return error;
    const FichaAlgoritmo* ficha = BuscarAlgoritmo(e.algoritmo, figura->Tipo());
    if (!ficha) return orden + ": " + SinAlgoritmo(e.posicion, *figura, e.algoritmo);
    const Comparacion comparacion =
        trazalia::Comparar(*figura, RecorridoPropio(*figura), Recorrer(*ficha, *figura));
    salida << ComparacionJson(e.posicion, e.algoritmo, comparacion, Origen()) << '\n';
    return {};
}

std::string Sesion::Practicar(const EvPractica& e) {
    switch (e.accion) {
    case EvPractica::Accion::Empezar: {
        std::string error;
        const std::string orden = "practice " + std::to_string(e.posicion);
        if (!FiguraEn(e.posicion, orden, error)) return error;
        // A shape without steps answers in the log, as the window's does.
        (void)motor.Practicar(e.posicion, e.valores);
        break;
    }
    case EvPractica::Accion::Terminar:
        motor.TerminarPractica();
        break;
    case EvPractica::Accion::Mostrar:
        motor.MostrarPaso();
        break;
    }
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
                   [&](const EvTrazar& e) { error = Trazar(e, salida); },
                   [&](const EvComparar& e) { error = Comparar(e, salida); },
                   [&](const EvPractica& e) { error = Practicar(e); },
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
        // The run goes on as the window would; the line that met the empty queue is named.
        for (const std::string& aviso : sesion.puerto.TomarAvisos())
            errores << "trazalia-script: line " << numero << ": " << aviso << '\n';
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
