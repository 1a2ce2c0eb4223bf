/*
 * Turns a `Recorrido` into table cells and CSV. `ColumnasRecorrido` gives the header from the
 * algorithm's value names and whether it uses intensities. `FilaRecorrido` gives a step's cells in
 * the same column order. `RecorridoCsv` writes the header and then every step, each through
 * `FilaCsv`.
 */
#include "aprendizaje/recorrido_texto.h"

#include "aprendizaje/traza_texto.h"
#include "shapes/numeros.h"

namespace trazalia {

std::vector<std::string> ColumnasRecorrido(const FichaAlgoritmo& ficha) {
    std::vector<std::string> columnas{"Paso"};
    for (const std::string_view nombre : ficha.valores)
        if (!nombre.empty()) columnas.emplace_back(nombre);
    columnas.emplace_back("Píxeles");
    if (ficha.conIntensidades) columnas.emplace_back("Intensidades");
    return columnas;
}

std::vector<std::string> FilaRecorrido(const Recorrido& r, std::size_t paso) {
    std::vector<std::string> celdas{TextoEntero(static_cast<std::int64_t>(paso))};
    const PasoAlgoritmo& p = r.pasos[paso];
    // Value cells are written only while the walk has a `ficha`, stopping at the first empty name.
    // A step without that value gets an empty cell, so its later columns stay in place.
    for (std::size_t v = 0; r.ficha && v < MaxValoresPaso && !r.ficha->valores[v].empty(); ++v) {
        const auto valor = p.Valor(v);
        celdas.push_back(valor ? TextoNumero(*valor) : std::string());
    }
    std::string pixeles, intensidades;
    // Pixels and intensities are built in the same order, each separated by single spaces, so the
    // nth intensity belongs to the nth pixel.
    for (const PixelAlgoritmo& px : r.PixelesDe(paso)) {
        if (!pixeles.empty()) {
            pixeles += ' ';
            intensidades += ' ';
        }
        pixeles += TextoPixel(px.x, px.y);
        intensidades += TextoNumero(px.intensidad);
    }
    celdas.push_back(std::move(pixeles));
    // Intensities are built for every step but become a cell only for algorithms that use them,
    // matching the header.
    if (r.ficha && r.ficha->conIntensidades) celdas.push_back(std::move(intensidades));
    return celdas;
}

std::string RecorridoCsv(const Recorrido& r) {
    // A walk with no `ficha` gives an empty string, without even a header.
    if (!r.ficha) return {};
    std::string s = FilaCsv(ColumnasRecorrido(*r.ficha));
    for (std::size_t paso = 0; paso < r.pasos.size(); ++paso)
        s += FilaCsv(FilaRecorrido(r, paso));
    return s;
}

} // namespace trazalia
