#include "files/reemplazo.h"

#include "files/sistema.h"
#include "shapes/intento.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <exception>
#include <random>
#include <streambuf>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trazalia {

namespace {

constexpr std::string_view Prefijo = ".trazalia-";
constexpr std::string_view Sufijo = ".tmp";
constexpr std::size_t LetrasAzar = 10;
constexpr std::string_view Letras =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::uint64_t Semilla() {
    std::uint64_t semilla =
        (sistema::Proceso() << 32) ^ static_cast<std::uint64_t>(std::time(nullptr));
    // No source of entropy: the process id and the time still differ between programs.
    (void)Intentar<std::exception>([&] { semilla ^= std::random_device{}(); });
    return semilla;
}

//! A name that no other writer picks: the folder is shared with whatever else writes there.
std::string NombreNuevo() {
    static std::mt19937_64 azar(Semilla());
    std::string nombre(Prefijo);
    for (std::size_t i = 0; i < LetrasAzar; ++i)
        nombre += Letras[azar() % Letras.size()];
    return nombre.append(Sufijo);
}

bool MismoArchivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

//! True while `nombre` in the folder is still the file open as fd.
bool SigueAhi(int carpetaFd, const std::string& nombre, int fd) {
    struct stat enCarpeta {
    }, abierto{};
    return ::fstatat(carpetaFd, nombre.c_str(), &enCarpeta, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &abierto) == 0 && MismoArchivo(enCarpeta, abierto);
}

} // namespace

bool EscribirTodo(int fd, const char* datos, std::size_t n) {
    while (n > 0) {
        const ssize_t escritos = ::write(fd, datos, n);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        datos += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

bool EsNombreTemporal(std::string_view nombre) {
    if (nombre.size() != Prefijo.size() + LetrasAzar + Sufijo.size()) return false;
    if (!nombre.starts_with(Prefijo) || !nombre.ends_with(Sufijo)) return false;
    return nombre.substr(Prefijo.size(), LetrasAzar).find_first_not_of(Letras) ==
           std::string_view::npos;
}

Reemplazo::Reemplazo(const std::string& carpeta) : carpeta_(carpeta.empty() ? "." : carpeta) {
    carpetaFd_ = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpetaFd_ < 0) {
        error_ = errno;
        return;
    }
    Limpiar();
    if (!Crear()) error_ = errno ? errno : EEXIST;
}

Reemplazo::~Reemplazo() {
    if (fd_ >= 0) ::close(fd_);
    if (!colocado_ && !nombre_.empty()) ::unlinkat(carpetaFd_, nombre_.c_str(), 0);
    if (carpetaFd_ >= 0) ::close(carpetaFd_);
}

void Reemplazo::Limpiar() {
    // A folder that cannot be listed simply keeps what it has: the save goes on.
    const int listado = sistema::DuplicarCarpeta(carpetaFd_);
    if (listado < 0) return;
    DIR* carpeta = ::fdopendir(listado);
    if (!carpeta) {
        ::close(listado);
        return;
    }
    while (const dirent* entrada = ::readdir(carpeta)) {
        const std::string nombre = entrada->d_name;
        if (!EsNombreTemporal(nombre)) continue;
        const int fd =
            ::openat(carpetaFd_, nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat datos {};
        // The lock is free only when no writer holds the file open any more: its writer died.
        if (::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode) &&
            sistema::Bloquear(fd, false) == 0 && SigueAhi(carpetaFd_, nombre, fd))
            ::unlinkat(carpetaFd_, nombre.c_str(), 0);
        ::close(fd);
    }
    ::closedir(carpeta);
}

bool Reemplazo::Crear() {
    for (int intento = 0; intento < 100; ++intento) {
        std::string nombre = NombreNuevo();
        // 0666: the system takes the umask off, as for any new file.
        const int fd =
            ::openat(carpetaFd_, nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // A file system without locks still saves; a cleanup there never finds a lock free.
        (void)sistema::Bloquear(fd, true);
        // A cleanup in another process may have taken the file between its creation and the
        // lock: then it is no longer ours to write.
        if (!SigueAhi(carpetaFd_, nombre, fd)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        nombre_ = std::move(nombre);
        temporal_ = carpeta_ + "/" + nombre_;
        errno = 0;
        return true;
    }
    errno = EEXIST;
    return false;
}

int Reemplazo::Colocar(const std::string& destino) {
    if (error_ != 0) return error_;
    if (::fsync(fd_) != 0) return errno;
    // Renamed while still open and locked, so no cleanup can take it on the way.
    if (::rename(temporal_.c_str(), destino.c_str()) != 0) return errno;
    colocado_ = true;
    // Without this the rename itself may be lost to a crash. File systems that cannot flush a
    // folder say so with EINVAL; the file is in place there all the same.
    const int carpeta = ::fsync(carpetaFd_) != 0 && errno != EINVAL ? errno : 0;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return errno;
    return carpeta;
}

namespace {

//! An output buffer over the temporary's descriptor, which stays open for the flush and the
//! rename.
class BufferDescriptor : public std::streambuf {
public:
    explicit BufferDescriptor(int fd) : fd_(fd), buffer_(Largo) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const auto n = static_cast<std::size_t>(pptr() - pbase());
        if (!EscribirTodo(fd_, pbase(), n)) return -1;
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return 0;
    }

private:
    static constexpr std::size_t Largo = 64 * 1024 + 64;
    int fd_;
    std::vector<char> buffer_;
};

} // namespace

int ReemplazarCon(const std::string& ruta, const std::function<bool(std::ostream&)>& escribir) {
    const std::size_t barra = ruta.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "."
                                : barra == 0               ? "/"
                                                           : ruta.substr(0, barra);
    Reemplazo temporal(carpeta);
    if (temporal.Error() != 0) return temporal.Error();
    BufferDescriptor buffer(temporal.fd());
    std::ostream salida(&buffer);
    errno = 0;
    if (!escribir(salida) || buffer.pubsync() != 0) return errno ? errno : EIO;
    return temporal.Colocar(ruta);
}

} // namespace trazalia
