/*
 * Appends the practice's two snapshot members, as JSON text, to a string the caller is building.
 * AnadirPractica gives the running practice's counters and its last answer. AnadirUltimaPractica
 * gives an ended practice in full, using AnadirPaso for each step's pixels, value and answers.
 * While a practice runs, only the first member is non-null. Neither function writes a separating
 * comma, so the caller places them.
 */
#include "script/practica_json.h"

#include "commands/motor.h"
#include "lenguaje/json.h"

#include <cstdint>

namespace trazalia::guion {

namespace {

// Sizes are written as signed 64-bit integers.
std::int64_t Cuenta(std::size_t n) {
    return static_cast<std::int64_t>(n);
}

//! One step of the results: its world pixels (each once), its value, the answers given in
//! order and how it went.
void AnadirPaso(std::string& salida, const Practica& p, std::size_t paso) {
    salida.append("{");
    AnadirMiembro(salida, "paso", Cuenta(paso));
    salida.append(", \"pixeles\": [");
    bool primero = true;
    // Each pixel is written once, as an [x, y] pair in world coordinates; the comma goes only
    // before the second and later pairs.
    for (const PixelMundo& px : p.PixelesDistintos(paso)) {
        salida.append(primero ? "[" : ", [");
        primero = false;
        AnadirEntero(salida, px.x);
        salida.append(", ");
        AnadirEntero(salida, px.y);
        salida.append("]");
    }
    salida.append("], ");
    AnadirMiembro(salida, "valor", p.ValorPaso(paso));
    salida.append(", \"respuestas\": [");
    primero = true;
    for (const std::string& r : p.Respuestas(paso)) {
        if (!primero) salida.append(", ");
        primero = false;
        AnadirCadenaJson(salida, r);
    }
    salida.append("], ");
    AnadirMiembro(salida, "resultado", p.Resultado(paso));
    salida.append("}");
}

} // namespace

void AnadirPractica(std::string& salida, const Motor& m) {
    salida.append("\"practica\": ");
    // UltimaPractica() is dereferenced below without a null check, and only after Practicando()
    // has said a practice runs.
    if (!m.Practicando()) {
        salida.append("null");
        return;
    }
    const Practica& p = *m.UltimaPractica();
    salida.append("{");
    AnadirMiembro(salida, "figura", p.NumeroFigura());
    salida.append(", ");
    AnadirMiembro(salida, "paso", Cuenta(p.Paso()));
    salida.append(", ");
    AnadirMiembro(salida, "pasos", Cuenta(p.Pasos()));
    salida.append(", ");
    // Any wait other than Valor is written as "pixel".
    AnadirMiembro(salida, "espera", p.Espera() == EsperaPractica::Valor ? "valor" : "pixel");
    salida.append(", ");
    AnadirMiembro(salida, "aciertos", Cuenta(p.Aciertos()));
    salida.append(", ");
    AnadirMiembro(salida, "fallos", Cuenta(p.Fallos()));
    salida.append(", \"ultimo\": ");
    // The last answer is null before the first one is given, and otherwise the string "bien" or
    // "mal".
    switch (p.Ultima()) {
    case UltimaRespuesta::Ninguna:
        salida.append("null");
        break;
    case UltimaRespuesta::Bien:
        AnadirCadenaJson(salida, "bien");
        break;
    case UltimaRespuesta::Mal:
        AnadirCadenaJson(salida, "mal");
        break;
    }
    salida.append("}");
}

void AnadirUltimaPractica(std::string& salida, const Motor& m) {
    salida.append("\"ultima_practica\": ");
    const Practica* p = m.UltimaPractica();
    // Null both when no practice ever ran and while one runs, so a running practice's expected
    // pixels and values never reach the output.
    if (!p || m.Practicando()) {
        salida.append("null");
        return;
    }
    salida.append("{");
    AnadirMiembro(salida, "figura", p->NumeroFigura());
    salida.append(", ");
    AnadirMiembro(salida, "modo", NombreModo(p->Modo()));
    salida.append(", ");
    AnadirMiembro(salida, "pasos", Cuenta(p->Pasos()));
    salida.append(", ");
    // Paso() is read as one past the steps done: with Paso() at 6, "hechos" is 5.
    AnadirMiembro(salida, "hechos", Cuenta(p->Paso() - 1));
    salida.append(", ");
    AnadirMiembro(salida, "aciertos", Cuenta(p->Aciertos()));
    salida.append(", ");
    AnadirMiembro(salida, "fallos", Cuenta(p->Fallos()));
    salida.append(", \"detalle\": [");
    // Steps run from 1 to Pasos() inclusive, matching the 1-based "paso" that each entry carries.
    for (std::size_t paso = 1; paso <= p->Pasos(); ++paso) {
        if (paso > 1) salida.append(", ");
        AnadirPaso(salida, *p, paso);
    }
    salida.append("]}");
}

} // namespace trazalia::guion
