// The table of items and the table of commands: every item has one row, names lead back to
// their items, and each command is reached alike from its menu item and its toolbar entry.

#include "motor_banco.h"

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
    EXPECT_EQ(filas, CantidadItems + CantidadItemsVentana);
    for (std::size_t i = 0; i < CantidadItems; ++i) {
        const Item item = static_cast<ItemMenu>(i);
        EXPECT_EQ(FilaDe(item).item, item) << i;
    }
    for (std::size_t i = 0; i < CantidadItemsVentana; ++i) {
        const Item item = static_cast<ItemVentana>(i);
        EXPECT_EQ(FilaDe(item).item, item) << i;
    }
    EXPECT_EQ(ItemDeNombre("MNSalir"), std::nullopt);
    EXPECT_EQ(ItemDeNombre(""), std::nullopt);
}

TEST(Items, UnItemSinFilaEsUnErrorQueLaDepuracionDetiene) {
    // An enumeration grown past its table: a debug build names the fault, a release build goes
    // on with a row of the table.
    const auto sinFila = static_cast<ItemMenu>(CantidadItems);
    EXPECT_DEBUG_DEATH(static_cast<void>(FilaDe(sinFila).nombre.size()),
                       "no row in the item table");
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

TEST(Comandos, LosPasosDeLaTablaSonLosDelCuadroDeEstados) {
    // Every step of every command reads as its number of the state table, and no two share one;
    // the steps that pass at once are the table's "created" and "end" states.
    const std::set<int> esperados = {10, 11, 20, 21, 22, 23,  30,  31,  32,  40, 41, 42,
                                     43, 44, 50, 51, 70, 71,  72,  73,  74,  80, 81, 82,
                                     84, 90, 91, 92, 93, 100, 101, 102, 103, 104};
    const std::set<int> dePasoEsperados = {11, 23, 32, 44, 74, 84, 93, 104};
    std::set<int> numeros, dePaso;
    for (const FilaComando& fila : TablaComandos()) {
        SCOPED_TRACE(std::string(FilaDe(fila.item).nombre));
        ASSERT_FALSE(fila.pasos.empty());
        EXPECT_FALSE(fila.pasos[0].dePaso) << "the first step waits for input";
        for (std::size_t i = 0; i < fila.pasos.size(); ++i) {
            const int n = Numero(EstadoComando{&fila, static_cast<std::uint8_t>(i)});
            EXPECT_EQ(n / 10, fila.numero) << n;
            EXPECT_TRUE(numeros.insert(n).second) << n << " twice";
            if (fila.pasos[i].dePaso) dePaso.insert(n);
        }
    }
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(dePaso, dePasoEsperados);
    EXPECT_EQ(Numero(EnReposo), 0);
}

TEST_F(MotorTest, CadaComandoEmpiezaIgualDesdeSuMenuYDesdeSuBoton) {
    for (const FilaComando& fila : TablaComandos()) {
        SCOPED_TRACE(std::string(FilaDe(fila.item).nombre));
        m.Esc();
        m.Menu(fila.item);
        EXPECT_EQ(m.Estado, (EstadoComando{&fila, 0}));
        EXPECT_EQ(m.Vista().panel1, fila.textoEstado);
        const std::string prompt = Ultima();
        EXPECT_FALSE(prompt.empty());

        int botones = 0;
        for (int i = 1; i <= BotonesBarra; ++i) {
            if (Botones()[static_cast<std::size_t>(i - 1)].item != fila.item) continue;
            ++botones;
            m.Barra(i);
            EXPECT_EQ(m.Estado, (EstadoComando{&fila, 0}));
            EXPECT_EQ(m.Vista().panel1, fila.textoEstado);
            EXPECT_EQ(Penultima(), "Operacion cancelada");
            EXPECT_EQ(Ultima(), prompt);
        }
        EXPECT_EQ(botones, 1);
        Invariantes();
    }
}

} // namespace
} // namespace trazalia
