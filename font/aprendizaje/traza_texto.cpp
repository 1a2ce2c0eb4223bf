/*
 * Turns a Traza into Spanish text: the headers and cells of its step table, a sentence that
 * explains one step, and the whole table as CSV. Every pixel is shown in world coordinates through
 * the Origen, so the numbers match what the user typed. ExplicarPaso and FilaTraza switch on the
 * shape's kind and hand off to helpers for lines, circles and points, which read a step's decision
 * value, its advance and its span of pixels. TablaCsv writes ColumnasTraza as the header and then
 * FilaTraza for each step, each row through FilaCsv. PasosMasAnchos picks the rows that could be
 * widest from numbers alone, without making their text.
 */
#include "aprendizaje/traza_texto.h"

#include "canvas/octantes.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace trazalia {

namespace {

using i64 = std::int64_t;

std::string N(i64 valor) {
    return TextoEntero(valor);
}

std::string Par(i64 x, i64 y) {
    return TextoPixel(x, y);
}

//! A canvas pixel in world coordinates: y grows upwards, as the user reads it.
std::string Pixel(Origen o, i64 x, i64 y) {
    return Par(o.MundoPixelX(x), o.MundoPixelY(y));
}

std::string Pixel(Origen o, const PixelTraza& p) {
    return Pixel(o, p.x, p.y);
}

// Counts the step's pixels whose dentro flag is false; for example, a circle step with 8 pixels, 3
// of them off the canvas, gives 3. Both the table's Fuera cell and FraseFuera use it.
std::size_t Fuera(const Traza& t, std::size_t paso) {
    std::size_t n = 0;
    for (const PixelTraza& p : t.PixelesDe(paso))
        n += p.dentro ? 0 : 1;
    return n;
}

//! The sentence about pixels off the canvas, with a leading blank; empty when there are none.
std::string FraseFuera(const Traza& t, std::size_t paso) {
    // Single-pixel steps (every point step, and every line step) are tested before fuera == total
    // so that they get the singular wording; a step of 8 pixels with 8 off gets the plural, and
    // with 3 off gets " 3 de ellos quedan fuera del lienzo.".
    const std::size_t fuera = Fuera(t, paso), total = t.pasos[paso].cuantos;
    if (fuera == 0) return {};
    if (total == 1) return " Queda fuera del lienzo: no cambia nada.";
    if (fuera == total) return " Todos quedan fuera del lienzo: no cambian nada.";
    return " " + N(static_cast<i64>(fuera)) +
           (fuera == 1 ? " de ellos queda fuera del lienzo."
                       : " de ellos quedan fuera del lienzo.");
}

//! A list "a, b, c y d".
std::string Enumerar(const Traza& t, std::size_t paso, Origen o) {
    // For four pixels the separators are ", ", ", " and then " y " before the last; one pixel
    // gives just that pixel and a step without pixels gives the empty string.
    const auto pixeles = t.PixelesDe(paso);
    std::string s;
    for (std::size_t i = 0; i < pixeles.size(); ++i) {
        if (i > 0) s += i + 1 == pixeles.size() ? " y " : ", ";
        s += Pixel(o, pixeles[i]);
    }
    return s;
}

// ---- The line.
std::string AvanceLinea(const Traza& t, std::size_t paso) {
    // A straight step is named by the longer axis, because Bresenham's loop always moves along
    // that axis and only sometimes along the other.
    const LadosRecta l = t.LadosLinea();
    switch (t.pasos[paso].avance) {
    case Avance::Ninguno:
        return "inicio";
    case Avance::UnEje:
        return std::string("en ") + l.EjeMayor();
    case Avance::DosEjes:
        return "en x e y";
    }
    // Reached only when avance holds a value outside the three enumerators.
    return {};
}

// ultimo is the index of the last step, so a one-pixel line has ultimo 0 and step 0 alone says
// that it starts and ends there. Step 0 otherwise sets out the two sides and the first error term;
// with dx = 5 and dy = 2 the longer axis is x and the formula reads "2·2 − 5 = " followed by
// PrimerError. A later step shows the term that chose it and then the term after it, using the
// increments of LadosRecta.
std::string ExplicarLinea(const Traza& t, std::size_t paso, Origen o) {
    const LadosRecta l = t.LadosLinea();
    const std::string mayor = l.EjeMayor(), menor = l.EjeMenor();
    const std::string dMayor = "d" + mayor, dMenor = "d" + menor;
    // Every line step sets one pixel, and this helper reads it as the step's first pixel, so the
    // step must have one.
    const PixelTraza& pixel = t.PixelesDe(paso).front();
    const i64 ultimo = static_cast<i64>(t.pasos.size()) - 1;
    std::string s = "Paso " + N(static_cast<i64>(paso)) + " de " + N(ultimo) + ": ";
    if (paso == 0) {
        if (ultimo == 0)
            return s + "la línea empieza y acaba en el píxel " + Pixel(o, pixel) +
                   ", su único paso." + FraseFuera(t, paso);
        return s + "el píxel inicial " + Pixel(o, pixel) + "." + FraseFuera(t, paso) +
               " dx = " + N(l.dx) + " y dy = " + N(l.dy) + ": el eje largo es " + mayor +
               ", así que cada paso avanza uno en " + mayor + ", y también uno en " + menor +
               " cuando el término de error no es negativo. El primer término es e = 2·" + dMenor +
               " − " + dMayor + " = 2·" + N(l.Menor()) + " − " + N(l.Mayor()) + " = " +
               N(l.PrimerError()) + ".";
    }
    // After step 0 every line step carries its error term; 0 is only the fallback for a missing
    // optional.
    const i64 e = t.pasos[paso].decision.value_or(0);
    const bool ambos = t.pasos[paso].avance == Avance::DosEjes;
    s += "e = " + N(e) + ". ";
    s += ambos ? "Como e ≥ 0, se avanza en x y en y: "
               : "Como e < 0, se avanza solo en " + mayor + ": ";
    s += Pixel(o, pixel) + "." + FraseFuera(t, paso);
    // The last step stops here, because no later step uses the term that would follow.
    if (static_cast<i64>(paso) == ultimo) return s + " Es el píxel final.";
    if (ambos)
        return s + " El término pasa a e + 2·" + dMenor + " − 2·" + dMayor + " = " + N(e) + " + " +
               N(2 * l.Menor()) + " − " + N(2 * l.Mayor()) + " = " + N(e + l.IncrementoDiagonal()) +
               ".";
    return s + " El término pasa a e + 2·" + dMenor + " = " + N(e) + " + " + N(2 * l.Menor()) +
           " = " + N(e + l.IncrementoRecto()) + ".";
}

// ---- The circle.
std::string EleccionCirculo(const PasoTraza& p) {
    // Only the axis step has no decision value. A value of exactly 0 falls into "misma fila", the
    // same as a negative one.
    if (!p.decision) return "ejes";
    return *p.decision > 0 ? "fila hacia el centro" : "misma fila";
}

// Step 0 covers three cases: radius 0, where the four axis pixels are the centre itself; a
// negative radius, where the loop takes no turn; and the usual case. Each later step rebuilds d
// from u, the row w that the walk stood on before it, and R. For example, with R = 5 and the first
// turn u = 1, w = 5, the terms give 2 + 16 + 25 − 50 = −7, so the pixel of the same row, (1, 5),
// is chosen.
std::string ExplicarCirculo(const Traza& t, std::size_t paso, Origen o) {
    // vueltas leaves out the axis step, so it counts only the loop's turns.
    const i64 R = t.radio, vueltas = static_cast<i64>(t.pasos.size()) - 1;
    const std::string centro = Pixel(o, t.x1, t.y1);
    if (paso == 0) {
        std::string s = "Paso 0: ";
        if (R == 0)
            return s + "con radio 0 los cuatro píxeles de los ejes son el propio centro " + centro +
                   ", y el bucle no da ningún paso." + FraseFuera(t, paso);
        if (R < 0)
            return s + "el radio es negativo (R = " + N(R) +
                   "): los cuatro píxeles de los ejes quedan a " + N(-R) + " del centro " + centro +
                   ", el primero a su izquierda: " + Enumerar(t, paso, o) +
                   ". El bucle no da ningún paso, porque " + CotaOctante() +
                   " queda a la izquierda de cx." + FraseFuera(t, paso);
        s += "antes del bucle se ponen los cuatro píxeles de los ejes, a R = " + N(R) +
             " del centro " + centro + ": " + Enumerar(t, paso, o) + "." + FraseFuera(t, paso);
        if (vueltas > 0)
            s += " Después el bucle da " + N(vueltas) + (vueltas == 1 ? " paso" : " pasos") +
                 ", mientras x < " + CotaOctante() + ": u va de 1 a " + N(vueltas) +
                 ", un poco más allá de los 45 grados.";
        return s;
    }
    const PasoTraza& p = t.pasos[paso];
    // The candidates of a step sit on the row of the step before it, so w is taken from the
    // earlier step; the pixel printed at the end is the one the trace actually chose.
    const i64 w = t.pasos[paso - 1].v, d = p.decision.value_or(0), u = p.u;
    std::string s = "Paso " + N(static_cast<i64>(paso)) + " de " + N(vueltas) + ": d = 2·" + N(u) +
                    "² + (" + N(w) + " − 1)² + " + N(w) + "² − 2·" + N(R) + "² = " + N(2 * u * u) +
                    " + " + N((w - 1) * (w - 1)) + " + " + N(w * w) + " − " + N(2 * R * R) + " = " +
                    N(d) +
                    ", la suma de los errores con signo de los dos candidatos: " + Par(u, w) +
                    ", en la misma fila, y " + Par(u, w - 1) + ", una fila más cerca del centro. ";
    s += d > 0 ? "Como d > 0, el de la misma fila se aleja más de la circunferencia: se elige "
               : "Como d < 0, el de la misma fila se aleja menos de la circunferencia: se elige ";
    return s + Par(p.u, p.v) + ". Se ponen sus ocho píxeles simétricos." + FraseFuera(t, paso);
}

// ---- The point.
constexpr const char* NombresPunto[5] = {"el punto", "derecha", "izquierda", "arriba", "abajo"};
constexpr const char* FrasesPunto[5] = {"el píxel del propio punto", "el píxel de su derecha",
                                        "el píxel de su izquierda", "el píxel de encima",
                                        "el píxel de debajo"};

std::string ExplicarPunto(const Traza& t, std::size_t paso, Origen o) {
    // A point's pixels are numbered from 1 in the text, while the steps of lines and circles count
    // from 0.
    std::string s = "Píxel " + N(static_cast<i64>(paso) + 1) + " de 5: " + FrasesPunto[paso % 5] +
                    ", " + Pixel(o, t.PixelesDe(paso).front()) + "." + FraseFuera(t, paso);
    if (paso == 0) s += " Un punto se pinta como una cruz de cinco píxeles.";
    return s;
}

// An empty cell where the step has no decision value: a circle's axis step, a line's first pixel,
// or any pixel of a point.
std::string Decision(const PasoTraza& p) {
    return p.decision ? N(*p.decision) : std::string();
}

} // namespace

