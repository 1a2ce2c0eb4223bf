// A practice's steps in words: the candidates, the value with its formula, the choice. Spanish,
// as the log shows it; the numbers are the trace's, the pixels world pixels.

#include "aprendizaje/practica.h"

#include "canvas/octantes.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <array>
#include <limits>

namespace trazalia {

namespace {

using i64 = std::int64_t;

std::string N(i64 valor) {
    return TextoEntero(valor);
}

//! World pixels of a shape and its trace fit 32 bits: a 16-bit position plus a 16-bit radius.
PixelMundo Px(i64 x, i64 y) {
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

std::string Par(PixelMundo p) {
    return TextoPixel(p.x, p.y);
}

//! The octant table's copies in the order the practice tries them: the canvas's rows grow
//! downwards, so the table's first copy is the one below the centre; a learner's pixel equally
//! near two copies is spoken of as the one above, then the right one, as the practice always has.
constexpr std::array<std::size_t, 8> OrdenCopias = {1, 3, 0, 2, 5, 7, 4, 6};

//! Copy `k` of the octant table of the offset (u, v) from a circle's centre, in world
//! coordinates.
PixelMundo Copia(std::size_t k, i64 u, i64 v) {
    // Taking `k` modulo the table's size maps any index to one of the table's copies.
    const CopiaOctante& c = CopiasOctante[k % CopiasOctante.size()];
    // The y offset is negated because the table's Dy follows canvas rows, which grow downwards,
    // while world y grows upwards.
    return Px(c.Dx(u, v), -c.Dy(u, v));
}

i64 Distancia2(PixelMundo a, PixelMundo b) {
    // Both coordinates are widened to 64 bits before subtracting, so neither the difference nor
    // its square can overflow. For example, (3, 4) and (0, 0) give 25.
    const i64 x = i64{a.x} - b.x, y = i64{a.y} - b.y;
    return x * x + y * y;
}

} // namespace

// Builds the opening sentence of a practice or exam. Its wording depends on the mode, the kind of
// shape, whether values are asked for, and how many steps lie wholly off the canvas.
std::string Practica::Presentacion() const {
    const std::string nombre(NombreDecision(traza_.tipo));
    const i64 pasos = static_cast<i64>(Pasos());
    std::string s = (modo_.examen ? "Examen de la figura " : "Práctica de la figura ") + N(numero_);
    if (traza_.tipo == TipoFigura::Circulo) {
        // The centre and the pixels are given in world coordinates, converted from the trace's
        // canvas pixels through `Mundo`. The step count is followed by "paso" or "pasos" according
        // to its number.
        s += ", la circunferencia de centro " +
             Par(Mundo({static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1),
                        true})) +
             " y radio " + N(traza_.radio) + ": " + N(pasos) + (pasos == 1 ? " paso" : " pasos") +
             ". Los cuatro píxeles de los ejes ya están puestos; cada paso pide " +
             (modo_.valores ? "el valor de decisión d y " : "") +
             "uno de sus ocho píxeles simétricos, cualquiera.";
    } else {
        // A line is presented by its two ends as the walk reaches them: the pixel of step 0 and
        // that of the last step.
        s += ", la línea de " + Par(PixelesPaso(0).front()) + " a " +
             Par(PixelesPaso(static_cast<std::size_t>(pasos)).front()) + ": " + N(pasos) +
             (pasos == 1 ? " paso" : " pasos") +
             ". El píxel inicial ya está puesto; cada paso pide " +
             (modo_.valores ? "el término de error e y " : "") + "su píxel.";
    }
    if (modo_.examen)
        s += " Cada respuesta cuenta una vez: una equivocada queda anotada y el paso sigue con la "
             "correcta.";
    // Step 0, the pixels already placed, is not counted. A step counts as outside only if none of
    // its pixels is on the canvas. For example, a circle step with one of its eight copies inside
    // does not count.
    std::size_t fuera = 0;
    for (std::size_t paso = 1; paso < traza_.pasos.size(); ++paso) {
        const auto pixeles = traza_.PixelesDe(paso);
        fuera += std::ranges::none_of(pixeles, &PixelTraza::dentro) ? 1 : 0;
    }
    if (fuera == 1)
        s += " Un paso queda fuera del lienzo: introduce sus coordenadas en la consola.";
    if (fuera > 1)
        s += " " + N(static_cast<i64>(fuera)) +
             " pasos quedan fuera del lienzo: introduce sus coordenadas en la consola.";
    return s;
}

// Shows the value's formula, its substitution, the evaluated terms and the result. `paso` must be
// at least 1, because the previous step is read.
std::string Practica::Formula(std::size_t paso) const {
    const i64 valor = ValorPaso(paso);
    if (traza_.tipo == TipoFigura::Circulo) {
        // `w` is the previous step's v, because the decision is taken before v moves. With R = 5
        // at step 1 (u = 1, w = 5), the terms shown are 2 + 16 + 25 − 50.
        const i64 u = traza_.pasos[paso].u, w = traza_.pasos[paso - 1].v, R = traza_.radio;
        return "Con u = " + N(u) + ", w = " + N(w) + " (la v del paso anterior) y R = " + N(R) +
               ": d = 2·u² + (w − 1)² + w² − 2·R² = 2·" + N(u) + "² + (" + N(w) + " − 1)² + " +
               N(w) + "² − 2·" + N(R) + "² = " + N(2 * u * u) + " + " + N((w - 1) * (w - 1)) +
               " + " + N(w * w) + " − " + N(2 * R * R) + " = " + N(valor) + ".";
    }
    const LadosRecta l = traza_.LadosLinea();
    // `mayor` and `menor` name the deltas of the longer and shorter axes, so the same sentences
    // serve steep and shallow lines.
    const std::string mayor = l.xMayor ? "dx" : "dy", menor = l.xMayor ? "dy" : "dx";
    // For example, with dx = 5, dy = 2 and x the longer axis, the first term is 2·2 − 5 = −1.
    if (paso == 1)
        return "El primer término es e = 2·" + menor + " − " + mayor + " = 2·" + N(l.Menor()) +
               " − " + N(l.Mayor()) + " = " + N(valor) + ".";
    // A step's e is the previous e plus the increment that the previous e chose. Continuing the
    // example: −1 < 0 gives −1 + 4 = 3; then 3 ≥ 0 gives 3 + 4 − 10 = −3.
    const i64 antes = ValorPaso(paso - 1);
    if (antes >= 0)
        return "El paso anterior tenía e = " + N(antes) + " ≥ 0, así que e pasa a e + 2·" + menor +
               " − 2·" + mayor + " = " + N(antes) + " + " + N(2 * l.Menor()) + " − " +
               N(2 * l.Mayor()) + " = " + N(valor) + ".";
    return "El paso anterior tenía e = " + N(antes) + " < 0, así que e pasa a e + 2·" + menor +
           " = " + N(antes) + " + " + N(2 * l.Menor()) + " = " + N(valor) + ".";
}

// Gives the same sentences as `Formula` but stops before the evaluated sums and the result,
// leaving the arithmetic to the learner. Its wording must stay in step with `Formula`'s.
std::string Practica::Sustituida(std::size_t paso) const {
    if (traza_.tipo == TipoFigura::Circulo) {
        const i64 u = traza_.pasos[paso].u, w = traza_.pasos[paso - 1].v, R = traza_.radio;
        return "Con u = " + N(u) + ", w = " + N(w) + " (la v del paso anterior) y R = " + N(R) +
               ": d = 2·u² + (w − 1)² + w² − 2·R² = 2·" + N(u) + "² + (" + N(w) + " − 1)² + " +
               N(w) + "² − 2·" + N(R) + "²";
    }
    const LadosRecta l = traza_.LadosLinea();
    const std::string mayor = l.xMayor ? "dx" : "dy", menor = l.xMayor ? "dy" : "dx";
    if (paso == 1)
        return "El primer término es e = 2·" + menor + " − " + mayor + " = 2·" + N(l.Menor()) +
               " − " + N(l.Mayor());
    const i64 antes = ValorPaso(paso - 1);
    if (antes >= 0)
        return "El paso anterior tenía e = " + N(antes) + " ≥ 0, así que e pasa a e + 2·" + menor +
               " − 2·" + mayor + " = " + N(antes) + " + 2·" + N(l.Menor()) + " − 2·" + N(l.Mayor());
    return "El paso anterior tenía e = " + N(antes) + " < 0, así que e pasa a e + 2·" + menor +
           " = " + N(antes) + " + 2·" + N(l.Menor());
}

// Picks the copy whose candidate at v = w lies nearest `cerca`. With no pixel given, it returns
// the first copy of `OrdenCopias`. Because the comparison is strict, a tie keeps the copy that
// comes earlier in `OrdenCopias`.
std::size_t Practica::CopiaCercana(std::size_t paso, std::optional<PixelMundo> cerca) const {
    const i64 u = traza_.pasos[paso].u, w = traza_.pasos[paso - 1].v;
    const PixelMundo centro =
        Mundo({static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1), true});
    std::size_t copia = OrdenCopias.front();
    if (!cerca) return copia;
    // Starting at the largest value ensures that the first copy tried is always taken.
    i64 mejor = std::numeric_limits<i64>::max();
    for (const std::size_t k : OrdenCopias) {
        const PixelMundo c = Copia(k, u, w);
        // The copy's offset is added to the centre in 64 bits before narrowing, as everywhere else
        // in this file.
        const i64 d = Distancia2(Px(i64{centro.x} + c.x, i64{centro.y} + c.y), *cerca);
        if (d < mejor) {
            mejor = d;
            copia = k;
        }
    }
    return copia;
}

