/*
 * Routes each script event to the Motor entry point the window would call, or to the Respuestas
 * queues for dialog and answer lines, through one std::visit over the event variant. Each case
 * reports through an Entrega: hecha is true when the event was handed over and false for events
 * each runner plays itself. Practice starts go through FiguraEn first, so a position outside the
 * drawing becomes a FiguraAusente Fallo instead of reaching the engine.
 */
#include "lenguaje/entrega.h"

#include <variant>

namespace trazalia::guion {

namespace {

// The overload set that lets std::visit take one lambda per event type; an event type with no
// matching lambda fails to compile.
template <class... F> struct Casos : F... { using F::operator()...; };
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F> Casos(F...) -> Casos<F...>;

using Salida = Entrega;

Salida Practicar(const EvPractica& e, Motor& m) {
    switch (e.accion) {
    case EvPractica::Accion::Empezar: {
        std::optional<Fallo> fallo;
        // The line's own words, such as "practice 7", open the driver's message when shape 7 is
        // missing.
        const std::string orden = "practice " + std::to_string(e.posicion);
        if (!FiguraEn(m, e.posicion, orden, fallo)) return {true, std::move(fallo)};
        // A shape without steps answers in the log, as the window's does.
        (void)m.Practicar(e.posicion, e.valores, e.examen);
        break;
    }
    case EvPractica::Accion::Terminar:
        m.TerminarPractica();
        break;
    case EvPractica::Accion::Mostrar:
        m.MostrarPaso();
        break;
    }
    return {true, std::nullopt};
}

} // namespace

const Figura* FiguraEn(const Motor& m, int posicion, const std::string& orden,
                       std::optional<Fallo>& fallo) {
    // Positions count from 1. With 3 shapes, positions 1 to 3 return a shape, while 0 or 4 set
    // fallo with numero 3, which the message turns into "shapes 1 to 3".
    const std::int32_t cuantas = m.ListaFiguras.Count();
    if (posicion >= 1 && posicion <= cuantas) return m.ListaFiguras.Item(posicion).get();
    fallo = Falla(TipoFallo::FiguraAusente, {}, orden, cuantas);
    return nullptr;
}

Entrega Entregar(const Evento& evento, Motor& m, Respuestas& respuestas) {
    const Salida hecho{true, std::nullopt};
    const Salida ajeno{false, std::nullopt};
    return std::visit(Casos{
                          [&](const EvMenu& e) -> Salida {
                              // A menu event can hold something other than an ItemMenu, the
                              // window's own items; those are reported as not handed over and left
                              // to the runner.
                              const auto* item = std::get_if<ItemMenu>(&e.item);
                              if (!item) return ajeno;
                              m.Menu(*item);
                              return hecho;
                          },
                          [&](const EvBarra& e) -> Salida {
                              m.Barra(e.indice);
                              return hecho;
                          },
                          [&](const EvTeclear& e) -> Salida {
                              m.Teclear(e.texto);
                              return hecho;
                          },
                          [&](const EvRaton& e) -> Salida {
                              switch (e.accion) {
                              case AccionRaton::Pulsar:
                                  m.Pulsar(e.x, e.y);
                                  break;
                              case AccionRaton::Soltar:
                                  m.Soltar(e.x, e.y);
                                  break;
                              case AccionRaton::Mover:
                                  m.Mover(e.x, e.y);
                                  break;
                              }
                              return hecho;
                          },
                          [&](const EvEsc&) -> Salida {
                              m.Esc();
                              return hecho;
                          },
                          [&](const EvTecla& e) -> Salida {
                              m.Tecla(e.tecla);
                              return hecho;
                          },
                          [&](const EvRedimensionar& e) -> Salida {
                              m.Redimensionar(e.ancho, e.alto);
                              return hecho;
                          },
                          [&](const EvDialogo& e) -> Salida {
                              // Dialog and answer lines reach no engine; they wait in respuestas
                              // for the next file dialog or exit question.
                              respuestas.EncolarDialogo(e.ruta);
                              return hecho;
                          },
                          [&](const EvRespuesta& e) -> Salida {
                              respuestas.EncolarRespuesta(e.respuesta);
                              return hecho;
                          },
                          [&](const EvPractica& e) -> Salida { return Practicar(e, m); },
                          [&](const EvAbrir&) -> Salida { return ajeno; },
                          [&](const EvCerrar&) -> Salida { return ajeno; },
                          [&](const EvVolcar&) -> Salida { return ajeno; },
                          [&](const EvTrazar&) -> Salida { return ajeno; },
                          [&](const EvComparar&) -> Salida { return ajeno; },
                          [&](const EvResultados&) -> Salida { return ajeno; },
                      },
                      evento);
}

} // namespace trazalia::guion
