// The driver driven step by step through a pipe, as a grader drives it: a line is sent, its
// snapshot read back, and only then the next line decided. Each line runs once its newline has
// arrived, and each object it prints arrives at once, not when the input ends.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Programa = fs::path(TRAZALIA_DIR_BIN) / "trazalia-script";

//! How long a line that is already due may take to arrive. Only a driver that holds its output
//! back until the end of its input ever waits this long.
constexpr int EsperaMaximaMs = 20000;

class Tuberia : public ::testing::Test {
protected:
    void SetUp() override {
        int entrada[2], salida[2];
        ASSERT_EQ(::pipe(entrada), 0);
        ASSERT_EQ(::pipe(salida), 0);
        hijo_ = ::fork();
        ASSERT_GE(hijo_, 0);
        if (hijo_ == 0) {
            ::dup2(entrada[0], STDIN_FILENO);
            ::dup2(salida[1], STDOUT_FILENO);
            for (int fd : {entrada[0], entrada[1], salida[0], salida[1]})
                ::close(fd);
            ::execl(Programa.c_str(), Programa.c_str(), "--canvas", "40x30",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(entrada[0]);
        ::close(salida[1]);
        escribir_ = entrada[1];
        leer_ = salida[0];
        std::signal(SIGPIPE, SIG_IGN);
    }

    void TearDown() override {
        Cerrar();
        if (leer_ >= 0) ::close(leer_);
        if (hijo_ > 0 && !esperado_) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
    }

    void Enviar(const std::string& texto) {
        ASSERT_EQ(::write(escribir_, texto.data(), texto.size()),
                  static_cast<ssize_t>(texto.size()));
    }

    //! The end of the script.
    void Cerrar() {
        if (escribir_ >= 0) ::close(escribir_);
        escribir_ = -1;
    }

    //! The next line the driver prints, without its LF; nothing at the end of its output or when
    //! it does not come.
    std::optional<std::string> Linea() {
        for (;;) {
            if (const auto fin = pendiente_.find('\n'); fin != std::string::npos) {
                std::string linea = pendiente_.substr(0, fin);
                pendiente_.erase(0, fin + 1);
                return linea;
            }
            pollfd p{leer_, POLLIN, 0};
            const int listo = ::poll(&p, 1, EsperaMaximaMs);
            if (listo < 0 && errno == EINTR) continue;
            if (listo <= 0) return std::nullopt;
            char bloque[4096];
            const ssize_t leidos = ::read(leer_, bloque, sizeof bloque);
            if (leidos <= 0) return std::nullopt;
            pendiente_.append(bloque, static_cast<std::size_t>(leidos));
        }
    }

    int Salida() {
        int estado = 0;
        ::waitpid(hijo_, &estado, 0);
        esperado_ = true;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

private:
    pid_t hijo_ = -1;
    int escribir_ = -1;
    int leer_ = -1;
    bool esperado_ = false;
    std::string pendiente_;
};

bool Tiene(const std::optional<std::string>& linea, const std::string& pieza) {
    return linea && linea->find(pieza) != std::string::npos;
}

TEST_F(Tuberia, CadaVolcadoLlegaAntesDeLaLineaSiguiente) {
    Enviar("menu MNPunto\ntype 1,2\ndump\n");
    const auto primero = Linea();
    ASSERT_TRUE(primero) << "the dump of the third line did not come before the fourth was sent";
    EXPECT_TRUE(Tiene(primero, "\"xi\": 1, \"yi\": 2")) << *primero;

    // The next line decided from the snapshot, as a grader would: the point waits for another.
    ASSERT_TRUE(Tiene(primero, "\"estado\": 10"));
    // A line that arrives in pieces runs once its newline is there.
    Enviar("type 3,4\ndu");
    Enviar("mp\n");
    const auto segundo = Linea();
    ASSERT_TRUE(segundo);
    EXPECT_TRUE(Tiene(segundo, "\"xi\": 3, \"yi\": 4")) << *segundo;

    // A trace comes at once too.
    Enviar("trace 1\n");
    EXPECT_TRUE(Tiene(Linea(), "{\"traza\": 1,"));

    // The end of the input gives the final snapshot, and nothing after it.
    Cerrar();
    const auto final = Linea();
    EXPECT_TRUE(Tiene(final, "\"xi\": 3, \"yi\": 4"));
    EXPECT_EQ(Linea(), std::nullopt);
    EXPECT_EQ(Salida(), 0);
}

} // namespace
