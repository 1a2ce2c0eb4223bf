#include "script/ejecucion.h"

#include "aprendizaje/algoritmos.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/comparacion.h"
#include "aprendizaje/traza.h"
#include "files/motivos.h"
#include "files/reemplazo.h"
#include "lenguaje/cita.h"
#include "lenguaje/entrega.h"
#include "lenguaje/lineas.h"
#include "script/instantanea.h"
#include "script/traza_json.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <variant>

namespace trazalia::guion {

namespace {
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

//! The local date and time as the window writes it in its files: 2026-03-14T09:30:00.
std::string Ahora() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    char texto[32] = {};
    if (!::localtime_r(&t, &local) ||
        std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S", &local) == 0)
        return {};
    return texto;
}

//! ".csv" added to a name without it, in any letter case ("notas" is notas.csv, "a.CSV" as is).
std::string ConCsv(std::string ruta) {
    constexpr std::string_view csv = ".csv";
    const bool tiene =
        ruta.size() >= csv.size() &&
        std::equal(csv.begin(), csv.end(), ruta.end() - csv.size(), [](char a, char b) {
            return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
        });
    return tiene ? ruta : ruta + ".csv";
}
} // namespace

trazalia::Origen Sesion::Origen() const {
    return motor.OrigenMundo();
}

Sesion::Sesion(int ancho, int alto) {
    motor.Redimensionar(ancho, alto);
}

void Sesion::Volcar(std::ostream& salida) const {
    salida << Instantanea(motor, Terminada()) << '\n';
}

std::string Sesion::Trazar(const EvTrazar& e, std::ostream& salida) const {
    std::string orden = "trace " + std::to_string(e.posicion);
    if (!e.algoritmo.empty()) orden.append(" ").append(e.algoritmo);
    std::optional<Fallo> fallo;
    const Figura* figura = FiguraEn(motor, e.posicion, orden, fallo);
    if (!figura) return EnIngles(*fallo);
    // The program's own trace: every kind of shape, in the form it has always had.
    if (e.algoritmo.empty() || e.algoritmo == FichaLineaPropia.clave) {
        const Traza traza = trazalia::Trazar(*figura, motor.OrigenMundo());
        salida << TrazaJson(e.posicion, figura->FiguraTipo, traza, motor.OrigenMundo()) << '\n';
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
    std::optional<Fallo> fallo;
    const Figura* figura = FiguraEn(motor, e.posicion, orden, fallo);
    if (!figura) return EnIngles(*fallo);
    const FichaAlgoritmo* ficha = BuscarAlgoritmo(e.algoritmo, figura->Tipo());
    if (!ficha) return orden + ": " + SinAlgoritmo(e.posicion, *figura, e.algoritmo);
    const DatosComparacion datos = CompararCon(*figura, *ficha);
    salida << ComparacionJson(e.posicion, e.algoritmo, datos.comparacion, Origen()) << '\n';
    return {};
}

std::string Sesion::Resultados(const EvResultados& e) {
    const Practica* practica = motor.UltimaPractica();
    if (!practica)
        return "practice csv: there are no results: no practice has run since the start or the "
               "last MNnuevo";
    // A dialog answer given before the line chooses, as the person at the window's dialog.
    std::optional<std::string> elegida =
        puerto.DialogosPendientes() > 0 ? puerto.DialogoResultados() : std::optional(e.ruta);
    if (!elegida || elegida->empty()) return {};
    const std::string ruta = ConCsv(std::move(*elegida));
    const std::string texto = practica->Csv(Ahora());
    const int error = ReemplazarCon(puerto.Escritura(ruta, "CSV"), [&texto](std::ostream& s) {
        return static_cast<bool>(s.write(texto.data(), static_cast<std::streamsize>(texto.size())));
    });
    if (error != 0) {
        escrituraFallida_ = true;
        puerto.Avisar("practice csv: cannot write " + ruta + ": " + MensajeSistema(error));
    }
    return {};
}

std::string Sesion::Aplicar(const Evento& evento, std::ostream& salida) {
    if (const auto* menu = std::get_if<EvMenu>(&evento);
        menu && menu->item == Item(ItemMenu::MNguardarActual))
        puerto.AvisarGuardarPropio(motor.Vista().archivo);
    if (const Entrega entregado = Entregar(evento, motor, puerto); entregado.hecha)
        return entregado.fallo ? EnIngles(*entregado.fallo) : std::string();
    if (const auto* e = std::get_if<EvAbrir>(&evento)) {
        motor.AbrirArchivo(puerto.Lectura(e->ruta));
    } else if (std::holds_alternative<EvCerrar>(evento)) {
        // The window closes when the engine allows it, and the program with it.
        cerrada_ = motor.SolicitudCierre();
    } else if (std::holds_alternative<EvVolcar>(evento)) {
        Volcar(salida);
    } else if (const auto* e = std::get_if<EvTrazar>(&evento)) {
        return Trazar(*e, salida);
    } else if (const auto* e = std::get_if<EvComparar>(&evento)) {
        return Comparar(*e, salida);
    } else if (const auto* e = std::get_if<EvResultados>(&evento)) {
        return Resultados(*e);
    }
    // The window's own items show nothing headless: the engine never sees them.
    return {};
}

int EjecutarGuion(std::istream& guion, Sesion& sesion, std::ostream& salida,
                  std::ostream& errores) {
    std::string linea;
    for (long numero = 1; LeerLinea(guion, linea); ++numero) {
        const LineaAnalizada analizada = AnalizarLinea(linea);
        std::string error = analizada.error;
        if (error.empty() && analizada.evento && !sesion.Terminada())
            error = sesion.Aplicar(*analizada.evento, salida);
        // Whoever drives the run through a pipe reads what a line printed before sending the
        // next one.
        salida.flush();
        // The run goes on as the window would; the line that met the empty queue is named.
        for (const std::string& aviso : sesion.puerto.TomarAvisos())
            errores << "trazalia-script: line " << numero << ": " << aviso << '\n';
        if (!error.empty()) {
            errores << "line " << numero << ": " << error << '\n';
            return SalidaUso;
        }
    }
    if (guion.bad()) {
        errores << "cannot read the script\n";
        return SalidaArchivo;
    }
    sesion.Volcar(salida);
    salida.flush();
    return SalidaBien;
}

} // namespace trazalia::guion
