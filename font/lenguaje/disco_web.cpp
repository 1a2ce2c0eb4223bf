/*
 * The WASI disk operations, built from POSIX calls. Tipo classifies paths through stat; folders
 * are made, copied into and removed by hand; files are read through a FILE*-backed streambuf.
 * Errors become generic_category error_codes made from errno, and each function clears ec on
 * entry. A startup constructor enters PWD before main, so relative paths given to these functions
 * resolve against the runner's folder.
 */
#include "lenguaje/disco.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia::guion::disco {

namespace fs = std::filesystem;

namespace {

std::error_code Error(int numero) {
    return {numero, std::generic_category()};
}

//! The file's kind through stat; ENOENT and ENOTDIR are "nothing there", not an error.
std::optional<mode_t> Tipo(const fs::path& p, std::error_code& ec) {
    ec.clear();
    struct stat datos {};
    if (::stat(p.c_str(), &datos) == 0) return datos.st_mode;
    // A missing path or a missing parent gives nullopt with ec clear, so Existe answers false
    // instead of failing.
    if (errno != ENOENT && errno != ENOTDIR) ec = Error(errno);
    return std::nullopt;
}

//! Reads a C stream through a buffer of its own; the stream is closed with it.
//! A failure to read sets badbit on `flujo`, where an exception would have set it.
class BufferArchivo : public std::streambuf {
public:
    BufferArchivo(std::FILE* archivo, std::istream& flujo) : archivo_(archivo), flujo_(flujo) {}
    BufferArchivo(const BufferArchivo&) = delete;
    BufferArchivo& operator=(const BufferArchivo&) = delete;
    ~BufferArchivo() override {
        // stdin is left open, so destroying the static standard-input stream at exit does not
        // close the process's input.
        if (archivo_ != stdin) std::fclose(archivo_);
    }

protected:
    int_type underflow() override {
        // fread returns 0 both at end of file and on a read error; ferror tells them apart, and
        // only the error marks the stream bad.
        const std::size_t n = std::fread(bytes_.data(), 1, bytes_.size(), archivo_);
        if (n == 0) {
            if (std::ferror(archivo_)) flujo_.setstate(std::ios::badbit);
            return traits_type::eof();
        }
        setg(bytes_.data(), bytes_.data(), bytes_.data() + n);
        return traits_type::to_int_type(bytes_[0]);
    }

private:
    std::FILE* archivo_;
    std::istream& flujo_;
    std::array<char, 64 * 1024> bytes_{};
};

class EntradaArchivo : public std::istream {
public:
    // buffer_ is built after the istream base, so the base starts with no buffer and rdbuf
    // attaches buffer_ once it exists.
    explicit EntradaArchivo(std::FILE* archivo) : std::istream(nullptr), buffer_(archivo, *this) {
        rdbuf(&buffer_);
    }

private:
    BufferArchivo buffer_;
};

//! WASI has no working folder of its own: the runner names it in PWD, so that the paths of the
//! command line and of the script start where the native driver's would.
[[gnu::constructor]] void CarpetaDeTrabajo() {
    if (const char* actual = std::getenv("PWD")) (void)::chdir(actual);
}

} // namespace

fs::path CarpetaTemporal(std::error_code& ec) {
    ec.clear();
    // The first of the four variables that is set wins, even when it names no folder, which then
    // gives ENOTDIR; /tmp is used only when none is set.
    fs::path carpeta = "/tmp";
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* valor = std::getenv(variable)) {
            carpeta = valor;
            break;
        }
    const auto tipo = Tipo(carpeta, ec);
    if (ec) return {};
    if (!tipo || !S_ISDIR(*tipo)) {
        ec = Error(ENOTDIR);
        return {};
    }
    return carpeta;
}

