// The recorder at the engine's entry points: what it keeps and thins, where the port's answers
// go, and the round trip: random sessions recorded, written, read back and replayed by the
// driver on a fresh engine give the same snapshot and canvas after every event.

#include "lenguaje/grabadora.h"

#include "apoyo/formas.h"
#include "apoyo/puerto_prueba.h"
#include "commands/motor.h"
#include "files/archivo_tzl.h"
#include "lenguaje/escritura.h"
#include "script/ejecucion.h"
#include "script/instantanea.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace trazalia::guion {
namespace {

namespace fs = std::filesystem;

//! An engine on a port of the tests, recorded from its first layout.
struct Grabado {
    explicit Grabado(int ancho = 200, int alto = 100) {
        motor.Redimensionar(ancho, alto);
        grabadora.emplace(motor);
        motor.Escuchar(&*grabadora);
    }
    PuertoPrueba puerto;
    Motor motor{puerto};
    std::optional<Grabadora> grabadora;
};

TEST(Grabadora, EmpiezaPorElLienzoYGuardaCadaEventoUnaVez) {
    Grabado g;
    g.motor.Barra(3); // runs its item inside: one event
    g.motor.Teclear("0,0");
    g.motor.Teclear("5");
    g.motor.Menu(ItemMenu::MNDeshacer);
    g.motor.Esc();
    g.motor.Redimensionar(-1, 50);   // a negative side keeps the size
    g.motor.Redimensionar(200, 100); // the same size again: nothing more to paint
    g.motor.Redimensionar(20000, 7);
    g.motor.Menu(ItemMenu::MNayuda2);
    EXPECT_EQ(g.grabadora->Texto(), "resize 200 100\n"
                                    "toolbar 3\n"
                                    "type 0,0\n"
                                    "type 5\n"
                                    "menu MNDeshacer\n"
                                    "esc\n"
                                    "resize 200 100\n"
                                    "resize 16384 7\n"
                                    "menu MNayuda2\n");
    EXPECT_EQ(g.grabadora->AnchoInicial(), 200);
    EXPECT_EQ(g.grabadora->AltoInicial(), 100);
}

// An exam started by a front end is written as the line that starts it again, whatever the
// answers; a replay of the text grades the same sheet.
TEST(Grabadora, UnExamenSeGrabaConSuLinea) {
    Grabado g;
    g.motor.Barra(3);
    g.motor.Teclear("0,0");
    g.motor.Teclear("5");
    ASSERT_TRUE(g.motor.Practicar(1, true, true));
    g.motor.Teclear("1");
    g.motor.Teclear("4,5");
    ASSERT_TRUE(g.motor.Practicar(1, false, true));
    EXPECT_EQ(g.grabadora->Texto(), "resize 200 100\n"
                                    "toolbar 3\n"
                                    "type 0,0\n"
                                    "type 5\n"
                                    "practice 1 valores examen\n"
                                    "type 1\n"
                                    "type 4,5\n"
                                    "practice 1 examen\n");
}

TEST(Grabadora, LasRespuestasDelPuertoVanAntesDeSuEvento) {
    Grabado g;
    g.puerto.guardar = {"", "mis dibujos/casa"};
    g.puerto.abrir = {std::nullopt};
    g.puerto.respuestas = {Respuesta::Cancelar, Respuesta::Si};
    g.motor.Menu(ItemMenu::MNguardar);       // cancelled
    g.motor.Menu(ItemMenu::MNcargar);        // cancelled
    g.motor.Menu(ItemMenu::MNcerrar);        // Cancel
    g.motor.Menu(ItemMenu::MNguardarActual); // no file yet: a save as, which fails
    (void)g.motor.SolicitudCierre();         // Yes, and a save dialog with nothing left: cancel
    g.motor.AbrirArchivo("la casa.tzl");
    EXPECT_EQ(g.grabadora->Texto(), "resize 200 100\n"
                                    "dialog cancel\n"
                                    "menu MNguardar\n"
                                    "dialog cancel\n"
                                    "menu MNcargar\n"
                                    "answer cancel\n"
                                    "menu MNcerrar\n"
                                    "dialog mis dibujos/casa\n"
                                    "menu MNguardarActual\n"
                                    "answer yes\n"
                                    "dialog cancel\n"
                                    "close\n"
                                    "open la casa.tzl\n");
}

TEST(Grabadora, DeLosMovimientosQuedaElUltimoQueCambiaAlgo) {
    Grabado g;
    g.motor.Menu(ItemMenu::MNLinia);
    g.motor.Mover(10, 10);
    g.motor.Mover(11.5, 12);
    g.motor.Mover(30, 40); // the last before the press
    g.motor.Pulsar(30, 40);
    g.motor.Soltar(30, 40);
    g.motor.Mover(31, 40);
    g.motor.Mover(30, 40); // back where the readout was: nothing changed
    g.motor.Teclear("$5,$5");
    g.motor.Mover(100.25, 0.5);
    g.motor.Mover(100.5, 0.75); // the same pixel: the last of the row stays
    g.motor.Menu(ItemMenu::MNPunto);
    g.motor.Mover(7, 8); // the last event of all
    EXPECT_EQ(g.grabadora->Texto(), "resize 200 100\n"
                                    "menu MNLinia\n"
                                    "move 30 40\n"
                                    "press 30 40\n"
                                    "release 30 40\n"
                                    "type $5,$5\n"
                                    "move 100.5 0.75\n"
                                    "menu MNPunto\n"
                                    "move 7 8\n");
}

TEST(Grabadora, EmpiezaDeNuevoConCadaDocumentoSiSeLePide) {
    const fs::path casa = fs::temp_directory_path() / "trazalia grabadora casa.tzl";
    figuras dibujo;
    dibujo.Add(NuevaFigura("p", 1, 2));
    ASSERT_TRUE(Guardar(dibujo, casa.string()));
    PuertoPrueba puerto;
    Motor motor(puerto);
    motor.Redimensionar(200, 100);
    Grabadora grabadora(motor, Comienzo::UltimoDocumento);
    motor.Escuchar(&grabadora);
    motor.Menu(ItemMenu::MNPunto);
    motor.Teclear("1,1");
    motor.Menu(ItemMenu::MNcargar); // cancelled: the drawing stays, and the session
    EXPECT_EQ(grabadora.Texto(), "resize 200 100\n"
                                 "menu MNPunto\n"
                                 "type 1,1\n"
                                 "dialog cancel\n"
                                 "menu MNcargar\n");
    motor.Redimensionar(150, 90);
    puerto.abrir = {casa.string()};
    motor.Menu(ItemMenu::MNcargar);
    motor.Teclear("3,3");
    EXPECT_EQ(grabadora.Texto(), "resize 150 90\n"
                                 "dialog " +
                                     casa.string() +
                                     "\n"
                                     "menu MNcargar\n"
                                     "type 3,3\n");
    EXPECT_EQ(grabadora.AnchoInicial(), 150);
    motor.AbrirArchivo((fs::temp_directory_path() / "no existe.tzl").string());
    motor.Menu(ItemMenu::MNnuevo);
    motor.Mover(5, 5);
    EXPECT_EQ(grabadora.Texto(), "resize 150 90\nmenu MNnuevo\nmove 5 5\n");
    motor.AbrirArchivo(casa.string());
    EXPECT_EQ(grabadora.Texto(), "resize 150 90\nopen " + casa.string() + "\n");
    fs::remove(casa);
}

// ---- The round trip.

//! What the user sees and the engine keeps after an event.
struct Foto {
    std::string instantanea;
    std::vector<std::uint32_t> pixeles;
    std::string archivo;
    bool modificado;
    bool operator==(const Foto&) const = default;
};

Foto Fotografiar(const Motor& m) {
    return {Instantanea(m, m.Vista().terminado),
            {m.Vista().lienzo.Pixeles().begin(), m.Vista().lienzo.Pixeles().end()},
            m.Vista().archivo,
            m.Modificado()};
}

//! Hands the recorder every event and keeps what the engine showed after each.
class Testigo final : public Oyente {
public:
    explicit Testigo(Grabadora& g) : grabadora_(g) {}
    void Respondido(const RespuestaPuerto& r) override { grabadora_.Respondido(r); }
    void Recibido(const EventoMotor& e, const Motor& m) override {
        grabadora_.Recibido(e, m);
        eventos.push_back(std::visit([](const auto& a) { return Evento(a); }, e));
        fotos.push_back(Fotografiar(m));
    }
    std::vector<Evento> eventos;
    std::vector<Foto> fotos;

private:
    Grabadora& grabadora_;
};

//! A folder of its own with a good drawing, a bad one and a subfolder, as at the start of each
//! run, so that a replay finds the files that the session found.
class Carpeta {
public:
    Carpeta()
        : raiz_(fs::temp_directory_path() / ("trazalia grabadora " + std::to_string(::getpid()))) {}
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(raiz_, ec);
    }
    void Preparar() const {
        fs::remove_all(raiz_);
        fs::create_directories(raiz_ / "sub carpeta");
        figuras casa;
        casa.Add(NuevaFigura("l", -20, -20, 20, 20));
        casa.Add(NuevaFigura("c", 5, 5, 0, 0, 12));
        casa.Add(NuevaFigura("p", -9, 3));
        ASSERT_TRUE(Guardar(casa, Ruta("la casa.tzl")));
        std::ofstream(Ruta("mal.tzl")) << "no es un dibujo\n";
    }
    [[nodiscard]] std::string Ruta(const std::string& nombre) const {
        return (raiz_ / nombre).string();
    }

private:
    fs::path raiz_;
};

