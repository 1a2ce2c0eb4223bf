// W3: Cargar and Guardar of a 1,000,000-shape drawing file (page cache warm), against the raw
// speed of reading and writing the same bytes and against a plain iostream reader and writer.

#include "comun.h"
#include "dibujos.h"

#include "files/archivo_tzl.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia::banco {
namespace {

namespace fs = std::filesystem;

//! Where the workloads read and write: the folder given by the caller, or one of our own that
//! goes away at exit.
const fs::path& Carpeta() {
    // Runs once, on the first call from any workload. A folder named in TRAZALIA_BENCH_DIR is used
    // as it is and left in place at exit. Otherwise mkdtemp turns the XXXXXX into a new folder of
    // its own, writing into the string in place, which is why the path is held in a mutable
    // std::string. If this lambda throws, the static stays uninitialised and the next call tries
    // again.
    static const fs::path carpeta = [] {
        if (const char* dada = std::getenv("TRAZALIA_BENCH_DIR")) return fs::path(dada);
        std::string plantilla = (fs::temp_directory_path() / "trazalia-bench-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder");
        // Held in a static because the atexit handler must be captureless to convert to a function
        // pointer, and it can reach a static without capturing it.
        static const fs::path propia = plantilla;
        std::atexit([] {
            // The error_code overload keeps a failed removal at exit from throwing.
            std::error_code ignorado;
            fs::remove_all(propia, ignorado);
        });
        return propia;
    }();
    return carpeta;
}

// A file named in TRAZALIA_BENCH_TZL is read as it is and never written. Otherwise grande.tzl is
// written once into Carpeta() by the program's own writer, so the first caller pays for making it.
const std::string& ArchivoGrande() {
    static const std::string ruta = [] {
        if (const char* dado = std::getenv("TRAZALIA_BENCH_TZL")) return std::string(dado);
        std::string propio = (Carpeta() / "grande.tzl").string();
        if (!CrearArchivoGrande(propio)) throw std::runtime_error("cannot write " + propio);
        return propio;
    }();
    return ruta;
}

// Sizes the buffer from fstat, then loops because read may return fewer bytes than asked. A zero
// (end of file) or an error stops the loop, and the string is cut to what arrived. A file that
// cannot be opened or statted gives an empty string, the same as an empty file.
std::string LeerBytes(const std::string& ruta) {
    std::string bytes;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat datos {};
    if (::fstat(fd, &datos) == 0) {
        bytes.resize(static_cast<std::size_t>(datos.st_size));
        std::size_t hecho = 0;
        while (hecho < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + hecho, bytes.size() - hecho);
            if (n <= 0) break;
            hecho += static_cast<std::size_t>(n);
        }
        bytes.resize(hecho);
    }
    ::close(fd);
    return bytes;
}

// Loops because write may take only part of the buffer. The result is true only when every byte
// went out and close succeeded.
bool EscribirBytes(const std::string& ruta, const std::string& bytes) {
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n <= 0) break;
        hecho += static_cast<std::size_t>(n);
    }
    // close is checked too, since a write error can first show at close.
    return ::close(fd) == 0 && hecho == bytes.size();
}

//! The drawing of the large file, loaded once.
const figuras& DibujoGrande() {
    // Loaded once through Cargar. W3_Guardar and W3_EscritorOfstream both write this drawing, so
    // the two writers see the same shapes.
    static const figuras dibujo = [] {
        LecturaDibujo leido = Cargar(ArchivoGrande());
        if (!leido) throw std::runtime_error("cannot load " + ArchivoGrande());
        return leido.dibujo.Figuras();
    }();
    return dibujo;
}

// ---- The peers: what a plain iostream program would do.

