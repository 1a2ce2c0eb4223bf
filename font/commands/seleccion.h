#pragma once
//! The selection window that modify, delete and the transformations begin with, and what the
//! transformations share once their shapes are selected.

#include "commands/comando.h"
#include "commands/previa.h"
#include "shapes/figura.h"
#include "transforms/mapa.h"

#include <cstdint>
#include <functional>
#include <string>

namespace trazalia {

class Motor;

//! A window in world coordinates with its edges in order: xi < xf, yi < yf (or equal).
struct Rectangulo {
    double xi, yi, xf, yf;
};

//! The strict inside test of one shape against the window.
[[nodiscard]] bool DentroDeVentana(const Figura& f, const Rectangulo& r);

//! The window dragged on the canvas: the press keeps a corner, the release gives the window.
class VentanaSeleccion {
public:
    void Abrir(const Motor& m, double px, double py);
    [[nodiscard]] Rectangulo Cerrar(const Motor& m, double px, double py) const;
    //! The window from the corner kept by the press to the pointer at (px, py), for a view.
    [[nodiscard]] VistaPrevia Previa(const Motor& m, double px, double py) const {
        return PreviaVentana(m, xi_, yi_, px, py);
    }

private:
    double xi_ = 0, yi_ = 0;
};

//! A command that first selects shapes with a window: it waits in `espera`, its first step, the
//! press opens the window (`abierto`) and the release selects what lies inside, or goes back to
//! waiting. The steps are the command's own.
class ComandoSeleccion : public Comando {
public:
    void Pulsar(Motor& m, double px, double py) final;
    void Soltar(Motor& m, double px, double py) final;
    //! The window from its corner to the pointer, while the button is held.
    [[nodiscard]] VistaPrevia Previa(const Motor& m, double px, double py) const final;

protected:
    ComandoSeleccion(std::uint8_t espera, std::uint8_t abierto, bool soloLaPrimera = false)
        : espera_(espera), abierto_(abierto), soloLaPrimera_(soloLaPrimera) {}

    //! Shapes were selected: the command moves on to its next state.
    virtual void Seleccionadas(Motor& m) = 0;
    //! A press once the shapes are selected.
    virtual void PulsarTrasSeleccion(Motor& m, double x, double y);
    //! The last window closed.
    [[nodiscard]] const Rectangulo& Ventana() const { return cerrada_; }

private:
    std::uint8_t espera_;
    std::uint8_t abierto_;
    bool soloLaPrimera_;
    VentanaSeleccion ventana_;
    Rectangulo cerrada_{0, 0, 0, 0};
};

//! A change of one shape, made on a working copy; false when a new value does not fit its field.
using CambioFigura = std::function<bool(Figura&)>;

//! Applies `cambio` to every entry of Seleccion, first to last; a shape held twice is changed
//! twice, in order. Only when every result fits are the shapes stored, made white and the
//! selection emptied. Otherwise no shape changes, the selection stays as it is and the console
//! says "Valores fuera de rango". True when applied.
[[nodiscard]] bool AplicarASeleccion(Motor& m, const CambioFigura& cambio);
//! AplicarASeleccion moving the defining points of every selected shape with `mapa`.
[[nodiscard]] bool MapearSeleccion(Motor& m, const MapaPunto& mapa);

//! The end of a transformation that was applied: panel 1 cleared, the echo, back to idle.
void FinTransformacion(Motor& m, const std::string& eco);

//! The second point of a two-point move, picked or typed: the selection moves by the vector from
//! `desde` to (x, y), " -> Pf(x,y)" is echoed and the command ends. A refused move keeps the
//! command waiting where it is.
void TrasladarHasta(Motor& m, PuntoMundo desde, double x, double y);

} // namespace trazalia
