// The table of items and the table of commands: every item has one row, names lead back to
// their items, and each command is reached alike from its menu item and its toolbar entry.

#include "motor_fixture.h"

#include "commands/comando.h"
#include "commands/items.h"

#include <set>
#include <string>

namespace trazalia {
namespace {

TEST(Items, CadaItemTieneUnaFilaYSuNombreLoDevuelve) {
    std::set<std::string_view> nombres;
    std::size_t filas = 0;
    for (const MenuBarra& menu : Menus()) {
        EXPECT_TRUE(menu.nombre.starts_with("MN")) << menu.nombre;
        for (const FilaMenu& fila : menu.filas) {
            EXPECT_TRUE(nombres.insert(fila.nombre).second) << "twice: " << fila.nombre;
            if (!fila.item) {
                // A submenu that the front end fills, or a separator line.
                if (!fila.submenu) {
                    EXPECT_EQ(fila.texto, "-");
                }
                EXPECT_EQ(ItemDeNombre(fila.nombre), std::nullopt) << fila.nombre;
                continue;
            }
            ++filas;
            EXPECT_TRUE(fila.nombre.starts_with("MN")) << fila.nombre;
            EXPECT_NE(fila.texto.find('&'), std::string_view::npos) << fila.nombre;
            EXPECT_EQ(ItemDeNombre(fila.nombre), fila.item) << fila.nombre;
        }
    }
    EXPECT_EQ(filas, CantidadItems);
    for (std::size_t i = 0; i < CantidadItems; ++i) {
        const auto item = static_cast<ItemMenu>(i);
        EXPECT_EQ(FilaDe(item).item, item) << i;
    }
    EXPECT_EQ(ItemDeNombre("MNSalir"), std::nullopt);
    EXPECT_EQ(ItemDeNombre(""), std::nullopt);
}

TEST(Items, LaBarraTieneCatorceEntradasYLasDeComandoLlevanImagen) {
    ASSERT_EQ(Botones().size(), static_cast<std::size_t>(BotonesBarra));
    for (const BotonBarra& boton : Botones()) {
        if (boton.imagen == 0)
            EXPECT_FALSE(boton.item);
        else
            EXPECT_FALSE(boton.texto.empty());
    }
}

TEST(Comandos, LosEstadosDeCadaComandoNoSeSolapan) {
    std::set<int> decenas;
    for (const FilaComando& fila : TablaComandos()) {
        const int primero = Numero(fila.primero);
        EXPECT_TRUE(EsEstadoValido(static_cast<std::int16_t>(primero))) << primero;
        EXPECT_EQ(primero % 10, 0) << primero;
        EXPECT_TRUE(decenas.insert(primero / 10).second) << primero;
    }
}

TEST_F(MotorTest, CadaComandoEmpiezaIgualDesdeSuMenuYDesdeSuBoton) {
    for (const FilaComando& fila : TablaComandos()) {
        SCOPED_TRACE(std::string(FilaDe(fila.item).nombre));
        m.Esc();
        m.Menu(fila.item);
        EXPECT_EQ(m.Estado, fila.primero);
        EXPECT_EQ(m.status1, fila.textoEstado);
        const std::string prompt = Ultima();
        EXPECT_FALSE(prompt.empty());

        int botones = 0;
        for (int i = 1; i <= BotonesBarra; ++i) {
            if (Botones()[static_cast<std::size_t>(i - 1)].item != fila.item) continue;
            ++botones;
            m.Toolbar(i);
            EXPECT_EQ(m.Estado, fila.primero);
            EXPECT_EQ(m.status1, fila.textoEstado);
            EXPECT_EQ(Penultima(), "Operacion cancelada");
            EXPECT_EQ(Ultima(), prompt);
        }
        EXPECT_EQ(botones, 1);
        Invariantes();
    }
}

TEST_F(MotorTest, LosItemsDeLaVistaNoTocanElMotor) {
    // They belong to the window (the lens, the preview, the trace dock): a line half made, its
    // log and its status stay exactly as they were.
    m.Menu(ItemMenu::MNLinia);
    m.Enter("10,20");
    const EstadoComando estado = m.Estado;
    const std::string log = m.consola.Texto(), estado1 = m.status1;
    for (const ItemMenu item :
         {ItemMenu::MNAcercar, ItemMenu::MNAlejar, ItemMenu::MNTamanoReal, ItemMenu::MNCuadricula,
          ItemMenu::MNVistaPrevia, ItemMenu::MNTraza}) {
        SCOPED_TRACE(std::string(FilaDe(item).nombre));
        m.Menu(item);
        EXPECT_EQ(m.Estado, estado);
        EXPECT_EQ(m.consola.Texto(), log);
        EXPECT_EQ(m.status1, estado1);
        EXPECT_EQ(m.ListaFiguras.Count(), 1);
    }
    Invariantes();
}

} // namespace
} // namespace trazalia