// A line step has one pixel, which is returned as it is. A circle returns the chosen v, that of
// the step itself, in the copy nearest `cerca`.
PixelMundo Practica::Elegido(std::size_t paso, std::optional<PixelMundo> cerca) const {
    if (traza_.tipo != TipoFigura::Circulo) return PixelesPaso(paso).front();
    const PixelMundo centro =
        Mundo({static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1), true});
    const PixelMundo c =
        Copia(CopiaCercana(paso, cerca), traza_.pasos[paso].u, traza_.pasos[paso].v);
    return Px(i64{centro.x} + c.x, i64{centro.y} + c.y);
}

// Both candidates start from the previous step's pixel in canvas coordinates: one is a move along
// the longer axis only, the other a move along both axes. All three pixels are returned in world
// coordinates, together with the longer axis's name.
Practica::CandidatosLinea Practica::CandidatosDe(std::size_t paso) const {
    const LadosRecta l = traza_.LadosLinea();
    const PixelTraza& antes = traza_.PixelesDe(paso - 1).front();
    const std::int32_t sx = l.sx, sy = l.sy;
    return {Mundo(antes),
            Mundo({antes.x + (l.xMayor ? sx : 0), antes.y + (l.xMayor ? 0 : sy), true}),
            Mundo({antes.x + sx, antes.y + sy, true}), l.xMayor ? "x" : "y"};
}

