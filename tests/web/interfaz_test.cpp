// The page's door to the engine, called as the page calls it: texts with their lengths, the
// canvas as RGBA bytes, answers queued before the event that takes them.

#include "web/interfaz.h"

#include "commands/items.h"
#include "commands/motor.h"
#include "lenguaje/guion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace trazalia;

std::string Texto(std::int32_t cual) {
    const char* p = tz_texto(cual);
    return std::string(p, tz_largo());
}

std::int32_t Menu(std::string_view nombre) {
    return tz_menu(nombre.data(), static_cast<std::uint32_t>(nombre.size()));
}

void Teclear(std::string_view linea) {
    tz_teclear(linea.data(), static_cast<std::uint32_t>(linea.size()));
}

void Dialogo(const std::string& ruta) {
    tz_responder_dialogo(ruta.data(), static_cast<std::uint32_t>(ruta.size()), 0);
}

class Interfaz : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(tz_crear(320, 240), 0); }
};

TEST_F(Interfaz, CreaElMotorConLadosValidos) {
    struct Caso {
        std::int32_t ancho, alto, esperado;
    };
    for (const Caso c : {Caso{0, 0, 0}, Caso{16384, 1, 0}, Caso{-1, 10, -1}, Caso{10, 16385, -1}}) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        EXPECT_EQ(tz_crear(c.ancho, c.alto), c.esperado);
    }
    // A refused size leaves the last engine made.
    EXPECT_EQ(tz_ancho(), 16384);
    EXPECT_EQ(tz_alto(), 1);
    ASSERT_EQ(tz_crear(200, 100), 0);
    tz_redimensionar(300, 150);
    EXPECT_EQ(tz_ancho(), 300);
    EXPECT_EQ(tz_alto(), 150);
    tz_redimensionar(-1, -1); // minimised: the old size stays
    EXPECT_EQ(tz_ancho(), 300);
}

TEST_F(Interfaz, LosItemsSeNombranComoEnLaTabla) {
    EXPECT_EQ(Menu("MNPunto"), 0);
    EXPECT_EQ(Menu("MNAcercar"), 1); // the page's own
    EXPECT_EQ(Menu("MNNoExiste"), -1);
    EXPECT_EQ(Menu(""), -1);
    EXPECT_EQ(tz_menu(nullptr, 0), -1);
    EXPECT_EQ(tz_barra(0), -1);
    EXPECT_EQ(tz_barra(17), -1);
    EXPECT_EQ(tz_barra(2), 0);
}

