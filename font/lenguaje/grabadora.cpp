#include "lenguaje/grabadora.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "lenguaje/escritura.h"

#include <cmath>

namespace trazalia::guion {

namespace {
template <class... F> struct Casos : F... { using F::operator()...; };
template <class... F> Casos(F...) -> Casos<F...>;

bool Finito(const EvRaton& e) {
    return std::isfinite(e.x) && std::isfinite(e.y);
}

//! Whether the event began a new document: Nuevo, or a load that loaded, which is the undo step
//! it has just made (`revision` is the history's before the event).
bool NuevoDocumento(const EventoMotor& evento, const Motor& m, std::uint64_t revision) {
    const bool cargado =
        m.HistorialDibujo().Revision() != revision && m.NombreDeshacer() == texto::PasoCargar;
    if (std::holds_alternative<EvAbrir>(evento)) return cargado;
    const auto* menu = std::get_if<EvMenu>(&evento);
    return menu && (menu->item == Item(ItemMenu::MNnuevo) ||
                    (menu->item == Item(ItemMenu::MNcargar) && cargado));
}
} // namespace

bool Grabadora::Firma::SalvoLectura(const Firma& otra) const {
    return panel1 == otra.panel1 && log == otra.log && revision == otra.revision &&
           estado == otra.estado && figuras == otra.figuras && seleccion == otra.seleccion &&
           terminado == otra.terminado;
}

Grabadora::Firma Grabadora::Tomar(const Motor& m) {
    const VistaMotor& v = m.Vista();
    return {v.panel2,
            v.panel1,
            v.consola.Version(),
            m.HistorialDibujo().Revision(),
            Numero(m.Estado),
            m.ListaFiguras.Count(),
            m.Seleccion.Count(),
            v.terminado};
}

Grabadora::Grabadora(const Motor& m, Comienzo comienzo) : comienzo_(comienzo), firma_(Tomar(m)) {
    Empezar(m);
}

void Grabadora::Empezar(const Motor& m) {
    ancho_ = m.Vista().lienzo.Ancho();
    alto_ = m.Vista().lienzo.Alto();
    eventos_.clear();
    movimiento_.reset();
    eventos_.emplace_back(EvRedimensionar{ancho_, alto_});
}

void Grabadora::Respondido(const RespuestaPuerto& respuesta) {
    respuestas_.push_back(respuesta);
}

void Grabadora::Asentar() {
    if (movimiento_ && firma_.panel2 != lecturaPrevia_) eventos_.emplace_back(*movimiento_);
    movimiento_.reset();
}

void Grabadora::Recibido(const EventoMotor& evento, const Motor& m) {
    Firma firma = Tomar(m);
    const auto* raton = std::get_if<EvRaton>(&evento);
    // The window never hands in a position that is not finite; a script could not hold it.
    if (raton && !Finito(*raton)) return;
    if (raton && raton->accion == AccionRaton::Mover && firma.SalvoLectura(firma_)) {
        // A move sets only the pointer readout: the last one of a row says it all.
        if (!movimiento_) lecturaPrevia_ = firma_.panel2;
        movimiento_ = *raton;
        firma_ = std::move(firma);
        return;
    }
    Asentar();
    // A new document starts a new session, with the event that began it (a load keeps its
    // dialog's answer); the canvas is as it was before it, a menu pick does not resize.
    if (comienzo_ == Comienzo::UltimoDocumento && NuevoDocumento(evento, m, firma_.revision))
        Empezar(m);
    for (const RespuestaPuerto& r : respuestas_)
        std::visit([this](const auto& a) { eventos_.emplace_back(a); }, r);
    respuestas_.clear();
    std::visit(Casos{
                   // Whatever size was asked, the canvas has the one it took (a negative
                   // side keeps the old size, a side past the largest is the largest). The
                   // same size again right after it repaints what the first one painted.
                   [&](const EvRedimensionar&) {
                       const Evento tamano =
                           EvRedimensionar{m.Vista().lienzo.Ancho(), m.Vista().lienzo.Alto()};
                       if (eventos_.back() != tamano) eventos_.push_back(tamano);
                   },
                   // An entry the toolbar does not have only cancels, as Esc does.
                   [&](const EvBarra& e) {
                       if (e.indice >= 1 && e.indice <= BotonesBarra)
                           eventos_.emplace_back(e);
                       else
                           eventos_.emplace_back(EvEsc{});
                   },
                   [&](const auto& e) { eventos_.emplace_back(e); },
               },
               evento);
    firma_ = std::move(firma);
}

std::vector<Evento> Grabadora::Eventos() const {
    std::vector<Evento> eventos = eventos_;
    if (movimiento_ && firma_.panel2 != lecturaPrevia_) eventos.emplace_back(*movimiento_);
    return eventos;
}

std::string Grabadora::Texto() const {
    std::string texto;
    for (const Evento& e : Eventos())
        texto.append(EscribirLinea(e)).push_back('\n');
    return texto;
}

std::string Cabecera(std::string_view programa, std::string_view fecha, int ancho, int alto) {
    std::string texto = "# ";
    texto.append(programa).append("\n# ").append(fecha).append("\n# canvas ");
    texto.append(std::to_string(ancho)).append("x").append(std::to_string(alto)).append("\n");
    return texto;
}

} // namespace trazalia::guion
