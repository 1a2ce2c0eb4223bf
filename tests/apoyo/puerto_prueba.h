#pragma once
//! The one front end of the engine tests: dialogs and the exit question are answered from
//! queues (an empty queue answers as a cancelled dialog, or Cancel), and every request is counted.

#include "commands/puerto.h"

#include <deque>
#include <optional>
#include <string>

namespace trazalia {

class PuertoPrueba : public Puerto {
public:
    std::string DialogoGuardar() override {
        ++dialogosGuardar;
        return Sacar(guardar, std::string());
    }
    std::optional<std::string> DialogoAbrir() override {
        ++dialogosAbrir;
        return Sacar(abrir, std::optional<std::string>());
    }
    Respuesta PreguntarGuardar() override {
        ++preguntas;
        return Sacar(respuestas, Respuesta::Cancelar);
    }
    void Terminar() override { ++terminaciones; }
    void EnfocarConsola() override { ++enfoques; }
    void MostrarAyuda() override { ++ayudas; }
    void MostrarAcerca() override { ++acercas; }

    std::deque<std::string> guardar;
    std::deque<std::optional<std::string>> abrir;
    std::deque<Respuesta> respuestas;
    int dialogosGuardar = 0, dialogosAbrir = 0, preguntas = 0, terminaciones = 0;
    int enfoques = 0, ayudas = 0, acercas = 0;

private:
    template <class T> static T Sacar(std::deque<T>& cola, T siVacia) {
        if (cola.empty()) return siVacia;
        T valor = std::move(cola.front());
        cola.pop_front();
        return valor;
    }
};

} // namespace trazalia