figuras LeerConGetline(const std::string& ruta) {
    // Reads one number per line with std::stod, which skips the leading space or minus sign
    // written by EscribirConOfstream and stops at the trailing space. The layout is the count,
    // then for each shape the colour, Xf, Xi, Yf, Yi and radius, then the type on a line of its
    // own. This is the order EscribirConOfstream writes, so a line that does not parse makes stod
    // throw.
    std::ifstream entrada(ruta, std::ios::binary);
    std::string linea;
    const auto numero = [&] {
        std::getline(entrada, linea);
        return std::stod(linea);
    };
    figuras dibujo;
    // The count is parsed as a double like every other number, then cast.
    const auto cantidad = static_cast<std::int32_t>(numero());
    dibujo.Reservar(static_cast<std::size_t>(cantidad));
    for (std::int32_t i = 0; i < cantidad; ++i) {
        auto f = std::make_shared<Figura>();
        f->FiguraColor = static_cast<std::int32_t>(numero());
        f->FiguraPosXf = static_cast<std::int16_t>(numero());
        f->FiguraPosXi = static_cast<std::int16_t>(numero());
        f->FiguraPosYf = static_cast<std::int16_t>(numero());
        f->FiguraPosYi = static_cast<std::int16_t>(numero());
        f->FiguraRadio = static_cast<std::int16_t>(numero());
        std::getline(entrada, linea);
        // getline drops only the '\n' of the CRLF ending, so the '\r' is taken off the type here.
        // The number lines need no such step because stod stops before it.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        f->FiguraTipo = linea;
        dibujo.Add(std::move(f));
    }
    return dibujo;
}

// Each number is written as a sign character, the magnitude, a space and CRLF, so -5 becomes "-5
// \r\n" and 12 becomes " 12 \r\n". The result is the stream's state after close, so a failed write
// or close gives false.
bool EscribirConOfstream(const figuras& dibujo, const std::string& ruta) {
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    const auto numero = [&](long long v) {
        salida << (v < 0 ? '-' : ' ') << (v < 0 ? -v : v) << " \r\n";
    };
    numero(dibujo.Count());
    for (const FiguraPtr& f : dibujo) {
        numero(f->FiguraColor);
        numero(f->FiguraPosXf);
        numero(f->FiguraPosXi);
        numero(f->FiguraPosYf);
        numero(f->FiguraPosYi);
        numero(f->FiguraRadio);
        salida << f->FiguraTipo << "\r\n";
    }
    salida.close();
    return static_cast<bool>(salida);
}

// ---- Reading.

void W3_Cargar(benchmark::State& state) {
    // Only Cargar and the copy into a fresh list are timed. The check, the count and letting go of
    // both the list and the read result happen while timing is paused.
    const std::string& ruta = ArchivoGrande();
    std::int64_t figurasLeidas = 0;
    for (auto _ : state) {
        // What a load does: the file read and checked, then made into the drawing's shapes.
        LecturaDibujo leido = Cargar(ruta);
        figuras dibujo;
        leido.dibujo.AnadirA(dibujo);
        state.PauseTiming();
        if (!leido) state.SkipWithError("Cargar failed");
        figurasLeidas = dibujo.Count();
        dibujo.Vaciar(); // letting the drawing go is not part of reading it
        // Resets the read result here, so its memory is freed in paused time rather than at the
        // next assignment, which would be timed.
        leido = {};
        state.ResumeTiming();
    }
    state.counters["figuras"] = static_cast<double>(figurasLeidas);
}