// For example, a,b becomes "a,b" in quotes, and a text holding a quote has that quote doubled
// inside the surrounding quotes; a text without a comma, a quote or a line end passes through
// unchanged.
std::string CeldaCsv(const std::string& texto) {
    if (texto.find_first_of(",\"\r\n") == std::string::npos) return texto;
    std::string s = "\"";
    for (const char c : texto)
        s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

// The divisor is printed from RaizDeDos itself, so the text shows the same number the walk divides
// by.
std::string CotaOctante() {
    return "cx + R / " + TextoNumero(RaizDeDos);
}

std::string_view NombreDecision(TipoFigura tipo) {
    return tipo == TipoFigura::Circulo ? "d" : "e";
}

// The number of headers must equal the number of cells that FilaTraza gives for the same kind: 7
// for a circle, 6 for a line, 5 for a point and 1 otherwise.
std::vector<std::string> ColumnasTraza(TipoFigura tipo) {
    switch (tipo) {
    case TipoFigura::Circulo:
        return {"Paso", "u", "v", "d", "Elección", "Fuera", "Píxeles"};
    case TipoFigura::Linia:
        return {"Paso", "x", "y", "e", "Avance", "Fuera"};
    case TipoFigura::Punto:
        return {"Paso", "x", "y", "Píxel", "Fuera"};
    case TipoFigura::Otro:
        break;
    }
    return {"Paso"};
}

// A line's or a point's row shows the step's first pixel in world coordinates; a circle's row
// instead lists every pixel of the step, separated by spaces.
std::vector<std::string> FilaTraza(const Traza& t, std::size_t paso, Origen o) {
    const PasoTraza& p = t.pasos[paso];
    const PixelTraza& primero = t.PixelesDe(paso).front();
    const std::size_t fuera = Fuera(t, paso);
    std::string textoFuera = fuera == 0 ? std::string() : N(static_cast<i64>(fuera));
    switch (t.tipo) {
    case TipoFigura::Circulo: {
        std::string pixeles;
        for (const PixelTraza& px : t.PixelesDe(paso))
            pixeles += (pixeles.empty() ? "" : " ") + Pixel(o, px);
        return {N(static_cast<i64>(paso)),
                N(p.u),
                N(p.v),
                Decision(p),
                EleccionCirculo(p),
                std::move(textoFuera),
                std::move(pixeles)};
    }
    case TipoFigura::Linia:
        return {N(static_cast<i64>(paso)),   N(o.MundoPixelX(primero.x)),
                N(o.MundoPixelY(primero.y)), Decision(p),
                AvanceLinea(t, paso),        std::move(textoFuera)};
    case TipoFigura::Punto:
        return {N(static_cast<i64>(paso) + 1), N(o.MundoPixelX(primero.x)),
                N(o.MundoPixelY(primero.y)), NombresPunto[paso % 5], std::move(textoFuera)};
    case TipoFigura::Otro:
        break;
    }
    return {N(static_cast<i64>(paso))};
}

// An empty trace gives no steps. Each Extremos records the least and greatest value of one number
// along with the step where it first appeared, because the strict comparisons keep the earlier
// step when values tie.
std::vector<std::size_t> PasosMasAnchos(const Traza& t, Origen o) {
    if (t.pasos.empty()) return {};
    // A number's text is widest at one end of the range of its values: the most digits, or the
    // sign with them.
    struct Extremos {
        i64 menor = 0, mayor = 0;
        std::size_t pasoMenor = 0, pasoMayor = 0;
        bool visto = false;
        void Tomar(i64 v, std::size_t paso) {
            if (!visto || v < menor) {
                menor = v;
                pasoMenor = paso;
            }
            if (!visto || v > mayor) {
                mayor = v;
                pasoMayor = paso;
            }
            visto = true;
        }
    };
    // The characters of a number as N writes it.
    const auto largo = [](i64 v) {
        // For example, −120 starts at 2 for the sign and digit, and the loop runs twice (−120 →
        // −12 → −1), giving 4 characters.
        std::size_t n = v < 0 ? 2 : 1;
        for (; v <= -10 || v >= 10; v /= 10)
            ++n;
        return n;
    };
    // The slots hold, in order, u, v, the decision value, and the x and y of each step's first
    // pixel.
    std::array<Extremos, 5> extremos{};
    // A list of pixels is widest where its numbers have the most digits together, which need
    // not be at the end of any one of them.
    std::size_t listaMasLarga = 0, largoLista = 0;
    for (std::size_t paso = 0; paso < t.pasos.size(); ++paso) {
        const PasoTraza& p = t.pasos[paso];
        extremos[0].Tomar(p.u, paso);
        extremos[1].Tomar(p.v, paso);
        if (p.decision) extremos[2].Tomar(*p.decision, paso);
        // A step without pixels has no pixel numbers and no list to measure.
        if (p.cuantos == 0) continue;
        const PixelTraza& primero = t.pixeles[p.primero];
        extremos[3].Tomar(primero.x, paso);
        extremos[4].Tomar(primero.y, paso);
        std::size_t lista = 0;
        for (const PixelTraza& px : t.PixelesDe(paso))
            lista += largo(o.MundoPixelX(px.x)) + largo(o.MundoPixelY(px.y)) + 5;
        if (lista > largoLista) {
            largoLista = lista;
            listaMasLarga = paso;
        }
    }
    // The first step, the last step and the longest list are always included; sorting and unique
    // then leave each step once, in ascending order, so a one-step trace gives just {0}.
    std::vector<std::size_t> pasos = {0, t.pasos.size() - 1, listaMasLarga};
    for (const Extremos& e : extremos)
        if (e.visto) pasos.insert(pasos.end(), {e.pasoMenor, e.pasoMayor});
    // The iterator forms: the fuzz build's clang does not take the range form of unique.
    std::sort(pasos.begin(), pasos.end());
    pasos.erase(std::unique(pasos.begin(), pasos.end()), pasos.end());
    return pasos;
}

// A shape of unknown kind gives the empty string.
std::string ExplicarPaso(const Traza& t, std::size_t paso, Origen o) {
    switch (t.tipo) {
    case TipoFigura::Circulo:
        return ExplicarCirculo(t, paso, o);
    case TipoFigura::Linia:
        return ExplicarLinea(t, paso, o);
    case TipoFigura::Punto:
        return ExplicarPunto(t, paso, o);
    case TipoFigura::Otro:
        break;
    }
    return {};
}

// Each row ends in CR LF, including the last, so rows can be joined one after another.
std::string FilaCsv(const std::vector<std::string>& celdas) {
    std::string s;
    for (std::size_t c = 0; c < celdas.size(); ++c) {
        if (c > 0) s += ',';
        s += CeldaCsv(celdas[c]);
    }
    return s + "\r\n";
}

// A trace without steps gives the header row alone.
std::string TablaCsv(const Traza& t, Origen o) {
    std::string s = FilaCsv(ColumnasTraza(t.tipo));
    for (std::size_t paso = 0; paso < t.pasos.size(); ++paso)
        s += FilaCsv(FilaTraza(t, paso, o));
    return s;
}

} // namespace trazalia