//! Any port answer, from a few paths with blanks and bytes that are not ASCII.
class PuertoAzar final : public Puerto {
public:
    PuertoAzar(std::mt19937& azar, const Carpeta& c) : azar_(azar) {
        for (const char* nombre : {"la casa.tzl", "mal.tzl", "dise\xF1o", "sub carpeta/n\xC2\xBA 1",
                                   "no existe/x.tzl", "sub carpeta", "cancel", "img.png"})
            rutas_.push_back(c.Ruta(nombre));
    }
    std::string DialogoGuardar() override { return azar_() % 4 ? Ruta() : std::string(); }
    std::optional<std::string> DialogoAbrir() override { return Opcional(); }
    std::optional<std::string> DialogoExportar() override { return Opcional(); }
    Respuesta PreguntarGuardar() override {
        return std::array{Respuesta::Si, Respuesta::No, Respuesta::Cancelar, Respuesta::Cancelar,
                          Respuesta::Cancelar}[azar_() % 5];
    }
    void Terminar() override {}
    void EnfocarConsola() override {}
    void MostrarAyuda() override {}
    void MostrarAcerca() override {}
    std::string Ruta() { return rutas_[azar_() % rutas_.size()]; }

private:
    std::optional<std::string> Opcional() {
        if (azar_() % 4 == 0) return std::nullopt;
        return Ruta();
    }
    std::mt19937& azar_;
    std::vector<std::string> rutas_;
};

