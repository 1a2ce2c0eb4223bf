/*
 * Runs point, line and circle creation from the engine's state. A press or a typed input goes to
 * CreacionPress or CreacionEntrada, which dispatch on m.Estado to a helper. The helper checks that
 * the point fits 16 bits, appends or completes a shape in m.ListaFiguras, echoes it and sets the
 * next state. The matching Paso function then prints that state's prompt or, in a created state,
 * draws the last shape and returns to waiting. A line or circle being made is the drawing's last
 * shape, so m.Estado, m.Encadenado and m.Xi, m.Yi must change together with the list.
 */
#include "commands/creacion.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"

#include <cmath>
#include <optional>

namespace trazalia {

using E = EstadoComando;

namespace {

// Converts the typed angle from degrees to radians for the polar line end.
constexpr double Pi = 3.14159265;

struct Punto16 {
    std::int16_t x, y;
};

//! A world point that must go into shape fields; nothing when it does not fit 16 bits.
std::optional<Punto16> A16(double x, double y) {
    // The call is qualified so that it reaches the one-value conversion, which this overload would
    // otherwise hide; one coordinate out of range rejects the whole point.
    const auto px = trazalia::A16(x), py = trazalia::A16(y);
    if (!px || !py) return std::nullopt;
    return Punto16{*px, *py};
}

std::string EcoPunto(double x, double y) {
    return " -> (" + TextoNumero(x) + "," + TextoNumero(y) + ")";
}

// A new shape gets only its type, start point and white colour; the line end or the circle radius
// is set later.
FiguraPtr NuevaFigura(const char* tipo, Punto16 p) {
    auto f = std::make_shared<Figura>();
    f->FiguraTipo = tipo;
    f->FiguraPosXi = p.x;
    f->FiguraPosYi = p.y;
    f->FiguraColor = ColorBlanco;
    return f;
}

// Draws just the last shape at the current origin, with no full redraw; Item counts from 1, so
// Item(Count()) is the last.
void DibujarUltima(Motor& m) {
    m.ListaFiguras.Item(m.ListaFiguras.Count())->Draw(m.lienzo, m.oX, m.oY);
}

//! The point given by a press or by typed coordinates, with its echo values (unrounded).
struct PuntoDado {
    double x, y;
};

// The state is not changed, so the same step waits for a new input.
void FueraDeRango(Motor& m) { m.EscribirConsola(texto::FueraDeRango); }

// ---- point

void Punto(Motor& m, PuntoDado dado) {
    const auto p = A16(dado.x, dado.y);
    if (!p) return FueraDeRango(m);
    m.ListaFiguras.Add(NuevaFigura("p", *p));
    m.EcoConsola(EcoPunto(dado.x, dado.y));
    m.Estado = E::PuntoCreado;
    PasoPunto(m);
    m.TextoEstado("");
}

// ---- line

void InicioLinia(Motor& m, PuntoDado dado) {
    const auto p = A16(dado.x, dado.y);
    if (!p) return FueraDeRango(m);
    m.enConstruccion = NuevaFigura("l", *p);
    m.ListaFiguras.Add(m.enConstruccion);
    m.lienzoAlDia = false; // a shape of the drawing that the canvas does not show yet
    m.EcoConsola(EcoPunto(dado.x, dado.y));
    m.Estado = E::LiniaFinal;
    PasoLinia(m);
}

//! While the first line of a run waits for its end, clear all may have taken it away: the
//! command then starts over from its first point rather than touch a shape that is gone.
bool LiniaPerdida(Motor& m) {
    // Once a run has begun (Encadenado -1), each end appends a new line, so only the first line,
    // still held in the list, can be lost.
    if (m.Encadenado == -1 || m.FiguraEnConstruccion()) return false;
    m.Estado = E::LiniaInicio;
    PasoLinia(m);
    return true;
}

//! The start of the line that the next end point completes.
Punto16 InicioDeLaLinia(const Motor& m) {
    // In a run the start is the previous end, kept in Xi, Yi; otherwise it is the start of the
    // line that InicioLinia appended.
    if (m.Encadenado == -1)
        return {static_cast<std::int16_t>(m.Xi), static_cast<std::int16_t>(m.Yi)};
    const Figura& f = *m.ListaFiguras.Item(m.ListaFiguras.Count());
    return {f.FiguraPosXi, f.FiguraPosYi};
}

//! Sets the end of the line (a new chained one when the run has begun) and finishes it.
void FinLinia(Motor& m, Punto16 inicio, Punto16 fin, const std::string& eco) {
    // In a run a fresh line is appended from the previous end, so in both cases the last shape is
    // the line being finished below.
    if (m.Encadenado == -1) m.ListaFiguras.Add(NuevaFigura("l", inicio));
    // A redraw since the first point showed the line with the end it had then.
    m.lienzoAlDia = false;
    Figura& f = *m.ListaFiguras.Item(m.ListaFiguras.Count());
    f.FiguraPosXf = fin.x;
    f.FiguraPosYf = fin.y;
    m.EcoConsola(eco);
    m.Estado = E::LiniaCreada;
    m.Xi = fin.x;
    m.Yi = fin.y;
    PasoLinia(m);
    m.TextoEstado("");
}

void FinLiniaEnPunto(Motor& m, PuntoDado dado) {
    const auto fin = A16(dado.x, dado.y);
    if (!fin) return FueraDeRango(m);
    FinLinia(m, InicioDeLaLinia(m), *fin, EcoPunto(dado.x, dado.y));
}

void FinLiniaRelativo(Motor& m, const EntradaConsola& e) {
    const Punto16 inicio = InicioDeLaLinia(m);
    // Typed offsets are added to the start: start (10,20) and offsets (5,-3) give end (15,17); the
    // echo shows the offsets.
    const auto fin = A16(double(inicio.x) + e.ValorX, double(inicio.y) + e.ValorY);
    if (!fin) return FueraDeRango(m);
    FinLinia(m, inicio, *fin, EcoPunto(e.ValorX, e.ValorY));
}

void FinLiniaPorAngulo(Motor& m) {
    const double a = m.graAux * Pi / 180;
    // The line runs m.Dist along m.graAux degrees, with each offset rounded to even: length 10 at
    // 90 degrees has a cosine near 0, so the offset is (0,10).
    const double dx = RedondearPar(m.Dist * std::cos(a));
    const double dy = RedondearPar(m.Dist * std::sin(a));
    const Punto16 inicio = InicioDeLaLinia(m);
    const auto fin = A16(inicio.x + dx, inicio.y + dy);
    if (!fin) return FueraDeRango(m);
    FinLinia(m, inicio, *fin, " -> " + TextoEntero(m.graAux) + "\xC2\xBA");
}

// ---- circle

void CentroCirculo(Motor& m, PuntoDado dado) {
    const auto p = A16(dado.x, dado.y);
    if (!p) return FueraDeRango(m);
    m.enConstruccion = NuevaFigura("c", *p);
    m.ListaFiguras.Add(m.enConstruccion);
    m.lienzoAlDia = false; // a shape of the drawing that the canvas does not show yet
    m.EcoConsola(EcoPunto(dado.x, dado.y));
    m.Estado = E::CircRadio;
    PasoCircunferencia(m);
}

bool CirculoPerdido(Motor& m) {
    // The circle has no chained run, so the shape in construction alone decides whether it is
    // lost.
    if (m.FiguraEnConstruccion()) return false;
    m.Estado = E::CircCentro;
    PasoCircunferencia(m);
    return true;
}

void RadioCirculo(Motor& m, double radio) {
    const auto R = trazalia::A16(radio);
    if (!R) return FueraDeRango(m);
    m.ListaFiguras.Item(m.ListaFiguras.Count())->FiguraRadio = *R;
    m.lienzoAlDia = false; // a redraw since the centre showed the circle with no radius
    m.EcoConsola(" -> " + TextoEntero(*R));
    m.Estado = E::CircCreada;
    PasoCircunferencia(m);
    m.TextoEstado("");
}

const Figura& Ultima(const Motor& m) { return *m.ListaFiguras.Item(m.ListaFiguras.Count()); }

} // namespace

void PasoPunto(Motor& m) {
    switch (m.Estado) {
    case E::PuntoEspera: m.EscribirConsola(texto::PromptPunto); break;
    // A created state draws the new shape, then recurses once into the waiting state to print its
    // prompt again.
    case E::PuntoCreado:
        DibujarUltima(m);
        m.Estado = E::PuntoEspera;
        PasoPunto(m);
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void PasoLinia(Motor& m) {
    switch (m.Estado) {
    case E::LiniaInicio:
        // Starting a line resets the run, so the first end completes the appended line instead of
        // adding a chained one.
        m.Encadenado = 0;
        m.EscribirConsola(texto::PromptLiniaInicio);
        break;
    case E::LiniaFinal: m.EscribirConsola(texto::PromptLiniaFinal); break;
    case E::LiniaGrados: m.EscribirConsola(texto::PromptGrados); break;
    case E::LiniaCreada:
        DibujarUltima(m);
        m.Estado = E::LiniaFinal;
        m.Encadenado = -1;
        PasoLinia(m);
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void PasoCircunferencia(Motor& m) {
    switch (m.Estado) {
    case E::CircCentro: m.EscribirConsola(texto::PromptCentro); break;
    case E::CircRadio: m.EscribirConsola(texto::PromptRadio); break;
    case E::CircCreada:
        DibujarUltima(m);
        m.Estado = E::CircCentro;
        PasoCircunferencia(m);
        break;
    default: break;
    }
    m.EnfocarConsola();
}

void CreacionPress(Motor& m, double px, double py) {
    // The press becomes a world point before dispatch; the circle's radius step still uses the raw
    // pixels.
    const PuntoDado dado{m.MundoX(px), m.MundoY(py)};
    switch (m.Estado) {
    case E::PuntoEspera: Punto(m, dado); break;
    case E::LiniaInicio: InicioLinia(m, dado); break;
    case E::LiniaFinal:
        if (!LiniaPerdida(m)) FinLiniaEnPunto(m, dado);
        break;
    case E::CircCentro: CentroCirculo(m, dado); break;
    case E::CircRadio: {
        if (CirculoPerdido(m)) break;
        const Figura& c = Ultima(m);
        // The centre's canvas pixel is oX + x, oY - y: origin (200,150) and centre (10,20) give
        // (210,130), and a press at (213,134) gives radius 5.
        const double du = px - (m.oX + c.FiguraPosXi), dv = py - (m.oY - c.FiguraPosYi);
        RadioCirculo(m, RedondearPar(std::sqrt(du * du + dv * dv)));
        break;
    }
    default: break;
    }
}

bool CreacionEntrada(Motor& m, const EntradaConsola& e) {
    const auto t = e.TipoEntrada;
    const PuntoDado tecleado{static_cast<double>(e.ValorX), static_cast<double>(e.ValorY)};
    // Each step takes only some kinds of input and returns false for the rest; input it takes
    // returns true even when out of range or when the shape was lost.
    switch (m.Estado) {
    case E::PuntoEspera:
        if (t != TipoDeEntrada::Coo) return false;
        Punto(m, tecleado);
        return true;
    case E::LiniaInicio:
        if (t != TipoDeEntrada::Coo) return false;
        InicioLinia(m, tecleado);
        return true;
    case E::LiniaFinal:
        if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Cop && t != TipoDeEntrada::Num)
            return false;
        if (LiniaPerdida(m)) return true;
        if (t == TipoDeEntrada::Coo) {
            FinLiniaEnPunto(m, tecleado);
        } else if (t == TipoDeEntrada::Cop) {
            FinLiniaRelativo(m, e);
        } else {
            // A bare number is the line's length: it is kept in Dist and the step waits for the
            // angle.
            m.Dist = m.Num;
            m.EcoConsola(" -> " + TextoEntero(m.Num));
            m.Estado = E::LiniaGrados;
            PasoLinia(m);
        }
        return true;
    case E::LiniaGrados:
        if (t != TipoDeEntrada::Gra) return false;
        if (!LiniaPerdida(m)) FinLiniaPorAngulo(m);
        return true;
    case E::CircCentro:
        if (t != TipoDeEntrada::Coo) return false;
        CentroCirculo(m, tecleado);
        return true;
    case E::CircRadio: {
        if (t != TipoDeEntrada::Coo && t != TipoDeEntrada::Num) return false;
        if (CirculoPerdido(m)) return true;
        if (t == TipoDeEntrada::Num) {
            RadioCirculo(m, m.Num);
        } else {
            const Figura& c = Ultima(m);
            const double du = double(e.ValorX) - c.FiguraPosXi;
            const double dv = double(e.ValorY) - c.FiguraPosYi;
            RadioCirculo(m, RedondearPar(std::sqrt(du * du + dv * dv)));
        }
        return true;
    }
    default: return false;
    }
}

} // namespace trazalia
