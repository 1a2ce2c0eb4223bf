/*
 * Builds the drawings the benchmarks measure from a std::mt19937 seeded with a fixed value, so a
 * given seed and standard library give the same shapes on every run. Dibujo fills a figuras list
 * in a fixed cycle of point, line and circle. DibujoW1 and DibujoW2 keep two such drawings as
 * function-local statics, made on first use, that differ in coordinate range and seed.
 * CrearArchivoGrande writes a third through Guardar, and MemoriaMaximaKiB reads the process's peak
 * resident size.
 */
#include "dibujos.h"

#include "files/archivo_tzl.h"

#include <memory>
#include <random>
#include <sys/resource.h>

namespace trazalia::banco {

figuras Dibujo(std::int32_t cantidad, Alcance alcance, std::uint32_t semilla) {
    std::mt19937 azar(semilla);
    const auto uniforme = [&](int a, int b) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(a, b)(azar));
    };
    // World coordinates of the visible canvas: origin at the centre, y up.
    const auto x = [&] {
        // On the visible canvas x runs from -960 to 959 and y from -539 to 540, with the origin at
        // the centre and y up.
        return alcance == Alcance::Todo ? uniforme(-32768, 32767)
                                        : uniforme(-AnchoLienzo / 2, AnchoLienzo / 2 - 1);
    };
    const auto y = [&] {
        return alcance == Alcance::Todo ? uniforme(-32768, 32767)
                                        : uniforme(-AltoLienzo / 2 + 1, AltoLienzo / 2);
    };
    figuras dibujo;
    dibujo.Reservar(static_cast<std::size_t>(cantidad));
    for (std::int32_t i = 0; i < cantidad; ++i) {
        auto f = std::make_shared<Figura>();
        f->FiguraColor = ColorBlanco;
        f->FiguraPosXi = x();
        f->FiguraPosYi = y();
        // The shape type follows i % 3, so 0 gives a point, 1 a line and 2 a circle. Points and
        // circles draw no end point, which keeps the sequence of random draws fixed for each
        // index.
        switch (i % 3) {
        case 0:
            f->FiguraTipo = "p";
            break;
        case 1:
            f->FiguraTipo = "l";
            f->FiguraPosXf = x();
            f->FiguraPosYf = y();
            break;
        default:
            f->FiguraTipo = "c";
            f->FiguraRadio = uniforme(1, 200);
            break;
        }
        dibujo.Add(std::move(f));
    }
    return dibujo;
}

const figuras& DibujoW1() {
    static const figuras dibujo = Dibujo(100'000, Alcance::Visible, 1);
    return dibujo;
}

const figuras& DibujoW2() {
    static const figuras dibujo = Dibujo(100'000, Alcance::Todo, 2);
    return dibujo;
}

bool CrearArchivoGrande(const std::string& ruta) {
    return static_cast<bool>(Guardar(Dibujo(FigurasArchivoGrande, Alcance::Visible, 3), ruta));
}

long MemoriaMaximaKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // getrusage gives ru_maxrss in KiB on Linux.
    return uso.ru_maxrss;
}

} // namespace trazalia::banco