std::string Linea(std::mt19937& azar) {
    static constexpr std::array<const char*, 30> piezas = {
        "0",  "1", "2",  "5",   "9",        "10",   "45", "300",  ",",  "$",
        "-",  ".", " ",  "X",   "\xC2\xBA", "12,7", "#",  "\xE9", "\n", "\r",
        "\\", "Y", "-3", "0.5", "$-4,$6",   "90",   "  ", "x",    "2",  "$1"};
    std::string s;
    for (int n = static_cast<int>(azar() % 5); n > 0; --n)
        s += piezas[azar() % piezas.size()];
    return s;
}

double Coordenada(std::mt19937& azar, int lado) {
    const double base = static_cast<double>(azar() % static_cast<unsigned>(lado + 20)) - 10;
    switch (azar() % 6) {
    case 0:
        return base + 0.5;
    case 1:
        return base + 0.3;
    default:
        return base;
    }
}

//! One random event into the engine, as a front end would hand it.
void EventoAzar(std::mt19937& azar, Motor& m, PuertoAzar& puerto) {
    const int ancho = m.Vista().lienzo.Ancho(), alto = m.Vista().lienzo.Alto();
    const auto x = [&] { return Coordenada(azar, ancho); };
    const auto y = [&] { return Coordenada(azar, alto); };
    switch (azar() % 22) {
    case 0:
    case 1:
    case 2: {
        auto item = static_cast<ItemMenu>(azar() % CantidadItems);
        // Ending the program ends the useful part of a session: seldom.
        if (item == ItemMenu::MNcerrar && azar() % 3) item = ItemMenu::MNPunto;
        m.Menu(item);
        break;
    }
    case 3:
    case 4:
        m.Barra(static_cast<int>(azar() % BotonesBarra) + 1);
        break;
    case 5:
    case 6:
    case 7:
        m.Teclear(Linea(azar));
        break;
    case 8:
        m.Teclear(std::to_string(static_cast<int>(azar() % 80) - 40) + "," +
                  std::to_string(static_cast<int>(azar() % 60) - 30));
        break;
    case 9:
    case 10:
        m.Pulsar(x(), y());
        break;
    case 11:
    case 12:
        m.Soltar(x(), y());
        break;
    case 13:
    case 14:
        for (int n = static_cast<int>(azar() % 4) + 1; n > 0; --n)
            m.Mover(x(), y());
        break;
    case 15:
        m.Esc();
        break;
    case 16: {
        static constexpr std::array<int, 7> lados = {0, 1, 7, 40, 90, 121, 160};
        m.Redimensionar(lados[azar() % lados.size()], lados[azar() % lados.size()]);
        break;
    }
    case 17:
        m.AbrirArchivo(puerto.Ruta());
        break;
    case 18:
        if (azar() % 4 == 0) (void)m.SolicitudCierre();
        break;
    case 19:
        // A practice takes the presses and typed lines that follow until it ends.
        switch (azar() % 4) {
        case 0:
            m.TerminarPractica();
            break;
        case 1:
            m.MostrarPaso();
            break;
        default:
            // A front end offers only the shapes the drawing has.
            if (const std::int32_t n = m.ListaFiguras.Count(); n > 0) {
                const auto posicion = static_cast<std::int32_t>(azar() % n) + 1;
                // An exam too, which the window does not offer but a session may hold.
                const auto modo = azar();
                (void)m.Practicar(posicion, modo % 2 == 0, modo % 4 >= 2);
            }
            break;
        }
        break;
    default:
        // The items, or their keys, which during a practice take nothing back.
        if (azar() % 3 == 0)
            m.Tecla(azar() % 2 ? TeclaHistorial::Deshacer : TeclaHistorial::Rehacer);
        else
            m.Menu(azar() % 2 ? ItemMenu::MNDeshacer : ItemMenu::MNRehacer);
        break;
    }
}

