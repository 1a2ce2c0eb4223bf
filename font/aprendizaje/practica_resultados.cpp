// A practice's results: how each step went and the CSV that keeps them, with the shape, the date
// and the mode before the steps and the totals after them.

#include "aprendizaje/practica.h"

#include "shapes/numeros.h"

#include <algorithm>

namespace trazalia {

namespace {

using i64 = std::int64_t;

std::string N(i64 valor) {
    return TextoEntero(valor);
}

std::string Par(PixelMundo p) {
    return TextoPixel(p.x, p.y);
}

} // namespace

// Steps count from 1 and step `paso` is kept at `intentos_[paso - 1]`. Step 0 or a step past the
// recorded attempts gets a static empty list, so the caller always receives a reference that stays
// valid.
const std::vector<std::string>& Practica::Respuestas(std::size_t paso) const {
    static const std::vector<std::string> ninguna;
    if (paso < 1 || paso > intentos_.size()) return ninguna;
    return intentos_[paso - 1].respuestas;
}

// `paso_` is the step in progress, so only steps below it are judged. For example, with `paso_` =
// 3, steps 1 and 2 read "bien" or "mal" and step 3 reads "sin hacer". A single recorded failure is
// enough for "mal".
std::string_view Practica::Resultado(std::size_t paso) const {
    if (paso < 1 || paso > intentos_.size() || paso >= paso_) return "sin hacer";
    return intentos_[paso - 1].fallos > 0 ? "mal" : "bien";
}

// Keeps each pixel at its first appearance, in order. Each pixel is checked by a linear search of
// those already kept.
std::vector<PixelMundo> Practica::PixelesDistintos(std::size_t paso) const {
    // A circle's copies meet on the diagonals and on the axes: the same pixel twice.
    std::vector<PixelMundo> v;
    for (const PixelMundo& p : PixelesPaso(paso))
        if (std::ranges::find(v, p) == v.end()) v.push_back(p);
    return v;
}

// Builds three blocks separated by blank lines, each line ending in CRLF. The first block is the
// shape with the date and mode, the second is one row per step, and the third is the totals.
std::string Practica::Csv(std::string_view fecha) const {
    const bool circulo = traza_.tipo == TipoFigura::Circulo;
    std::string s;
    if (circulo) {
        // The centre is stored in canvas coordinates in the trace, so it goes through `Mundo` to
        // be written in world coordinates.
        const PixelMundo centro = Mundo(
            {static_cast<std::int32_t>(traza_.x1), static_cast<std::int32_t>(traza_.y1), true});
        s += "Figura,Tipo,Centro x,Centro y,Radio\r\n" + N(numero_) + ",circunferencia," +
             N(centro.x) + "," + N(centro.y) + "," + N(traza_.radio) + "\r\n";
    } else {
        // The line's ends are read from the walk itself: the single pixel of step 0 and that of
        // the last step, `Pasos()`.
        const PixelMundo desde = PixelesPaso(0).front(), hasta = PixelesPaso(Pasos()).front();
        s += "Figura,Tipo,x1,y1,x2,y2\r\n" + N(numero_) + ",línea," + N(desde.x) + "," +
             N(desde.y) + "," + N(hasta.x) + "," + N(hasta.y) + "\r\n";
    }
    // Only the date goes through `CeldaCsv`. The mode's name is written as it is.
    s += "Fecha,Modo\r\n" + CeldaCsv(std::string(fecha)) + "," + std::string(NombreModo(modo_)) +
         "\r\n\r\n";
    // The pixel column is plural for a circle because each of its steps lists several symmetric
    // pixels. The value column takes the decision's name for this kind of shape.
    s += std::string("Paso,") + (circulo ? "Píxeles" : "Píxel") + "," +
         std::string(NombreDecision(traza_.tipo)) + ",Respuestas,Resultado\r\n";
    for (std::size_t paso = 1; paso <= Pasos(); ++paso) {
        std::string pixeles;
        for (const PixelMundo& p : PixelesDistintos(paso))
            pixeles += (pixeles.empty() ? "" : " ") + Par(p);
        std::string respuestas;
        for (const std::string& r : Respuestas(paso))
            respuestas += (respuestas.empty() ? "" : "; ") + r;
        s += N(static_cast<i64>(paso)) + "," + CeldaCsv(pixeles) + "," + N(ValorPaso(paso)) + "," +
             CeldaCsv(respuestas) + "," + std::string(Resultado(paso)) + "\r\n";
    }
    // "Hechos" is `paso_ - 1` because `paso_` counts from 1 and names the step still open. For
    // example, `paso_` = 1 gives 0 steps done.
    s += "\r\nPasos,Hechos,A la primera,Fallos\r\n" + N(static_cast<i64>(Pasos())) + "," +
         N(static_cast<i64>(paso_ - 1)) + "," + N(static_cast<i64>(aciertos_)) + "," +
         N(static_cast<i64>(fallos_)) + "\r\n";
    return s;
}

} // namespace trazalia
