// Any bytes as a session from someone else, read as the window and the driver read one: the line
// reader, the parser (a reason in both languages for every line it refuses), the writer (every
// event read back from its line as the same event), and the events replayed through the
// driver's own run on the engine, from the start or with a practice of a line or a circle
// running (the input's length picks which). The replay writes nowhere but a scratch folder of
// its own: the driver's read-only port diverts every write there, a dialog's answer is a name
// inside it, and a load by path is not played.
#include "comprobar.h"

#include "lenguaje/escritura.h"
#include "lenguaje/guion.h"
#include "lenguaje/lineas.h"
#include "script/borrador.h"
#include "script/ejecucion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace trazalia;
using namespace trazalia::guion;

namespace {

//! Bounds that keep one input quick: events replayed, printouts (a trace of a large circle is
//! megabytes), and canvas pixels.
constexpr std::size_t EventosMaximos = 200;
constexpr int ImpresionesMaximas = 6;
constexpr std::int64_t PixelesMaximos = std::int64_t{1} << 18;

[[noreturn]] void Fallar(const char* que, const std::string& linea) {
    std::fprintf(stderr, "%s: %s\n", que, linea.c_str());
    std::abort();
}

//! The line the parser read, checked as every reader of a session relies on it.
void ComprobarLinea(const std::string& linea, const LineaAnalizada& leida) {
    if (leida.Valida() != leida.error.empty()) Fallar("valid but with a reason", linea);
    if (!leida.Valida()) {
        if (leida.evento) Fallar("an event and a reason", linea);
        if (leida.error != EnIngles(*leida.fallo)) Fallar("the reason is not its kind's", linea);
        if (EnEspanol(*leida.fallo).empty()) Fallar("no Spanish reason", linea);
        return;
    }
    if (!leida.evento) return;
    const std::string escrita = EscribirLinea(*leida.evento);
    const LineaAnalizada otra = AnalizarLinea(escrita);
    if (!otra.Valida() || otra.evento != leida.evento)
        Fallar("written, the event reads back as another", linea + " -> " + escrita);
    if (escrita.find('\n') != std::string::npos) Fallar("written on two lines", escrita);
}

//! The dialog's answer as a name in the scratch folder, some of them in a folder that is not
//! there: the session's own path is never looked at.
std::optional<std::string> EnBorrador(const EvDialogo& e, const Borrador& borrador) {
    if (!e.ruta) return std::nullopt;
    static const char* const Nombres[] = {"dibujo", "dibujo.tzl", "imagen.png", "falta/d.tzl"};
    return (borrador.Carpeta() / Nombres[e.ruta->size() % 4]).string();
}

//! Whether the event may be replayed here: no load by path (it reads the person's disk), no
//! canvas beyond the bound.
bool Reproducible(const Evento& e) {
    if (std::holds_alternative<EvAbrir>(e)) return false;
    if (const auto* r = std::get_if<EvRedimensionar>(&e))
        return std::int64_t{r->ancho} * r->alto <= PixelesMaximos;
    return true;
}

//! What runs when the first event comes.
enum class Inicio { Nada, PracticaLinea, PracticaCirculo };

void Reproducir(const std::vector<Evento>& eventos, Inicio inicio) {
    std::string error;
    std::optional<Borrador> borrador = Borrador::Crear(error);
    if (!borrador) return;
    Sesion sesion(200, 150);
    sesion.puerto.Desviar(&*borrador);
    std::ostringstream salida;
    if (inicio != Inicio::Nada) {
        for (const char* linea : {"menu MNLinia", "type 0,0", "type 8,3", "menu MNCircumferencia",
                                  "type 0,0", "type 10"})
            (void)sesion.Aplicar(*AnalizarLinea(linea).evento, salida);
        const EvPractica practica{EvPractica::Accion::Empezar,
                                  inicio == Inicio::PracticaCirculo ? 2 : 1, true};
        if (!sesion.Aplicar(practica, salida).empty() || !sesion.motor.Practicando())
            Fallar("the practice did not start", "");
    }
    int impresiones = 0;
    for (const Evento& e : eventos) {
        if (sesion.Terminada()) break;
        if (!Reproducible(e)) continue;
        const bool imprime = std::holds_alternative<EvVolcar>(e) ||
                             std::holds_alternative<EvTrazar>(e) ||
                             std::holds_alternative<EvComparar>(e);
        if (imprime && ++impresiones > ImpresionesMaximas) continue;
        std::string fallo;
        if (const auto* d = std::get_if<EvDialogo>(&e))
            sesion.puerto.EncolarDialogo(EnBorrador(*d, *borrador));
        else
            fallo = sesion.Aplicar(e, salida);
        (void)sesion.puerto.TomarAvisos();
        salida.str({});
        ExigirInvariantes(sesion.motor, EscribirLinea(e).c_str());
        // The driver stops at a line that cannot run; the window tells it and waits.
        if (!fallo.empty()) break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), tam),
                               std::ios::binary);
    std::vector<Evento> eventos;
    std::string linea;
    while (LeerLinea(entrada, linea)) {
        const LineaAnalizada leida = AnalizarLinea(linea);
        ComprobarLinea(linea, leida);
        if (leida.evento && eventos.size() < EventosMaximos) eventos.push_back(*leida.evento);
    }
    if (entrada.bad()) Fallar("a string cannot be read", "");
    Reproducir(eventos, static_cast<Inicio>(tam % 3));
    return 0;
}