std::string Guion(const std::vector<Evento>& eventos) {
    std::string texto;
    for (const Evento& e : eventos)
        texto.append(EscribirLinea(e)).push_back('\n');
    return texto;
}

TEST(Grabadora, LaSesionGrabadaSeReproduceIgualEnCadaPaso) {
    const Carpeta carpeta;
    for (unsigned semilla = 1; semilla <= 150; ++semilla) {
        std::mt19937 azar(semilla);
        SCOPED_TRACE("seed " + std::to_string(semilla));
        carpeta.Preparar();

        PuertoAzar puerto(azar, carpeta);
        Motor motor(puerto);
        motor.Redimensionar(120, 90);
        Grabadora grabadora(motor);
        Testigo testigo(grabadora);
        motor.Escuchar(&testigo);
        const Foto inicial = Fotografiar(motor);
        const int cuantos = 20 + static_cast<int>(azar() % 60);
        for (int i = 0; i < cuantos; ++i)
            EventoAzar(azar, motor, puerto);
        const std::string grabado = grabadora.Texto();
        const auto fallo = [&](const std::string& que) {
            return que + "\nthe events handed in:\n" + Guion(testigo.eventos) +
                   "\nthe recording:\n" + grabado;
        };

        // The replay starts from the same files, on a canvas of another size.
        carpeta.Preparar();
        Sesion sesion(33, 21);
        std::istringstream lineas(grabado);
        std::string linea;
        std::size_t cursor = 0;
        bool primera = true;
        std::ostringstream salida;
        while (std::getline(lineas, linea)) {
            const LineaAnalizada leida = AnalizarLinea(linea);
            ASSERT_TRUE(leida.Valida()) << fallo(linea + ": " + leida.error);
            ASSERT_TRUE(leida.evento) << fallo(linea);
            if (!sesion.Terminada()) {
                ASSERT_EQ(sesion.Aplicar(*leida.evento, salida), "");
            }
            if (std::holds_alternative<EvDialogo>(*leida.evento) ||
                std::holds_alternative<EvRespuesta>(*leida.evento))
                continue;
            const Foto foto = Fotografiar(sesion.motor);
            if (primera) {
                primera = false;
                ASSERT_EQ(foto, inicial) << fallo("the first line, the canvas at the start");
                continue;
            }
            // The event this line recorded: the next one handed in, past moves thinned away.
            while (cursor < testigo.eventos.size() && testigo.eventos[cursor] != *leida.evento) {
                const auto* raton = std::get_if<EvRaton>(&testigo.eventos[cursor]);
                ASSERT_TRUE(raton && raton->accion == AccionRaton::Mover)
                    << fallo("event " + std::to_string(cursor + 1) + " is not recorded");
                ++cursor;
            }
            ASSERT_LT(cursor, testigo.eventos.size()) << fallo(linea + " was never handed in");
            ASSERT_EQ(foto, testigo.fotos[cursor])
                << fallo("after event " + std::to_string(cursor + 1) + ", " + linea);
            ++cursor;
        }
        for (; cursor < testigo.eventos.size(); ++cursor) {
            const auto* raton = std::get_if<EvRaton>(&testigo.eventos[cursor]);
            ASSERT_TRUE(raton && raton->accion == AccionRaton::Mover)
                << fallo("event " + std::to_string(cursor + 1) + " is not recorded");
        }
        ASSERT_EQ(Fotografiar(sesion.motor), testigo.fotos.empty() ? inicial : testigo.fotos.back())
            << fallo("at the end");
        EXPECT_EQ(sesion.puerto.DialogosPendientes(), 0u) << fallo("a dialog answer left over");
        EXPECT_EQ(sesion.puerto.RespuestasPendientes(), 0u) << fallo("an answer left over");
        EXPECT_TRUE(sesion.puerto.TomarAvisos().empty()) << fallo("an answer missing");
    }
}

} // namespace
} // namespace trazalia::guion
