/*
 * Turns a comparison of the program's walk with another algorithm's into Spanish text:
 * explanations of why the two agree or differ, the rows of the measures table, a note and a canvas
 * legend. NotaComparacion builds its explanation through ExplicarComparacion, which picks
 * ExplicarDda or ExplicarPuntoMedio by the identity of the other walk's ficha and the shape's
 * type. Any other pairing gets no explanation. ExplicarDda depends on Mitades, which finds the DDA
 * steps that fall on a half. ContarMitad retells each of those steps and adds, through Programa,
 * the pixel the program's own line lights at the same step.
 */
#include "aprendizaje/comparacion_texto.h"

#include "aprendizaje/algoritmos/dda.h"
#include "aprendizaje/algoritmos/puntomedio.h"
#include "aprendizaje/traza_texto.h"
#include "shapes/numeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <numeric>

namespace trazalia {

namespace {

using i64 = std::int64_t;

//! The half steps told in full; the others are only named.
constexpr std::size_t MitadesContadas = 3;
//! The most step numbers named after them.
constexpr std::size_t MitadesNombradas = 12;

std::string N(i64 valor) {
    return TextoEntero(valor);
}

std::string Par(i64 x, i64 y) {
    return TextoPixel(x, y);
}

//! The shortest text that reads back as the same double: the digits that the table's ten
//! decimals round away.
std::string Exacto(double valor) {
    // to_chars without a format gives the shortest digits that read back as the same double; if
    // the 40 characters do not suffice, it falls back to the usual TextoNumero text.
    std::array<char, 40> texto{};
    const auto [fin, error] = std::to_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc{} ? std::string(texto.data(), fin) : TextoNumero(valor);
}

//! A DDA step whose running position falls on a half on the axis it does not step along by
//! whole pixels: there start + k·d / pasos, and 2·k·d / pasos is odd.
struct Mitad {
    // Index into the DDA's pasos, from 1 to the step count; step 0 is the start pixel and never
    // holds a half.
    std::size_t paso;
    bool enY;     //!< a half between two rows (y), otherwise between two columns (x)
    i64 inicio;   //!< the end it starts from, on that axis
    i64 d;        //!< the side on that axis
    i64 doble;    //!< twice the half: an odd number
    double valor; //!< what the walk held and rounded
};

// The position at step k on one axis is inicio + k·d / pasos, so twice it is 2·inicio + 2·k·d /
// pasos. When pasos divides 2·k·d, that double is whole, and an odd double is a half. For example,
// the line (0, 0) to (4, 1) has pasos = 4. At k = 2, n = 4 and doble = 1, so y = 0.5. The x axis
// has d = 4, which always gives an even doble.
std::vector<Mitad> Mitades(const Figura& f, const Recorrido& dda) {
    const i64 x1 = f.FiguraPosXi, y1 = f.FiguraPosYi;
    const i64 dx = i64{f.FiguraPosXf} - x1, dy = i64{f.FiguraPosYf} - y1;
    const i64 pasos = std::max(std::abs(dx), std::abs(dy));
    std::vector<Mitad> mitades;
    // This relies on the DDA walk holding one step per k plus its first step, so that pasos[k] is
    // step k. A line of zero length has no half.
    if (pasos == 0 || dda.pasos.size() != static_cast<std::size_t>(pasos) + 1) return mitades;
    for (i64 k = 1; k <= pasos; ++k) {
        for (const bool enY : {false, true}) {
            const i64 inicio = enY ? y1 : x1, d = enY ? dy : dx;
            const i64 n = 2 * k * d;
            if (n % pasos != 0) continue;
            const i64 doble = 2 * inicio + n / pasos;
            const auto valor = dda.pasos[static_cast<std::size_t>(k)].Valor(enY ? 1 : 0);
            // For a negative odd doble, % gives −1, not 0, so halves left of or above the origin
            // still count. A step without the value the walk held is skipped.
            if (doble % 2 == 0 || !valor) continue;
            mitades.push_back({static_cast<std::size_t>(k), enY, inicio, d, doble, *valor});
        }
    }
    return mitades;
}

//! What the program's own walk lights at the same step, beside the DDA's pixel.
std::string Programa(const Recorrido& propio, std::size_t paso, const PixelAlgoritmo& dda) {
    // Only the first pixel of the program's step is compared. The result is empty when the
    // program's walk has no such step or no pixels there.
    if (paso >= propio.pasos.size() || propio.PixelesDe(paso).empty()) return {};
    const PixelAlgoritmo& suyo = propio.PixelesDe(paso).front();
    if (suyo.x == dda.x && suyo.y == dda.y) return " Es el mismo píxel que enciende el programa.";
    std::string s = " El programa enciende " + Par(suyo.x, suyo.y);
    // Value 0 of the program's line step is its error term e, which a step before any decision
    // lacks.
    const auto e = propio.pasos[paso].Valor(0);
    if (e && *e == 0)
        return s + ": su término de error es e = 0, un empate, que resuelve avanzando en los "
                   "dos ejes.";
    return e ? s + " (e = " + N(static_cast<i64>(*e)) + ")." : s + ".";
}

std::string ContarMitad(const Mitad& m, const Recorrido& propio, const Recorrido& dda) {
    const std::string eje = m.enY ? "y" : "x";
    const double mitad = static_cast<double>(m.doble) / 2.0;
    // Division truncates toward zero. doble = 1 gives 0, and doble = −1 gives (−2)/2 = −1, the row
    // below −0.5.
    const i64 abajo = (m.doble - 1) / 2; // the row or column below the half: doble is odd
    // par is where an exact half goes under round-half-to-even; llega is where the value the walk
    // really held goes.
    const auto par = static_cast<i64>(RedondearPar(mitad));
    const auto llega = static_cast<i64>(RedondearPar(m.valor));
    const auto pixeles = dda.PixelesDe(m.paso);
    const std::string pixel = pixeles.empty() ? std::string() : Par(pixeles[0].x, pixeles[0].y);
    std::string s = "Paso " + N(static_cast<i64>(m.paso)) + ": ";
    // An exact match means the summed position landed on the half itself. Otherwise float error
    // left it just off the half, and the ten-decimal table hides that.
    if (m.valor == mitad) {
        s += eje + " = " + TextoNumero(mitad) + ", justo entre " +
             (m.enY ? "las filas " : "las columnas ") + N(abajo) + " y " + N(abajo + 1) +
             ", va al par, " + N(par) + ": el DDA enciende " + pixel + ".";
    } else {
        // Mitades checked that the step count equals the walk's steps minus one. std::gcd works on
        // magnitudes, so the sign stays on the numerator: d = 3 with 6 steps prints 1/2.
        const i64 pasos = static_cast<i64>(dda.pasos.size()) - 1;
        const i64 g = std::gcd(m.d, pasos);
        const std::string incremento = N(m.d / g) + "/" + N(pasos / g);
        s += "la tabla muestra " + eje + " = " + TextoNumero(mitad) + ", pero la " + eje +
             " que el DDA redondea es " + Exacto(m.valor) + ": " + incremento +
             " no tiene forma exacta en coma flotante, y " + N(static_cast<i64>(m.paso)) +
             " sumas suyas" + (m.inicio != 0 ? " desde " + eje + " = " + N(m.inicio) : "") +
             " se quedan justo " + (m.valor < mitad ? "por debajo" : "por encima") +
             " de la mitad, así que va a " + N(llega) + " (una mitad exacta " +
             (llega == par ? "también iría" : "iría") + " a " + N(par) +
             ", el par): el DDA enciende " + pixel + ".";
    }
    // The program's pixel is added only when the DDA lit one at that step, because Programa
    // compares against it.
    if (!pixeles.empty()) s += Programa(propio, m.paso, pixeles[0]);
    return s;
}

std::vector<std::string> ExplicarDda(const Figura& f, const Recorrido& propio,
                                     const Recorrido& dda) {
    const std::vector<Mitad> mitades = Mitades(f, dda);
    if (mitades.empty()) return {};
    // The opening sentence names the axis of the first half only.
    const std::string eje = mitades.front().enY ? "y" : "x";
    std::vector<std::string> frases{
        "El DDA lleva su posición al píxel más cercano, y una mitad exacta está a la misma "
        "distancia de dos: el programa la redondea al entero par (0.5 va a 0, 1.5 a 2, 2.5 a 2, "
        "-0.5 a 0), la regla con la que convierte en entero cualquier valor, para que las "
        "mitades no caigan todas hacia el mismo lado; el (int)(" +
        eje + " + 0.5) de los libros las subiría todas."};
    // Up to three halves are told in full. The next up to twelve are named by step number, with
    // "…" for any beyond. With 20 halves, the text says 17 more steps, lists halves 4 to 15 and
    // ends in ", …".
    for (std::size_t i = 0; i < mitades.size() && i < MitadesContadas; ++i)
        frases.push_back(ContarMitad(mitades[i], propio, dda));
    if (mitades.size() > MitadesContadas) {
        const std::size_t otros = mitades.size() - MitadesContadas;
        std::string s = otros == 1 ? "En otro paso la posición cae también en una mitad: "
                                   : "En otros " + N(static_cast<i64>(otros)) +
                                         " pasos la posición cae también en una mitad: ";
        for (std::size_t i = MitadesContadas;
             i < mitades.size() && i < MitadesContadas + MitadesNombradas; ++i) {
            // " y " goes only before the very last half. When the list is cut short, every
            // separator is a comma.
            if (i > MitadesContadas) s += i + 1 == mitades.size() ? " y " : ", ";
            s += N(static_cast<i64>(mitades[i].paso));
        }
        frases.push_back(s + (otros > MitadesNombradas ? ", …" : "."));
    }
    return frases;
}

std::vector<std::string> ExplicarPuntoMedio(const Recorrido& propio, const Recorrido& libro,
                                            const Comparacion& c) {
    // The sentence claims equal signs, so it is given only when both circles light the same
    // pixels. Step 1 is the first with a decision: step 0 sets the axis pixels.
    if (!c.soloPropios.empty() || !c.soloOtros.empty()) return {};
    if (propio.pasos.size() < 2 || libro.pasos.size() < 2) return {};
    // Value 2 is the program's d and the midpoint's p. p here is the value before the update, the
    // starting 1 − r, so r = 10 gives p = −9.
    const auto d = propio.pasos[1].Valor(2), p = libro.pasos[1].Valor(2);
    if (!d || !p) return {};
    return {"No es casualidad: con un radio entero, los dos deciden cada paso con el mismo signo. "
            "Con u la columna del paso y w la fila del paso anterior, el programa suma los "
            "errores de los dos candidatos, d = 2u² + (w − 1)² + w² − 2R², y el punto medio mira "
            "la circunferencia en el punto entre ellos, p = u² + (w − ½)² − R² − ¼, un número "
            "entero cuando R lo es. Desarrollando, d = 2p + 1: d > 0 justo cuando p ≥ 0, así que "
            "los dos bajan a la fila de dentro en los mismos pasos. En el primer paso, d = " +
            N(static_cast<i64>(*d)) + " = 2·(" + N(static_cast<i64>(*p)) + ") + 1."};
}

} // namespace

std::vector<std::string> ExplicarComparacion(const Figura& figura, const Recorrido& propio,
                                             const Recorrido& otro,
                                             const Comparacion& comparacion) {
    // Dispatch is by the ficha's address, so only these two catalogue rows, each with its own
    // shape type, get explained.
    if (otro.ficha == &FichaDda && figura.Tipo() == TipoFigura::Linia)
        return ExplicarDda(figura, propio, otro);
    if (otro.ficha == &FichaPuntoMedio && figura.Tipo() == TipoFigura::Circulo)
        return ExplicarPuntoMedio(propio, otro, comparacion);
    return {};
}

namespace {

std::string Cuantos(std::size_t n) {
    return N(static_cast<i64>(n));
}

//! A distance as the table shows it: three decimals.
std::string Distancia(double d) {
    std::array<char, 64> texto{};
    const auto [fin, error] =
        std::to_chars(texto.data(), texto.data() + texto.size(), d, std::chars_format::fixed, 3);
    return error == std::errc{} ? std::string(texto.data(), fin) : TextoNumero(d);
}

//! The steps of a circle's walk after the one of its four axis pixels.
std::size_t Vueltas(const Recorrido& r) {
    // The first step of a circle's walk sets the four axis pixels; an empty walk has no steps at
    // all.
    return r.pasos.empty() ? 0 : r.pasos.size() - 1;
}

std::string_view Nombre(const FichaAlgoritmo* ficha) {
    return ficha ? ficha->nombre : std::string_view();
}

//! Where two circles that light the same pixels still differ: where each walk stops and what a
//! step costs. The other walk is spoken of by what its row of the catalogue says of it.
std::string DiferenciaCirculos(const DatosComparacion& d) {
    const Operaciones& oa = d.comparacion.propios.operaciones;
    const Operaciones& ob = d.comparacion.otros.operaciones;
    // The leading space lets this be appended directly after the preceding sentence.
    std::string s = " Difieren en dónde se detiene el recorrido y en lo que cuesta cada paso: el "
                    "del programa sigue mientras x < " +
                    CotaOctante() + " y da " + Cuantos(Vueltas(d.propio)) +
                    " pasos tras los ejes, con d calculada de nuevo en cada uno (" +
                    N(oa.multiplicacionesEnteras) + " multiplicaciones y " + N(oa.sumasEnteras) +
                    " sumas enteras); ";
    const auto costo = " (" + N(ob.multiplicacionesEnteras) + " multiplicaciones y " +
                       N(ob.sumasEnteras) + " sumas enteras).";
    const FichaAlgoritmo* otro = d.ficha;
    // Without a stop condition in the catalogue, the other walk is named and all its steps are
    // counted, the axis step included.
    if (!otro || otro->parada.empty())
        return s + "el de " + std::string(Nombre(otro)) + " da " + Cuantos(d.otro.pasos.size()) +
               " pasos" + costo;
    std::string_view valor;
    // The last non-empty value name is kept: for the midpoint's {"u", "v", "p"} it is "p".
    for (const std::string_view nombre : otro->valores)
        if (!nombre.empty()) valor = nombre;
    s += std::string(otro->enFrase) + " sigue mientras " + std::string(otro->parada) + " y da " +
         Cuantos(Vueltas(d.otro)) + " pasos";
    if (!valor.empty()) s += ", actualizando " + std::string(valor);
    return s + costo;
}

} // namespace

std::vector<FilaMedidas> MedidasComparacion(const DatosComparacion& d) {
    const Medidas& a = d.comparacion.propios;
    const Medidas& b = d.comparacion.otros;
    // The first column is always the program's walk, the second the other.
    std::vector<FilaMedidas> filas{
        {"Píxeles", Cuantos(a.pixeles), Cuantos(b.pixeles)},
        {"Solo en uno de los dos", Cuantos(a.soloEste), Cuantos(b.soloEste)},
        {"Distancia máxima a la curva", Distancia(a.distanciaMaxima), Distancia(b.distanciaMaxima)},
        {"Distancia media a la curva", Distancia(a.distanciaMedia), Distancia(b.distanciaMedia)},
    };
    // The weighted mean equals the plain one unless intensities vary, so this row is shown only
    // for algorithms that give them.
    if (d.ficha && d.ficha->conIntensidades)
        filas.push_back({"Media ponderada por la intensidad", Distancia(a.distanciaMediaPonderada),
                         Distancia(b.distanciaMediaPonderada)});
    const Operaciones& oa = a.operaciones;
    const Operaciones& ob = b.operaciones;
    filas.push_back({"Sumas enteras por paso", N(oa.sumasEnteras), N(ob.sumasEnteras)});
    filas.push_back({"Multiplicaciones enteras por paso", N(oa.multiplicacionesEnteras),
                     N(ob.multiplicacionesEnteras)});
    filas.push_back({"Operaciones en coma flotante por paso", N(oa.operacionesFlotantes),
                     N(ob.operacionesFlotantes)});
    filas.push_back({"Comparaciones por paso", N(oa.comparaciones), N(ob.comparaciones)});
    return filas;
}

std::string NotaComparacion(const DatosComparacion& d) {
    const Comparacion& c = d.comparacion;
    // What a learner may read as a fault.
    std::string porque;
    // Each sentence carries its own leading space so it joins the text that precedes it.
    for (const std::string& frase : ExplicarComparacion(d.figura, d.propio, d.otro, c))
        porque += " " + frase;
    std::string s = "Distancias en píxeles, del centro de cada píxel a la curva verdadera. ";
    // Identical pixels get the explanation of why they agree. For circles, the note adds the
    // difference in stop and cost that remains.
    if (c.soloPropios.empty() && c.soloOtros.empty()) {
        s += "Los dos encienden los mismos píxeles." + porque;
        if (d.figura.Tipo() == TipoFigura::Circulo) s += DiferenciaCirculos(d);
        return s;
    }
    // This counts the pixels that only one of the two walks lights; each set counts once, so the
    // sum has no overlap.
    const std::size_t total = c.soloPropios.size() + c.soloOtros.size();
    return s + "Difieren en " + Cuantos(total) + (total == 1 ? " píxel" : " píxeles") + ": " +
           Cuantos(c.soloPropios.size()) + " solo del programa (borde azul en el lienzo) y " +
           Cuantos(c.soloOtros.size()) + " solo de " + std::string(Nombre(d.ficha)) +
           " (borde rojo y amarillo)." + porque;
}

std::string LeyendaComparacion(const FichaAlgoritmo& ficha) {
    const std::string otro(ficha.nombre);
    // The opacity remark appears only when the other algorithm lights pixels at varying intensity.
    return "En el lienzo, en morado los píxeles de " + otro +
           (ficha.conIntensidades ? " (más opacos cuanto más intensos)" : "") +
           "; con borde rojo y amarillo los que solo enciende " + otro +
           ", con borde azul los que solo enciende el programa.";
}

} // namespace trazalia
