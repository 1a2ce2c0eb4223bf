#include "lenguaje/entrega.h"

#include <variant>

namespace trazalia::guion {

namespace {

template <class... F> struct Casos : F... { using F::operator()...; };
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F> Casos(F...) -> Casos<F...>;

using Salida = std::optional<std::string>;

Salida Practicar(const EvPractica& e, Motor& m) {
    switch (e.accion) {
    case EvPractica::Accion::Empezar: {
        std::string error;
        const std::string orden = "practice " + std::to_string(e.posicion);
        if (!FiguraEn(m, e.posicion, orden, error)) return error;
        // A shape without steps answers in the log, as the window's does.
        (void)m.Practicar(e.posicion, e.valores);
        break;
    }
    case EvPractica::Accion::Terminar:
        m.TerminarPractica();
        break;
    case EvPractica::Accion::Mostrar:
        m.MostrarPaso();
        break;
    }
    return std::string();
}

} // namespace

const Figura* FiguraEn(const Motor& m, int posicion, const std::string& orden, std::string& error) {
    const std::int32_t cuantas = m.ListaFiguras.Count();
    if (posicion >= 1 && posicion <= cuantas) return m.ListaFiguras.Item(posicion).get();
    const std::string tiene = cuantas == 0   ? "no shapes"
                              : cuantas == 1 ? "only shape 1"
                                             : "shapes 1 to " + std::to_string(cuantas);
    error = orden + ": the drawing has " + tiene;
    return nullptr;
}

std::optional<std::string> Entregar(const Evento& evento, Motor& m, Respuestas& respuestas) {
    const Salida hecho = std::string();
    return std::visit(Casos{
                          [&](const EvMenu& e) -> Salida {
                              const auto* item = std::get_if<ItemMenu>(&e.item);
                              if (!item) return std::nullopt;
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
                              respuestas.EncolarDialogo(e.ruta);
                              return hecho;
                          },
                          [&](const EvRespuesta& e) -> Salida {
                              respuestas.EncolarRespuesta(e.respuesta);
                              return hecho;
                          },
                          [&](const EvPractica& e) -> Salida { return Practicar(e, m); },
                          [&](const EvAbrir&) -> Salida { return std::nullopt; },
                          [&](const EvCerrar&) -> Salida { return std::nullopt; },
                          [&](const EvVolcar&) -> Salida { return std::nullopt; },
                          [&](const EvTrazar&) -> Salida { return std::nullopt; },
                          [&](const EvComparar&) -> Salida { return std::nullopt; },
                      },
                      evento);
}

} // namespace trazalia::guion
