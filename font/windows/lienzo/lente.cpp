/*
 * Keeps the lens's numbers consistent with each other: the panel and bar sizes give the view size,
 * which with the magnification bounds the offsets, and every setter ends in Desplazar so the
 * offsets stay within [0, Max]. Conversions between view and canvas positions use the offset and
 * the magnification, and the zoom methods change aumento_ and then reposition through Desplazar or
 * Centrar.
 */
#include "windows/lienzo/lente.h"

#include <algorithm>
#include <cmath>

namespace trazalia {

namespace {

// A negative maximo counts as 0, so an empty range pins the value at 0.
std::int64_t Acotar(std::int64_t valor, std::int64_t maximo) {
    return std::clamp<std::int64_t>(valor, 0, std::max<std::int64_t>(maximo, 0));
}

} // namespace

void Lente::Rectangulo::Abarcar(int x, int y) {
    if (Vacio()) {
        *this = {x, y, x + 1, y + 1};
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x + 1);
    y1 = std::max(y1, y + 1);
}

void Lente::Barras(int altoHorizontal, int anchoVertical) {
    altoBarraH_ = std::max(altoHorizontal, 0);
    anchoBarraV_ = std::max(anchoVertical, 0);
    // Bar thickness changes the view size and so the offset range: the present offsets are clamped
    // again.
    Desplazar(desplX_, desplY_);
}

void Lente::Medidas(int ancho, int alto) {
    ancho_ = std::max(ancho, 0);
    alto_ = std::max(alto, 0);
    Desplazar(desplX_, desplY_);
}

int Lente::AnchoVista() const {
    return ConBarras() ? std::max(ancho_ - anchoBarraV_, 0) : ancho_;
}

int Lente::AltoVista() const {
    return ConBarras() ? std::max(alto_ - altoBarraH_, 0) : alto_;
}

// The magnified canvas is at most 16384 * 64 wide, which an int holds.
int Lente::MaxDesplX() const {
    // Example: canvas 800 wide, bar 15, at 4x: 3200 - 785 = 2415; at 1x there are no bars, 800 -
    // 800 = 0.
    return std::max(ancho_ * aumento_ - AnchoVista(), 0);
}

int Lente::MaxDesplY() const {
    return std::max(alto_ * aumento_ - AltoVista(), 0);
}

void Lente::Desplazar(std::int64_t x, std::int64_t y) {
    desplX_ = static_cast<int>(Acotar(x, MaxDesplX()));
    desplY_ = static_cast<int>(Acotar(y, MaxDesplY()));
}

double Lente::ALienzo(double vista, int despl) const {
    if (aumento_ == 1) return vista;
    // Example: m = 4, offset 10, view 5.5: floor(15.5 / 4) = 3.
    return std::floor((vista + despl) / aumento_);
}

double Lente::LienzoX(double vistaX) const {
    return ALienzo(vistaX, desplX_);
}

double Lente::LienzoY(double vistaY) const {
    return ALienzo(vistaY, desplY_);
}

std::int64_t Lente::VistaX(int lienzoX) const {
    return static_cast<std::int64_t>(lienzoX) * aumento_ - desplX_;
}

std::int64_t Lente::VistaY(int lienzoY) const {
    return static_cast<std::int64_t>(lienzoY) * aumento_ - desplY_;
}

Lente::Rectangulo Lente::Visibles() const {
    const int m = aumento_;
    Rectangulo r;
    r.x0 = std::min(desplX_ / m, ancho_);
    r.y0 = std::min(desplY_ / m, alto_);
    // Rounds up so that a pixel shown only in part counts. Example: m = 4, offset 10, view 785
    // wide: x0 = 2, x1 = 798 / 4 = 199.
    r.x1 = std::min((desplX_ + AnchoVista() + m - 1) / m, ancho_);
    r.y1 = std::min((desplY_ + AltoVista() + m - 1) / m, alto_);
    // A view with no area shows nothing, so the rectangle is made empty.
    if (AnchoVista() == 0 || AltoVista() == 0) r.x1 = r.x0, r.y1 = r.y0;
    return r;
}

double Lente::CentroX() const {
    return (desplX_ + AnchoVista() / 2.0) / aumento_;
}

double Lente::CentroY() const {
    return (desplY_ + AltoVista() / 2.0) / aumento_;
}

void Lente::Centrar(double lienzoX, double lienzoY) {
    const auto cerca = [](double v) {
        // Far beyond any range: the clamp decides, and the conversion stays defined.
        return static_cast<std::int64_t>(std::clamp(std::round(v), -1e15, 1e15));
    };
    Desplazar(cerca(lienzoX * aumento_ - AnchoVista() / 2.0),
              cerca(lienzoY * aumento_ - AltoVista() / 2.0));
}

int Lente::Mayor() const {
    // upper_bound finds the first strictly larger value; at 64 there is none, so 64 stays.
    const auto* p = std::upper_bound(Aumentos.begin(), Aumentos.end(), aumento_);
    return p == Aumentos.end() ? Aumentos.back() : *p;
}

int Lente::Menor() const {
    // lower_bound lands on aumento_ itself, so the one before it is the next smaller; at 1 there
    // is none, so 1 stays.
    const auto* p = std::lower_bound(Aumentos.begin(), Aumentos.end(), aumento_);
    return p == Aumentos.begin() ? Aumentos.front() : *(p - 1);
}

bool Lente::Ampliar(int aumento, double vistaX, double vistaY) {
    // Rejects an unchanged or unlisted magnification before any state changes.
    if (aumento == aumento_ ||
        std::find(Aumentos.begin(), Aumentos.end(), aumento) == Aumentos.end())
        return false;
    // The offset that puts the same spot of the pixel under the pointer, then nudged so that
    // rounding never lets the pointer slip into a neighbour.
    const auto nuevo = [&](double vista, int despl) -> std::int64_t {
        const double v = std::clamp(vista, -1e9, 1e9);
        const double s = v + despl;
        const double pixel = std::floor(s / aumento_);
        // Clamping into [desde, hasta] keeps the pointer over the same pixel. Example: 4x to 8x,
        // view 5, offset 10: pixel 3, wished 25, range [19, 26]; (5 + 25) / 8 = 3.75, still pixel
        // 3.
        const double deseado = std::floor(s * aumento / aumento_ - v);
        const double desde = std::ceil(pixel * aumento - v);
        const double hasta = std::ceil((pixel + 1) * aumento - v) - 1;
        return static_cast<std::int64_t>(std::clamp(deseado, desde, hasta));
    };
    const std::int64_t x = nuevo(vistaX, desplX_);
    const std::int64_t y = nuevo(vistaY, desplY_);
    // The offsets are worked out at the old magnification and only then clamped to the new range,
    // which can move the pixel off the pointer near the edges.
    aumento_ = aumento;
    Desplazar(x, y);
    return true;
}

bool Lente::AmpliarEnCentro(int aumento) {
    if (aumento == aumento_ ||
        std::find(Aumentos.begin(), Aumentos.end(), aumento) == Aumentos.end())
        return false;
    // The centre is taken before aumento_ changes, since CentroX divides by it.
    const double x = CentroX(), y = CentroY();
    aumento_ = aumento;
    Centrar(x, y);
    return true;
}

int Lente::AumentoQueMuestra(const Rectangulo& r) const {
    // The margin is a pixel on each side: two in each direction.
    const std::int64_t ancho = static_cast<std::int64_t>(r.x1) - r.x0 + 2;
    const std::int64_t alto = static_cast<std::int64_t>(r.y1) - r.y0 + 2;
    // The bars are subtracted whatever the present magnification, so the answer does not depend on
    // it.
    const std::int64_t anchoVista = ancho_ - anchoBarraV_, altoVista = alto_ - altoBarraH_;
    int aumento = Aumentos.front();
    // Ascending order means the last one that fits is the largest. Example: r = [10, 20) gives 12;
    // in a 785 view 64 * 12 = 768 fits.
    for (const int a : Aumentos)
        if (ancho * a <= anchoVista && alto * a <= altoVista) aumento = a;
    return aumento;
}

void Lente::Encuadrar(const Rectangulo& r, int aumento) {
    // When aumento is already the present one this changes nothing, and the centring still takes
    // place.
    AmpliarEnCentro(aumento);
    // The middle of a half-open range: [10, 20) gives 15, the edge between pixels 14 and 15.
    Centrar((static_cast<double>(r.x0) + r.x1) / 2, (static_cast<double>(r.y0) + r.y1) / 2);
}

} // namespace trazalia
