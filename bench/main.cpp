// Runs the workloads and ends with a summary: each workload's median and its ratios against
// the peers and the targets.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

//! The console report, keeping each benchmark's median (in seconds) and its counters.
class Resumen : public benchmark::ConsoleReporter {
public:
    // Prints the usual console report first, then records results. It keeps only median rows, or
    // plain iteration rows for a benchmark run with at most one repetition, and skips any run that
    // ended in error.
    void ReportRuns(const std::vector<Run>& corridas) override {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run& r : corridas) {
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool unica = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (r.error_occurred || !(mediana || unica)) continue;
            const std::string& nombre = r.run_name.function_name;
            // GetAdjustedRealTime is in the run's unit. Dividing by that unit's multiplier gives
            // seconds, so 12.5 ms becomes 0.0125. A later run of the same name overwrites an
            // earlier one.
            medianas[nombre] =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            for (const auto& [clave, contador] : r.counters)
                contadores[nombre][clave] = contador;
        }
    }

    // S uses at(), which throws on a name that never ran, so every caller checks Hay first.
    [[nodiscard]] bool Hay(const std::string& n) const { return medianas.count(n) != 0; }
    [[nodiscard]] double S(const std::string& n) const { return medianas.at(n); }
    // Gives 0 for a benchmark or counter that is missing, so a summary row for a counter that was
    // never set shows zero instead of failing.
    [[nodiscard]] double C(const std::string& n, const std::string& c) const {
        const auto b = contadores.find(n);
        if (b == contadores.end()) return 0;
        const auto v = b->second.find(c);
        return v == b->second.end() ? 0 : v->second.value;
    }

    std::map<std::string, double> medianas;
    std::map<std::string, std::map<std::string, benchmark::Counter>> contadores;
};

std::string Tiempo(double s) {
    char t[32];
    if (s >= 1)
        std::snprintf(t, sizeof t, "%.2f s", s);
    else
        std::snprintf(t, sizeof t, "%.2f ms", s * 1e3);
    return t;
}

// For example 3.456 becomes "3.46x".
std::string Veces(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2fx", v);
    return t;
}

// Fixed-width columns: a longer field pushes the rest of its row to the right.
void Fila(const std::string& carga, const std::string& mediana, const std::string& comparada,
          const std::string& razon, const std::string& objetivo) {
    std::printf("%-40s %11s   %-34s %9s   %s\n", carga.c_str(), mediana.c_str(), comparada.c_str(),
                razon.c_str(), objetivo.c_str());
}

const char* Cumple(bool si) {
    return si ? "met" : "MISSED";
}