void W3_LeerBytes(benchmark::State& state) {
    // Into a buffer that is already there: the speed of the bytes, not of fresh pages.
    const std::string& ruta = ArchivoGrande();
    // The first read, before timing, sizes the buffer once. Each round then reopens the file and
    // reads into the same pages.
    std::string bytes = LeerBytes(ruta);
    for (auto _ : state) {
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t hecho = 0;
        while (fd >= 0 && hecho < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + hecho, bytes.size() - hecho);
            if (n <= 0) break;
            hecho += static_cast<std::size_t>(n);
        }
        if (fd >= 0) ::close(fd);
        if (hecho != bytes.size()) state.SkipWithError("short read");
        // These keep the compiler from treating the reads into the buffer as dead.
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// Times the whole parse. The count is checked against FigurasArchivoGrande, so a file given
// through TRAZALIA_BENCH_TZL with another number of shapes makes this workload report an error.
void W3_LectorGetline(benchmark::State& state) {
    const std::string& ruta = ArchivoGrande();
    for (auto _ : state) {
        figuras dibujo = LeerConGetline(ruta);
        state.PauseTiming();
        if (dibujo.Count() != FigurasArchivoGrande) state.SkipWithError("peer misread");
        dibujo.Vaciar();
        state.ResumeTiming();
    }
}

// ---- Writing.

void W3_Guardar(benchmark::State& state) {
    const figuras& dibujo = DibujoGrande();
    const std::string ruta = (Carpeta() / "guardado.tzl").string();
    // Each round overwrites the same guardado.tzl.
    for (auto _ : state)
        if (!Guardar(dibujo, ruta)) state.SkipWithError("Guardar failed");
}

// The same bytes as the large file, written with plain write and no flush to disk: a floor for
// Guardar.
void W3_EscribirBytes(benchmark::State& state) {
    const std::string bytes = LeerBytes(ArchivoGrande());
    const std::string ruta = (Carpeta() / "bytes.tzl").string();
    for (auto _ : state)
        if (!EscribirBytes(ruta, bytes)) state.SkipWithError("write failed");
}

//! The same bytes made durable as a save makes them: flushed to the disk, renamed over the
//! target, the folder flushed.
void W3_EscribirBytesDuradero(benchmark::State& state) {
    const std::string bytes = LeerBytes(ArchivoGrande());
    const std::string temporal = (Carpeta() / "duradero.tmp").string();
    const std::string ruta = (Carpeta() / "duradero.tzl").string();
    // Opened once before timing. The fsync on this folder after the rename is what makes the new
    // name itself durable.
    const int carpeta = ::open(Carpeta().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        std::size_t hecho = 0;
        while (fd >= 0 && hecho < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
            if (n <= 0) break;
            hecho += static_cast<std::size_t>(n);
        }
        // The && chain runs each step only when the ones before it succeeded. The data is flushed
        // before the rename, so the target never names a file whose bytes are not yet on disk.
        const bool bien = fd >= 0 && hecho == bytes.size() && ::fsync(fd) == 0 &&
                          ::close(fd) == 0 && ::rename(temporal.c_str(), ruta.c_str()) == 0 &&
                          ::fsync(carpeta) == 0;
        if (!bien) state.SkipWithError("durable write failed");
    }
    ::close(carpeta);
}

void W3_EscritorOfstream(benchmark::State& state) {
    const figuras& dibujo = DibujoGrande();
    const std::string ruta = (Carpeta() / "ofstream.tzl").string();
    for (auto _ : state)
        if (!EscribirConOfstream(dibujo, ruta)) state.SkipWithError("peer write failed");
    // The peer must write the very bytes of the program's writer to be a fair peer.
    if (LeerBytes(ruta) != LeerBytes(ArchivoGrande()))
        state.SkipWithError("peer wrote other bytes");
}

// MinTime sets the least time each repetition runs. Iterations(1) fixes a single round per
// repetition for the slow iostream peers.
TRAZALIA_BANCO(W3_Cargar)->MinTime(0.5);
TRAZALIA_BANCO(W3_LeerBytes)->MinTime(0.3);
TRAZALIA_BANCO(W3_LectorGetline)->Iterations(1);
TRAZALIA_BANCO(W3_Guardar)->MinTime(0.5);
TRAZALIA_BANCO(W3_EscribirBytes)->MinTime(0.3);
TRAZALIA_BANCO(W3_EscribirBytesDuradero)->MinTime(0.3);
TRAZALIA_BANCO(W3_EscritorOfstream)->Iterations(1);

} // namespace
} // namespace trazalia::banco
