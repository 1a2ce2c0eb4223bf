#include "commands/seleccion.h"

#include "commands/motor.h"
#include "commands/textos.h"
#include "shapes/numeros.h"
#include "transforms/traslacion.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace trazalia {

namespace {

//! Strictly inside: a point on an edge is not.
bool Dentro(int x, int y, const Rectangulo& r) {
    return x > r.xi && x < r.xf && y > r.yi && y < r.yf;
}

} // namespace

bool DentroDeVentana(const Figura& f, const Rectangulo& r) {
    // Fields widen to int before the sums, so a circle near the 16-bit limits is judged exactly.
    const int x1 = f.FiguraPosXi, y1 = f.FiguraPosYi;
    switch (f.Tipo()) {
    case TipoFigura::Punto:
        return Dentro(x1, y1, r);
    case TipoFigura::Linia:
        // Both ends, each against every edge: a line with an end outside lies partly outside.
        return Dentro(x1, y1, r) && Dentro(f.FiguraPosXf, f.FiguraPosYf, r);
    case TipoFigura::Circulo: {
        const int radio = f.FiguraRadio;
        return x1 - radio > r.xi && x1 + radio < r.xf && y1 - radio > r.yi && y1 + radio < r.yf;
    }
    case TipoFigura::Otro:
        break;
    }
    return false;
}

void VentanaSeleccion::Abrir(const Motor& m, double px, double py) {
    xi_ = m.MundoX(px);
    yi_ = m.MundoY(py);
}

Rectangulo VentanaSeleccion::Cerrar(const Motor& m, double px, double py) const {
    Rectangulo r{xi_, yi_, m.MundoX(px), m.MundoY(py)};
    if (r.xi > r.xf) std::swap(r.xi, r.xf);
    if (r.yi > r.yf) std::swap(r.yi, r.yf);
    return r;
}

void ComandoSeleccion::Pulsar(Motor& m, double px, double py) {
    // The press that opens the window changes the state and does nothing else.
    if (m.Estado.paso == espera_) {
        ventana_.Abrir(m, px, py);
        m.Paso(abierto_, Anuncio::Callado);
        return;
    }
    if (m.Estado.paso != abierto_) PulsarTrasSeleccion(m, m.MundoX(px), m.MundoY(py));
}

VistaPrevia ComandoSeleccion::Previa(const Motor& m, double px, double py) const {
    return m.Estado.paso == abierto_ ? ventana_.Previa(m, px, py) : VistaPrevia{};
}

void ComandoSeleccion::Soltar(Motor& m, double px, double py) {
    if (m.Estado.paso != abierto_) return;
    const Rectangulo& r = cerrada_ = ventana_.Cerrar(m, px, py);
    // What the selection already holds stays; a shape found again is appended again.
    for (const FiguraPtr& f : m.ListaFiguras) {
        if (!DentroDeVentana(*f, r)) continue;
        m.Seleccionar(f);
        if (soloLaPrimera_) break;
    }
    if (m.Seleccion.Count() > 0) {
        m.EscribirConsola(texto::Seleccionadas);
        Seleccionadas(m);
    } else {
        m.EscribirConsola(texto::NingunaSeleccion);
        m.Paso(espera_);
    }
}

void ComandoSeleccion::PulsarTrasSeleccion(Motor&, double, double) {}

bool AplicarASeleccion(Motor& m, const CambioFigura& cambio) {
    // Work on copies so that a refusal half way leaves every shape as it was.
    std::vector<std::pair<FiguraPtr, Figura>> copias;
    std::unordered_map<const Figura*, std::size_t> posicion;
    for (const FiguraPtr& f : m.Seleccion) {
        auto [it, nueva] = posicion.try_emplace(f.get(), copias.size());
        if (nueva) copias.emplace_back(f, *f);
        if (!cambio(copias[it->second].second)) {
            m.Rechazar(texto::FueraDeRango);
            return false;
        }
    }
    m.VaciarSeleccion();
    for (auto& [figura, copia] : copias)
        copia.FiguraColor = figura->FiguraColor; // white again, as the selection left it
    m.CambiarFiguras(std::move(copias));
    return true;
}

bool MapearSeleccion(Motor& m, const MapaPunto& mapa) {
    return AplicarASeleccion(m, [&mapa](Figura& f) { return MapearFigura(f, mapa); });
}

void FinTransformacion(Motor& m, const std::string& eco) {
    m.TextoEstado("");
    m.EcoConsola(eco);
    m.Paso(EnReposo);
}

void TrasladarHasta(Motor& m, PuntoMundo desde, double x, double y) {
    if (!MapearSeleccion(m, Desplazamiento(x - desde.x, y - desde.y))) return;
    FinTransformacion(m, " -> Pf(" + TextoPar(x, y) + ")");
}

} // namespace trazalia