std::string Practica::Candidatos(std::size_t paso, std::optional<PixelMundo> cerca) const {
    if (traza_.tipo == TipoFigura::Circulo) {
        const i64 u = traza_.pasos[paso].u, w = traza_.pasos[paso - 1].v;
        const PixelMundo centro = Mundo(
            {static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1), true});
        // The copy of the candidates nearest the learner's pixel, so that the numbers speak of
        // the part of the circle the learner was looking at.
        const std::size_t copia = CopiaCercana(paso, cerca);
        // Maps a value of v to the world pixel of the chosen copy, so both candidates are named in
        // the same part of the circle.
        const auto en = [&](i64 v) {
            const PixelMundo c = Copia(copia, u, v);
            return Par(Px(i64{centro.x} + c.x, i64{centro.y} + c.y));
        };
        return "Los candidatos son " + en(w) + ", con v = w = " + N(w) + ", y " + en(w - 1) +
               ", con v = w − 1 = " + N(w - 1) + ", un píxel más cerca del centro.";
    }
    const CandidatosLinea c = CandidatosDe(paso);
    return "Desde " + Par(c.desde) + " los candidatos son " + Par(c.uno) + ", un paso solo en " +
           c.eje + ", y " + Par(c.dos) + ", un paso en x y en y.";
}

