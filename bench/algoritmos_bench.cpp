// C1: the comparison of the program's own pixels with another algorithm's, as the trace builds
// it for one shape: both walks, both sets and the measures. The longest lines of the largest
// canvas (16384 x 16384, origin at its centre) and the largest circles.

#include "comun.h"

#include "aprendizaje/algoritmos.h"
#include "aprendizaje/algoritmos/propios.h"
#include "aprendizaje/comparacion.h"

#include <string_view>

namespace trazalia::banco {
namespace {

Figura Forma(const char* tipo, int x1, int y1, int x2, int y2, int radio) {
    Figura f;
    f.FiguraTipo = tipo;
    f.FiguraPosXi = static_cast<std::int16_t>(x1);
    f.FiguraPosYi = static_cast<std::int16_t>(y1);
    f.FiguraPosXf = static_cast<std::int16_t>(x2);
    f.FiguraPosYf = static_cast<std::int16_t>(y2);
    f.FiguraRadio = static_cast<std::int16_t>(radio);
    return f;
}

void C1_Comparar(benchmark::State& state, const Figura& figura, std::string_view clave) {
    const FichaAlgoritmo* otro = BuscarAlgoritmo(clave, figura.Tipo());
    if (!otro) {
        state.SkipWithError("no such algorithm");
        return;
    }
    std::size_t pixeles = 0, distintos = 0;
    for (auto _ : state) {
        const Recorrido propio = RecorridoPropio(figura), suyo = Recorrer(*otro, figura);
        const Comparacion c = Comparar(figura, propio, suyo);
        pixeles = propio.pixeles.size() + suyo.pixeles.size();
        distintos = c.soloPropios.size() + c.soloOtros.size();
        benchmark::DoNotOptimize(c.otros.distanciaMedia);
    }
    state.counters["pixeles"] = static_cast<double>(pixeles);
    state.counters["distintos"] = static_cast<double>(distintos);
}

// Corner to corner: 16384 steps, every one diagonal.
const Figura diagonal = Forma("l", -8192, -8191, 8191, 8192, 0);
// Across the whole width at a slope of 3/8: two pixels in most of Wu's columns.
const Figura ancho = Forma("l", -8192, -3072, 8191, 3072, 0);
// The largest radius a shape holds, and the largest circle the canvas shows whole.
const Figura mayor = Forma("c", 0, 0, 0, 0, 32767);
const Figura entero = Forma("c", 0, 0, 0, 0, 8191);

TRAZALIA_BANCO_CASO(C1_Comparar, lineaDiagonal_dda, diagonal, "dda");
TRAZALIA_BANCO_CASO(C1_Comparar, lineaDiagonal_wu, diagonal, "wu");
TRAZALIA_BANCO_CASO(C1_Comparar, lineaDiagonal_supercubierta, diagonal, "supercubierta");
TRAZALIA_BANCO_CASO(C1_Comparar, lineaAncho_dda, ancho, "dda");
TRAZALIA_BANCO_CASO(C1_Comparar, lineaAncho_wu, ancho, "wu");
TRAZALIA_BANCO_CASO(C1_Comparar, lineaAncho_supercubierta, ancho, "supercubierta");
TRAZALIA_BANCO_CASO(C1_Comparar, circuloMayor_puntomedio, mayor, "puntomedio");
TRAZALIA_BANCO_CASO(C1_Comparar, circuloEntero_puntomedio, entero, "puntomedio");

} // namespace
} // namespace trazalia::banco
