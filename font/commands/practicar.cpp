// Motor's practice: the events of a practice in the log. The practice itself, and the check of
// every answer, is aprendizaje/practica.h; here only the entry points hand it their events. Nothing
// here touches the drawing, the selection, the command in progress or the undo history.

#include "commands/motor.h"

#include "shapes/numeros.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace trazalia {

void Motor::EscribirPractica(const MensajesPractica& mensajes, bool repetirPrompt) {
    if (!mensajes.eco.empty()) EcoConsola(mensajes.eco);
    for (const std::string& linea : mensajes.lineas)
        EscribirConsola(linea);
    if (Practicando()) {
        // The value is typed into the console.
        if (practica_->Espera() == EsperaPractica::Valor) EnfocarConsola();
    } else if (repetirPrompt && !mensajes.lineas.empty() && !prompt_.empty()) {
        // Back to the command in progress, whose question is the last line again.
        EscribirConsola(prompt_);
    }
}

bool Motor::Practicar(std::int32_t n, bool valores, bool examen) {
    if (vista_.terminado) return false;
    const auto oido = Oir(EvPractica{EvPractica::Accion::Empezar, n, valores, examen});
    if (Practicando()) EscribirPractica(practica_->Anular(), false);
    if (const auto motivo = SinPractica(n)) {
        EscribirConsola(*motivo);
        return false;
    }
    auto empezada =
        Practica::Empezar(*ListaFiguras.Item(n), n, origen_, ModoPractica{valores, examen});
    if (const auto* motivo = std::get_if<std::string>(&empezada)) {
        EscribirConsola(*motivo);
        return false;
    }
    practica_ = std::make_unique<Practica>(std::move(std::get<Practica>(empezada)));
    EscribirPractica(practica_->Presentar());
    return true;
}

std::optional<std::string> Motor::SinPractica(std::int32_t n) const {
    if (n < 1 || n > ListaFiguras.Count())
        return "No hay ninguna figura " + std::to_string(n) + " en el dibujo.";
    if (ListaFiguras.Item(n) == FiguraSinTerminar())
        return "La figura " + std::to_string(n) +
               " está a medio hacer: no tiene pasos que practicar.";
    return std::nullopt;
}

bool Motor::Practicable(std::int32_t n, const Traza& traza) const {
    return !SinPractica(n) && !Practica::SinPasos(traza);
}

void Motor::TerminarPractica() {
    if (vista_.terminado || !Practicando()) return;
    const auto oido = Oir(EvPractica{EvPractica::Accion::Terminar});
    EscribirPractica(practica_->Anular());
}

void Motor::MostrarPaso() {
    if (vista_.terminado || !Practicando()) return;
    const auto oido = Oir(EvPractica{EvPractica::Accion::Mostrar});
    EscribirPractica(practica_->Mostrar());
}

void Motor::PixelPractica(double x, double y) {
    // The world pixel a command would take from the same press: the position rounded.
    const auto pixel = [](double v) {
        return std::isfinite(v) ? static_cast<std::int32_t>(RedondearPar(std::clamp(v, -1e9, 1e9)))
                                : std::int32_t{0};
    };
    EscribirPractica(practica_->Pixel({pixel(MundoX(x)), pixel(MundoY(y))}));
}

} // namespace trazalia