// The canvas the page puts on screen is the engine's, byte for byte in R, G, B, A order.
TEST_F(Interfaz, ElLienzoEsElDelMotorEnRgba) {
    ASSERT_EQ(Menu("MNLinia"), 0);
    Teclear("-50,-40");
    Teclear("60,30");
    tz_esc();
    EXPECT_EQ(tz_estado(TZ_FIGURAS), 1);

    PuertoNulo puerto;
    Motor motor(puerto);
    motor.Redimensionar(320, 240);
    motor.Menu(ItemMenu::MNLinia);
    motor.Teclear("-50,-40");
    motor.Teclear("60,30");
    motor.Esc();
    const auto pixeles = motor.Vista().lienzo.Pixeles();
    const std::uint8_t* rgba = tz_lienzo_rgba();
    ASSERT_NE(rgba, nullptr);
    std::size_t distintos = 0;
    for (std::size_t i = 0; i < pixeles.size(); ++i) {
        const std::uint32_t p = pixeles[i];
        const std::uint8_t esperado[4] = {
            static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
        distintos += std::memcmp(rgba + 4 * i, esperado, 4) != 0;
    }
    EXPECT_EQ(distintos, 0u);
    // The background is opaque and its red is the buffer's 0x10.
    EXPECT_EQ(rgba[0], 0x10);
    EXPECT_EQ(rgba[3], 0xFF);
}

TEST_F(Interfaz, LosTextosYLasRevisionesSiguenAlMotor) {
    const double log = tz_revision(TZ_REV_LOG), dibujo = tz_revision(TZ_REV_DIBUJO);
    Menu("MNPunto");
    Teclear("3,4");
    EXPECT_GT(tz_revision(TZ_REV_LOG), log);
    EXPECT_GT(tz_revision(TZ_REV_DIBUJO), dibujo);
    EXPECT_NE(Texto(TZ_LOG).find("3,4"), std::string::npos) << Texto(TZ_LOG);
    EXPECT_EQ(tz_estado(TZ_MODIFICADO), 1);
    EXPECT_EQ(tz_estado(TZ_PUEDE_DESHACER), 1);
    EXPECT_FALSE(Texto(TZ_DESHACER).empty());
    EXPECT_EQ(Texto(TZ_VERSION).empty(), false);

    tz_esc();
    tz_tecla(0);
    EXPECT_EQ(tz_estado(TZ_FIGURAS), 0);
    EXPECT_EQ(tz_estado(TZ_PUEDE_REHACER), 1);
    EXPECT_EQ(Texto(TZ_REHACER), Texto(TZ_REHACER)); // the same text twice: nothing consumed
    tz_tecla(1);
    EXPECT_EQ(tz_estado(TZ_FIGURAS), 1);

    tz_mover(160, 120);
    EXPECT_FALSE(Texto(TZ_PANEL2).empty());
    EXPECT_DOUBLE_EQ(tz_mundo(170, 110, 0) - tz_mundo(160, 110, 0), 10);
}

// The page shows the engine's own words for the input's placeholder and the exit question, so
// that they follow the step in progress instead of a copy kept in the page.
TEST_F(Interfaz, LasFormasYLaPreguntaSonLasDelMotor) {
    EXPECT_EQ(Texto(TZ_PREGUNTA), "Desea guardar el documento?");
    const std::string enReposo = Texto(TZ_FORMAS);
    Menu("MNCircumferencia");
    const std::string centro = Texto(TZ_FORMAS);
    EXPECT_FALSE(centro.empty());
    EXPECT_NE(centro, enReposo);
}

TEST_F(Interfaz, LaPreviaEsLaDelPasoEnCurso) {
    EXPECT_EQ(tz_previa(10, 10), 0);
    Menu("MNLinia");
    Teclear("0,0");
    ASSERT_EQ(tz_previa(200, 50), 1);
    EXPECT_DOUBLE_EQ(tz_previa_valor(2), 200);
    EXPECT_DOUBLE_EQ(tz_previa_valor(3), 50);
    tz_esc();
    Menu("MNCircumferencia");
    Teclear("0,0");
    ASSERT_EQ(tz_previa(170, 120), 2);
    EXPECT_GT(tz_previa_valor(4), 0);
}

// Answers wait in order for the dialog or question that takes them; none waiting cancels, and
// a notice says so.
TEST_F(Interfaz, LasRespuestasEsperanAlDialogo) {
    const fs::path carpeta = fs::temp_directory_path() / "trazalia_interfaz_web";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    Menu("MNPunto");
    Teclear("1,1");
    tz_esc();

    Menu("MNguardar");
    EXPECT_NE(Texto(TZ_AVISOS).find("save dialog cancelled"), std::string::npos);
    EXPECT_EQ(Texto(TZ_AVISOS), ""); // told once
    EXPECT_EQ(tz_estado(TZ_MODIFICADO), 1);

    const std::string ruta = (carpeta / "dibujo.tzl").string();
    Dialogo(ruta);
    EXPECT_EQ(tz_respuestas_pendientes(0), 1);
    Menu("MNguardar");
    EXPECT_EQ(tz_respuestas_pendientes(0), 0);
    EXPECT_EQ(Texto(TZ_ARCHIVO), ruta);
    EXPECT_EQ(tz_estado(TZ_MODIFICADO), 0);
    EXPECT_TRUE(fs::exists(ruta));

    // The exit question: Cancelar keeps the page, No lets it go without saving.
    Menu("MNPunto");
    Teclear("2,2");
    ASSERT_EQ(tz_estado(TZ_MODIFICADO), 1);
    tz_responder_pregunta(2);
    EXPECT_EQ(tz_cerrar(), 0);
    tz_responder_pregunta(1);
    EXPECT_EQ(tz_cerrar(), 1);

    // An answer that no event took can be dropped.
    Dialogo("nada.tzl");
    tz_responder_pregunta(0);
    tz_olvidar_respuestas();
    EXPECT_EQ(tz_respuestas_pendientes(0), 0);
    EXPECT_EQ(tz_respuestas_pendientes(1), 0);
    fs::remove_all(carpeta);
}

TEST_F(Interfaz, UnArchivoSoltadoSeCargaYUnoMaloDiceElMotivo) {
    const fs::path carpeta = fs::temp_directory_path() / "trazalia_interfaz_web_abrir";
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    Menu("MNPunto");
    Teclear("5,5");
    tz_esc();
    const std::string buena = (carpeta / "buena.tzl").string();
    Dialogo(buena);
    Menu("MNguardar");
    ASSERT_TRUE(tz_crear(320, 240) == 0);

    tz_abrir(buena.data(), static_cast<std::uint32_t>(buena.size()));
    EXPECT_EQ(tz_estado(TZ_FIGURAS), 1);
    EXPECT_EQ(Texto(TZ_ARCHIVO), buena);

    const std::string mala = (carpeta / "mala.tzl").string();
    std::ofstream(mala) << "esto no es un dibujo\n";
    tz_abrir(mala.data(), static_cast<std::uint32_t>(mala.size()));
    EXPECT_EQ(tz_estado(TZ_FIGURAS), 1); // the drawing stays
    EXPECT_FALSE(Texto(TZ_PANEL1).empty());
    EXPECT_FALSE(Texto(TZ_MOTIVO1).empty());
    fs::remove_all(carpeta);
}

// The page builds its menus and toolbar from this text: every row and entry of the table is
// in it, with its picture's file.
TEST_F(Interfaz, LaTablaLlevaCadaFilaYCadaBoton) {
    const std::string tabla = Texto(TZ_TABLA);
    ASSERT_TRUE(tabla.starts_with("{\"menus\": [")) << tabla.substr(0, 40);
    for (const MenuBarra& menu : Menus()) {
        EXPECT_NE(tabla.find("\"nombre\": \"" + std::string(menu.nombre) + "\""), std::string::npos)
            << menu.nombre;
        for (const FilaMenu& fila : menu.filas)
            EXPECT_NE(tabla.find("\"nombre\": \"" + std::string(fila.nombre) + "\""),
                      std::string::npos)
                << fila.nombre;
    }
    for (int i = 1; i <= BotonesBarra; ++i)
        EXPECT_NE(tabla.find("{\"indice\": " + std::to_string(i) + ","), std::string::npos) << i;
    EXPECT_NE(tabla.find("\"imagen\": \"punto.png\", \"texto\": \"Punto\", \"item\": \"MNPunto\""),
              std::string::npos);
    EXPECT_NE(tabla.find("\"nombre\": \"MNAcercar\""), std::string::npos);
}

// What the page hands in is recorded as a session that the language reads back to the same
// events.
TEST_F(Interfaz, LaSesionGrabadaSeLeeDeNuevo) {
    tz_grabar(0);
    const std::string fecha = "2026-12-15T10:00:00";
    tz_fecha_sesion(fecha.data(), static_cast<std::uint32_t>(fecha.size()));
    Menu("MNLinia");
    Teclear("0,0");
    tz_pulsar(200, 50);
    tz_soltar(200, 50);
    tz_esc();
    const std::string sesion = Texto(TZ_SESION);
    EXPECT_TRUE(sesion.starts_with("# ")) << sesion;
    EXPECT_NE(sesion.find(fecha), std::string::npos);
    EXPECT_NE(sesion.find("# canvas 320x240"), std::string::npos);
    std::istringstream lineas(sesion);
    std::vector<guion::Evento> eventos;
    for (std::string l; std::getline(lineas, l);) {
        auto leida = guion::AnalizarLinea(l);
        EXPECT_TRUE(leida.Valida()) << l;
        if (leida.evento) eventos.push_back(std::move(*leida.evento));
    }
    const std::vector<guion::Evento> esperados = {
        EvRedimensionar{320, 240},
        EvMenu{ItemMenu::MNLinia},
        EvTeclear{"0,0"},
        EvRaton{AccionRaton::Pulsar, 200, 50},
        EvRaton{AccionRaton::Soltar, 200, 50},
        EvEsc{},
    };
    EXPECT_EQ(eventos, esperados) << sesion;
}

} // namespace