// The circle's rule names only d > 0 and d < 0, because d is odd and can never be zero.
std::string Practica::Pista(std::size_t paso, std::optional<PixelMundo> cerca) const {
    // The learner finishes the sum and applies the rule: the result and the choice are left out.
    const std::string s = Candidatos(paso, cerca) + " " + Sustituida(paso) + " = ?";
    if (traza_.tipo == TipoFigura::Circulo)
        return s + " Si d > 0, el primero se aleja más de la circunferencia y se elige el "
                   "segundo; si d < 0, el primero.";
    const std::string eje = traza_.LadosLinea().EjeMayor();
    return s + " Si e ≥ 0, se avanza en x y en y; si e < 0, solo en " + eje + ".";
}

std::string Practica::Explicar(std::size_t paso, std::optional<PixelMundo> cerca) const {
    const i64 valor = ValorPaso(paso);
    const std::string s = Candidatos(paso, cerca) + " " + Formula(paso);
    if (traza_.tipo == TipoFigura::Circulo) {
        // d is always odd (2u² and 2R² are even, (w − 1)² + w² is odd): a circle never ties.
        return s +
               (valor > 0 ? " Como d > 0, el primero se aleja más de la circunferencia: se elige "
                          : " Como d < 0, el primero se aleja menos de la circunferencia: se "
                            "elige ") +
               Par(Elegido(paso, cerca)) + " o cualquiera de sus píxeles simétricos.";
    }
    // `desde` is unused here. `uno` is the straight move, `dos` the diagonal one, and `eje` the
    // name of the longer axis.
    const auto [desde, uno, dos, eje] = CandidatosDe(paso);
    if (valor > 0) return s + " Como e ≥ 0, se avanza en x y en y: " + Par(dos) + ".";
    if (valor < 0) return s + " Como e < 0, se avanza solo en " + eje + ": " + Par(uno) + ".";
    // Zero takes the diagonal move, matching the walk's e ≥ 0 test, so the explanation agrees with
    // the traced pixel.
    return s +
           " e = 0 es un empate: la recta pasa justo por el punto medio de los dos "
           "candidatos, igual de cerca de los dos. El programa avanza en x y en y cuando "
           "e ≥ 0, también en el empate: " +
           Par(dos) + ".";
}

std::string Practica::PorQueNo(std::size_t paso, PixelMundo pixel) const {
    const std::vector<PixelMundo> elegidos = PixelesPaso(paso);
    if (traza_.tipo == TipoFigura::Circulo) {
        const PasoTraza& p = traza_.pasos[paso];
        // The unchosen v follows from whether v moved. If v stayed at w, the other candidate was w
        // − 1; if v dropped to w − 1, the other was w. For example, w = 5 and v = 4 give 5.
        const i64 otra = p.v == traza_.pasos[paso - 1].v ? p.v - 1 : p.v + 1;
        const PixelMundo centro = Mundo(
            {static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1), true});
        // All eight copies of the unchosen candidate are tested, since the learner may have
        // answered in any of them.
        for (std::size_t k = 0; k < CopiasOctante.size(); ++k) {
            const PixelMundo c = Copia(k, p.u, otra);
            if (Px(i64{centro.x} + c.x, i64{centro.y} + c.y) == pixel)
                return Par(pixel) + " es el candidato que no se elige.";
        }
        return Par(pixel) + " no es ninguno de los dos candidatos ni de sus simétricos.";
    }
    const LadosRecta l = traza_.LadosLinea();
    const PixelTraza& antes = traza_.PixelesDe(paso - 1).front();
    const std::int32_t sx = l.sx, sy = l.sy;
    // If the step moved on both axes, the candidate not taken is the straight move; otherwise it
    // is the diagonal one.
    const bool ambos = traza_.pasos[paso].avance == Avance::DosEjes;
    const PixelMundo otro =
        ambos ? Mundo({antes.x + (l.xMayor ? sx : 0), antes.y + (l.xMayor ? 0 : sy), true})
              : Mundo({antes.x + sx, antes.y + sy, true});
    if (pixel == otro) return Par(pixel) + " es el candidato que no se elige.";
    return Par(pixel) + " no es ninguno de los dos candidatos.";
}

} // namespace trazalia
