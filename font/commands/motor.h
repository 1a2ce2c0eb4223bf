#pragma once
//! The engine: all the state of the program and the entry points that both front ends call.

#include "canvas/lienzo.h"
#include "canvas/vista.h"
#include "commands/consola.h"
#include "commands/entrada.h"
#include "commands/estado.h"
#include "commands/puerto.h"
#include "shapes/figuras.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trazalia {

//! The menu items, by their names.
enum class ItemMenu : std::uint8_t {
    MNnuevo, MNcargar, MNguardar, MNcerrar,
    MNPunto, MNLinia, MNCircumferencia, MNModificar, MNEliminar,
    MNTraslacion, MNEscalar, MNSimetria, MNRotar, MNAnular, MNnetejar,
    MNayuda2, MNAcerca,
    // The view: the front end's lens; the engine has nothing to do for them.
    MNAcercar, MNAlejar, MNTamanoReal, MNCuadricula,
};

//! Toolbar entries are numbered 1 to 14.
inline constexpr int BotonesBarra = 14;

class Motor {
public:
    explicit Motor(Puerto& puerto);

    // ---- Entry points: the events of the windows. Positions are canvas pixels.
    void Menu(ItemMenu item);
    //! A click of toolbar entry `indice` (1-based): cancels first, then starts its command.
    void Toolbar(int indice);
    //! Enter in the console input with this line (UTF-8).
    void Enter(std::string_view linea);
    void Press(double x, double y);
    void Release(double x, double y);
    void Move(double x, double y);
    void Esc();
    //! The canvas got a new size (negative sides, as while minimised, keep the old size); the
    //! origin is recomputed and the drawing repainted.
    void Redimensionar(int ancho, int alto);
    //! The close box: runs the exit question; true when the window may close.
    [[nodiscard]] bool SolicitudCierre();

    // ---- Operations that every command uses.
    void EscribirConsola(std::string_view linea) { consola.Escribir(linea); }
    void EcoConsola(std::string_view pieza) { consola.Eco(pieza); }
    void TextoEstado(std::string_view texto) { status1.assign(texto); }
    //! Cancels the command in progress.
    void Anular();
    //! Clear, origin, axes and every shape.
    void Redibujar();
    //! Redibujar after a change that noted its rows in `cambios`: only those rows are repainted
    //! when the rest of the canvas is known to show the drawing (`lienzoAlDia`).
    void RedibujarCambios();
    //! Clear and axes at the present origin.
    void LimpiarLienzo();
    //! Every selected shape white again, the selection empty.
    void VaciarSeleccion();
    void EnfocarConsola() { puerto.EnfocarConsola(); }
    //! Ends the program through the front end; later events do nothing.
    void Terminar();
    //! A typed value of a kind the state does not take.
    void ValorIncorrecto();

    //! World position of a canvas pixel position, unrounded.
    [[nodiscard]] double MundoX(double px) const { return px - oX; }
    [[nodiscard]] double MundoY(double py) const { return oY - py; }

    //! True while the shape appended when a line or circle got its first point is still the
    //! last shape of the drawing (clear all, new drawing and load take it away).
    [[nodiscard]] bool FiguraEnConstruccion() const;
    //! The line without its end or the circle without its radius that the command in progress
    //! is making, while it is still the last shape of the drawing; null when there is none.
    [[nodiscard]] FiguraPtr FiguraSinTerminar() const;
    //! Takes the unfinished shape out of the drawing, so that a command left half way never
    //! leaves a shape the user did not finish.
    void QuitarFiguraSinTerminar();

    // ---- The state, owned here for the whole life of the program.
    figuras ListaFiguras;
    figuras Seleccion;
    EstadoComando Estado = EstadoComando::Reposo;
    std::int16_t Encadenado = 0; // 0 or -1
    std::int16_t oX = 0;
    std::int16_t oY = 0;
    double Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    std::int16_t Num = 0;
    int graAux = 0;
    std::int16_t Dist = 0;
    std::int16_t Conf = 0;
    //! The shape that a line or circle command is completing.
    FiguraPtr enConstruccion;

    Consola consola;
    std::string status1; //!< status panel 1
    std::string status2; //!< status panel 2, the pointer readout
    Lienzo lienzo;
    //! True while the canvas shows exactly what Redibujar would paint: set by Redibujar, cleared
    //! by whatever changes the canvas or the drawing without repainting the rows it touched.
    bool lienzoAlDia = false;
    //! The rows touched by changes since the last repaint.
    FilasCambiadas cambios;
    bool terminado = false;

    Puerto& puerto;

private:
    void Iniciar(EstadoComando primero, std::string_view estadoTexto);
    void Paso();
};

} // namespace trazalia