// Each block prints only when its benchmarks ran, so a run filtered to a few workloads just drops
// rows. Every time is in seconds, so the 16.7 ms target is written 0.0167.
void Imprimir(const Resumen& r) {
    std::printf("\nSummary (medians of 5 repetitions, wall-clock time)\n");
    Fila("Workload", "median", "compared with", "ratio", "target");
    Fila(std::string(40, '-'), std::string(11, '-'), std::string(34, '-'), std::string(9, '-'),
         std::string(24, '-'));
    if (r.Hay("W1_Redibujar")) {
        const double w1 = r.S("W1_Redibujar");
        const std::string objetivo = std::string("<= 16.7 ms: ") + Cumple(w1 <= 0.0167);
        // Peer time over W1 time: how many times slower the QPainter peer is. The target wants at
        // least 20.
        if (r.Hay("W1_QPainter"))
            Fila("W1 redraw, 100k shapes, 1920x1080", Tiempo(w1),
                 "QPainter peer " + Tiempo(r.S("W1_QPainter")), Veces(r.S("W1_QPainter") / w1),
                 objetivo + "; peer/W1 >= 20x: " + Cumple(r.S("W1_QPainter") / w1 >= 20));
        else
            Fila("W1 redraw, 100k shapes, 1920x1080", Tiempo(w1), "(QPainter peer not run)", "",
                 objetivo);
        if (r.Hay("W1_RedibujarUnHilo"))
            Fila("  W1 on one thread", Tiempo(r.S("W1_RedibujarUnHilo")),
                 "speed-up on " + std::to_string(static_cast<int>(r.C("W1_Redibujar", "hilos"))) +
                     " threads",
                 Veces(r.S("W1_RedibujarUnHilo") / w1), "");
        // Taken as seconds; text that atof cannot parse reads as 0.
        if (const char* web = std::getenv("TRAZALIA_WEB_W1_S")) {
            // Measured by bench/web_redibujo.js before this run, on the same machine.
            const double w = std::atof(web);
            if (r.Hay("W1_RedibujarUnHilo")) {
                const double nativo = r.S("W1_RedibujarUnHilo");
                Fila("  W1 in WebAssembly under node", Tiempo(w),
                     "native on one thread " + Tiempo(nativo), Veces(w / nativo),
                     std::string("<= 2x: ") + Cumple(w <= 2 * nativo));
            } else {
                Fila("  W1 in WebAssembly under node", Tiempo(w), "(one thread not run)", "", "");
            }
        }
        if (r.Hay("W2_RedibujarLejos")) {
            const double w2 = r.S("W2_RedibujarLejos");
            // A ratio of 1 or less means that shapes far off the canvas cost no more to redraw
            // than visible ones.
            Fila("W2 redraw, shapes over 16-bit range", Tiempo(w2), "W1 " + Tiempo(w1),
                 Veces(w2 / w1), std::string("W2/W1 <= 1: ") + Cumple(w2 <= w1));
        }
    }
    if (r.Hay("W3_Cargar")) {
        const double c = r.S("W3_Cargar");
        // Cargar over the raw read, so 200 ms against 50 ms shows 4.00x.
        if (r.Hay("W3_LeerBytes"))
            Fila("W3 Cargar, 1M shapes", Tiempo(c),
                 "reading the bytes " + Tiempo(r.S("W3_LeerBytes")), Veces(c / r.S("W3_LeerBytes")),
                 "Cargar / raw read");
        // Peer over Cargar, so a ratio above 1 means Cargar is faster.
        if (r.Hay("W3_LectorGetline"))
            Fila("", "", "getline+stod peer " + Tiempo(r.S("W3_LectorGetline")),
                 Veces(r.S("W3_LectorGetline") / c), "peer / Cargar");
    }
    if (r.Hay("W3_Guardar")) {
        const double g = r.S("W3_Guardar");
        if (r.Hay("W3_EscribirBytes"))
            Fila("W3 Guardar, 1M shapes", Tiempo(g),
                 "writing the bytes " + Tiempo(r.S("W3_EscribirBytes")),
                 Veces(g / r.S("W3_EscribirBytes")), "Guardar / raw write");
        // Compared with the durable write, which does the same flush and rename steps as a save.
        if (r.Hay("W3_EscribirBytesDuradero"))
            Fila("", "", "bytes + fsync + rename " + Tiempo(r.S("W3_EscribirBytesDuradero")),
                 Veces(g / r.S("W3_EscribirBytesDuradero")), "Guardar / durable raw");
        if (r.Hay("W3_EscritorOfstream"))
            Fila("", "", "ofstream peer " + Tiempo(r.S("W3_EscritorOfstream")),
                 Veces(r.S("W3_EscritorOfstream") / g), "peer / Guardar");
    }
    // The names are built from the case, giving W6_PngLigero and W6_QtLigero. The label is chosen
    // by the case's first letter.
    for (const char* carga : {"Ligero", "Denso"}) {
        const std::string nuestro = std::string("W6_Png") + carga,
                          qt = std::string("W6_Qt") + carga;
        if (!r.Hay(nuestro)) continue;
        const double p = r.S(nuestro);
        const auto kb = [&](const std::string& n) {
            // Integer KiB: the byte counter divided by 1024 and truncated.
            return std::to_string(static_cast<long>(r.C(n, "bytes") / 1024)) + " KiB";
        };
        Fila(std::string("W6 PNG 1920x1080, ") + (carga[0] == 'L' ? "30 shapes" : "100k shapes"),
             Tiempo(p), r.Hay(qt) ? "QImageWriter " + Tiempo(r.S(qt)) : "no Qt peer",
             r.Hay(qt) ? Veces(r.S(qt) / p) : "",
             "ours " + kb(nuestro) + (r.Hay(qt) ? ", Qt " + kb(qt) : ""));
    }
    if (r.Hay("W4_SeleccionYTraslacion")) {
        const auto n = static_cast<long>(r.C("W4_SeleccionYTraslacion", "seleccionadas"));
        // Counters are doubles, so this flag is read against 0.5.
        const bool terminada = r.C("W4_SeleccionYTraslacion", "terminada") > 0.5;
        Fila("W4 window selection + typed translation", Tiempo(r.S("W4_SeleccionYTraslacion")),
             std::to_string(n) + " selected of " +
                 std::to_string(static_cast<long>(r.C("W4_SeleccionYTraslacion", "dentro"))) +
                 " inside",
             "", terminada ? "command completed" : "command did NOT complete");
    }
    if (r.Hay("W5_Teclear")) {
        const double t = r.S("W5_Teclear");
        const double lineas = r.C("W5_Teclear", "lineas");
        char porSegundo[48];
        // Lines per second is the counter divided by the median, so 100,000 lines in 0.05 s gives
        // 2,000,000.
        std::snprintf(porSegundo, sizeof porSegundo, "%.0f lines/s", lineas / t);
        Fila("W5 typing, 100k Enter events", Tiempo(t), porSegundo, "",
             std::string(">= 1,000,000 lines/s: ") + Cumple(lineas / t >= 1e6));
    }
    for (const char* caso : {"1x", "8x", "64x"}) {
        const std::string nombre = std::string("Lente_Pintar/") + caso;
        if (!r.Hay(nombre)) continue;
        const double t = r.S(nombre);
        char pixeles[48];
        std::snprintf(pixeles, sizeof pixeles, "%.0f canvas pixels shown", r.C(nombre, "pixeles"));
        Fila(std::string("Lens paint, 1920x1080 view, ") + caso, Tiempo(t), pixeles, "",
             std::string("<= 16.7 ms: ") + Cumple(t <= 0.0167));
    }
    for (const auto& [nombre, carga] :
         {std::pair{"T1_TrazaCirculoMayor", "T1 trace, R 32767 on 1920x1080"},
          std::pair{"T1_TrazaCirculoEntero", "T1 trace, R 8191 whole on 16384^2"}}) {
        if (!r.Hay(nombre)) continue;
        const double t = r.S(nombre);
        Fila(carga, Tiempo(t),
             std::to_string(static_cast<long>(r.C(nombre, "pixeles"))) + " pixels", "",
             std::string("a few ms (<= 5 ms): ") + Cumple(t <= 0.005));
    }
    // Needs both workloads, since the ratio shows how many steps fit in one whole-view repaint.
    if (r.Hay("T2_PasoDeLaTraza") && r.Hay("T2_RepintadoEntero")) {
        const double paso = r.S("T2_PasoDeLaTraza"), entero = r.S("T2_RepintadoEntero");
        Fila("T2 trace view, one step at 16x", Tiempo(paso), "whole-view repaint " + Tiempo(entero),
             Veces(entero / paso),
             "repaint / step; step <= 16.7 ms: " + std::string(Cumple(paso <= 0.0167)));
    }
    for (const auto& [nombre, carga] :
         {std::pair{"C2_ElegirComparacion/circuloMayor_puntomedio", "C2 compare R 32767, midpoint"},
          std::pair{"C2_ElegirComparacion/lineaMayor_dda", "C2 compare longest line, DDA"},
          std::pair{"C2_ElegirComparacion/lineaMayor_wu", "C2 compare longest line, Wu"},
          std::pair{"C2_ElegirComparacion/lineaMayor_supercubierta",
                    "C2 compare longest line, supercover"}}) {
        if (!r.Hay(nombre)) continue;
        const double t = r.S(nombre);
        Fila(carga, Tiempo(t),
             std::to_string(static_cast<long>(r.C(nombre, "pixeles"))) + " pixels, view painted",
             "", std::string("<= 100 ms: ") + Cumple(t <= 0.1));
    }
    for (const auto& [nombre, carga] :
         {std::pair{"C2_Paso/circuloMayor_propio", "C2 step R 32767, compared, 16x"},
          std::pair{"C2_Paso/circuloMayor_otro", "C2 other's step R 32767, 16x"},
          std::pair{"C2_Paso/lineaMayor_propio", "C2 step longest line, Wu, 16x"},
          std::pair{"C2_Paso/lineaMayor_otro", "C2 other's step longest line, 16x"}}) {
        if (!r.Hay(nombre)) continue;
        const double t = r.S(nombre);
        char parte[48];
        // partePorPaso is a fraction of the view's area, so it is shown times 100 as a percentage.
        std::snprintf(parte, sizeof parte, "repaints %.2f %% of the view",
                      100 * r.C(nombre, "partePorPaso"));
        Fila(carga, Tiempo(t), parte, "", std::string("<= 16.7 ms: ") + Cumple(t <= 0.0167));
    }
    if (const char* bytes = std::getenv("TRAZALIA_WEB_BYTES")) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f MB", std::atof(bytes) / 1e6);
        // The size target uses decimal megabytes (2e6 bytes).
        Fila("Size of trazalia.wasm", t, "release, stripped", "",
             std::string("< 2 MB: ") + Cumple(std::atof(bytes) < 2e6));
    }
    if (const char* kib = std::getenv("TRAZALIA_MEMORIA_KIB")) {
        const double mb = std::atof(kib) / 1024.0;
        char t[32];
        std::snprintf(t, sizeof t, "%.1f MiB", mb);
        Fila("Memory: peak RSS loading the W3 file", t, "separate process, getrusage", "",
             std::string("< 150 MB: ") + Cumple(std::atof(kib) * 1024.0 < 150e6));
    }
}

} // namespace

// Initialize takes the library's own flags out of argv. Anything left over is reported and ends
// the run with status 1 before any workload starts. The summary prints after every run has been
// reported.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    Imprimir(resumen);
    benchmark::Shutdown();
    return 0;
}