std::optional<fs::path> CarpetaUnica(const std::string& plantilla) {
    static constexpr std::string_view Letras =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (plantilla.size() < 6 || !plantilla.ends_with("XXXXXX")) {
        errno = EINVAL;
        return std::nullopt;
    }
    for (int intento = 0; intento < 100; ++intento) {
        std::array<unsigned char, 6> azar{};
        // Six random bytes map onto the 62 letters and digits by remainder: a byte of 200 gives
        // 200 % 62 = 14, the letter o.
        if (::getentropy(azar.data(), azar.size()) != 0) return std::nullopt;
        std::string nombre = plantilla;
        for (std::size_t i = 0; i < azar.size(); ++i)
            nombre[nombre.size() - 6 + i] = Letras[azar[i] % Letras.size()];
        // Only EEXIST, a name already taken, tries again; any other error stops at once with errno
        // set, and after 100 collisions errno is EEXIST.
        if (::mkdir(nombre.c_str(), 0700) == 0) return fs::path(nombre);
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

fs::path Absoluta(const fs::path& p, std::error_code& ec) {
    ec.clear();
    if (p.is_absolute()) return p;
    // A working folder longer than the 4096-byte buffer makes getcwd fail, and that error is
    // returned.
    std::array<char, 4096> actual{};
    if (!::getcwd(actual.data(), actual.size())) {
        ec = Error(errno);
        return {};
    }
    return fs::path(actual.data()) / p;
}

bool EsCarpeta(const fs::path& p, std::error_code& ec) {
    const auto tipo = Tipo(p, ec);
    return tipo && S_ISDIR(*tipo);
}

bool EsArchivo(const fs::path& p, std::error_code& ec) {
    const auto tipo = Tipo(p, ec);
    return tipo && S_ISREG(*tipo);
}

bool Existe(const fs::path& p, std::error_code& ec) {
    return Tipo(p, ec).has_value();
}

void CrearCarpeta(const fs::path& p, std::error_code& ec) {
    ec.clear();
    // An existing folder counts as success and an existing file keeps EEXIST. errno is saved first
    // because EsCarpeta's stat can overwrite it.
    if (::mkdir(p.c_str(), 0777) == 0) return;
    const int error = errno;
    std::error_code otro;
    if (error == EEXIST && EsCarpeta(p, otro)) return;
    ec = Error(error);
}

void CrearCarpetas(const fs::path& p, std::error_code& ec) {
    ec.clear();
    fs::path camino;
    // Creates each prefix of the normalized path in turn: a/b/../c becomes a/c, creating a and
    // then a/c. The root and an empty trailing part are skipped, and the first failure stops the
    // walk.
    for (const fs::path& parte : p.lexically_normal()) {
        camino /= parte;
        if (parte.empty() || camino == camino.root_path()) continue;
        CrearCarpeta(camino, ec);
        if (ec) return;
    }
}

bool CopiarArchivo(const fs::path& de, const fs::path& a, std::error_code& ec) {
    ec.clear();
    const int origen = ::open(de.c_str(), O_RDONLY | O_CLOEXEC);
    if (origen < 0) {
        ec = Error(errno);
        return false;
    }
    // O_EXCL makes the copy fail with EEXIST when anything already exists at the destination.
    const int destino = ::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (destino < 0) {
        ec = Error(errno);
        ::close(origen);
        return false;
    }
    std::array<char, 64 * 1024> bytes{};
    for (;;) {
        const ssize_t leidos = ::read(origen, bytes.data(), bytes.size());
        if (leidos == 0) break;
        if (leidos < 0) {
            if (errno == EINTR) continue;
            ec = Error(errno);
            break;
        }
        // Repeats partial writes until the block is out or an error other than EINTR sets ec.
        for (ssize_t hecho = 0; hecho < leidos && !ec;) {
            const ssize_t escritos =
                ::write(destino, bytes.data() + hecho, static_cast<std::size_t>(leidos - hecho));
            if (escritos < 0 && errno != EINTR) ec = Error(errno);
            if (escritos > 0) hecho += escritos;
        }
        if (ec) break;
    }
    ::close(origen);
    // A failing close of the destination also counts as an error. Any error unlinks the partial
    // destination, so no half copy remains.
    if (::close(destino) != 0 && !ec) ec = Error(errno);
    if (ec) ::unlink(a.c_str());
    return !ec;
}

void BorrarTodo(const fs::path& p, std::error_code& ec) {
    ec.clear();
    struct stat datos {};
    // lstat rather than stat: a symbolic link is unlinked itself, and the folder it points to is
    // not walked.
    if (::lstat(p.c_str(), &datos) != 0) {
        if (errno != ENOENT) ec = Error(errno);
        return;
    }
    if (S_ISDIR(datos.st_mode)) {
        if (DIR* carpeta = ::opendir(p.c_str())) {
            std::vector<std::string> nombres;
            while (const dirent* entrada = ::readdir(carpeta)) {
                const std::string nombre = entrada->d_name;
                if (nombre != "." && nombre != "..") nombres.push_back(nombre);
            }
            ::closedir(carpeta);
            for (const std::string& nombre : nombres)
                BorrarTodo(p / nombre, ec);
        }
        // rmdir is tried even after a child failed; its own error is kept only when ec is still
        // clear.
        if (::rmdir(p.c_str()) != 0 && !ec) ec = Error(errno);
        return;
    }
    if (::unlink(p.c_str()) != 0) ec = Error(errno);
}

std::unique_ptr<std::istream> AbrirLectura(const std::string& ruta) {
    std::FILE* archivo = std::fopen(ruta.c_str(), "rb");
    if (!archivo) return nullptr;
    return std::make_unique<EntradaArchivo>(archivo);
}

std::istream& EntradaEstandar() {
    static EntradaArchivo entrada(stdin);
    return entrada;
}

} // namespace trazalia::guion::disco
