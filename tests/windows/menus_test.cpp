// The menu tree and the toolbar: what they hold, and that each entry reaches the engine.

#include "ventana_banco.h"

#include "windows/imagenes.h"

#include <QMenu>
#include <QToolButton>

#include <vector>

namespace trazalia {
namespace {

// One expected menu entry. Short initializers in the table rely on the defaults: no shortcuts,
// unticked, enabled at the start.
struct Fila {
    QString nombre;
    // A "-" row stands for a separator; the test then checks only its name and that it is a
    // separator.
    QString texto;              // "-" for a separator line
    // Compared with QKeySequence::listToString, which joins several shortcuts with "; ", so two
    // shortcuts read like "Ctrl+Y; Ctrl+Shift+Z", and an item with none gives an empty string.
    QString atajos = QString(); // portable text, "; " between two
    bool marcada = false;
    bool habilitada = true;  // at the start
    // Default member initializers run in declaration order, so this copies marcada as already set,
    // either the default false or the table's value. {"MNVistaPrevia", ..., "", true} is therefore
    // tickable and ticked; MNTraza passes a sixth value to be tickable yet unticked.
    bool marcable = marcada; // an item can be tickable and start unticked
};

// One top-level menu: its object name, its title with the & mnemonic, and its rows in order.
struct MenuEsperado {
    QString nombre;
    QString texto;
    std::vector<Fila> filas;
};

// Positional aggregate initialization: the fourth value is marcada, the fifth habilitada, the
// sixth marcable. So {"MNDeshacer", ..., "Ctrl+Z", false, false} is unticked and disabled at the
// start. Menus and rows are matched by index, so their order here is part of what is checked.
const std::vector<MenuEsperado> ArbolEsperado = {
    {"MNarchivo",
     "&Archivo",
     {{"MNnuevo", "&Nuevo", "Ctrl+N"},
      {"MNcargar", "&Cargar", "Ctrl+O"},
      {"MNRecientes", "&Recientes"},
      {"MNguardarActual", "&Guardar", "Ctrl+S"},
      {"MNguardar", "&Guardar como...", "Ctrl+Shift+S"},
      {"MNExportar", "&Exportar imagen..."},
      {"MNGuardarSesion", "Guardar &sesión..."},
      {"MNReproducirSesion", "Re&producir sesión..."},
      {"separador", "-"},
      {"MNcerrar", "&Cerrar", "Ctrl+Q"}}},
    {"MNedicion",
     "&Edición",
     {{"MNDeshacer", "&Deshacer", "Ctrl+Z", false, false},
      {"MNRehacer", "&Rehacer", "Ctrl+Y; Ctrl+Shift+Z", false, false}}},
    {"MNherramientas",
     "&Herramientas",
     {{"MNPunto", "&Punto"},
      {"MNLinia", "&Linia"},
      {"MNCircumferencia", "&Circunferencia"},
      {"separador2", "-"},
      {"MNModificar", "&Modificar"},
      {"MNEliminar", "&Eliminar", "Del"},
      {"separador3", "-"},
      {"MNTraslacion", "&Translación"},
      {"MNEscalar", "&Escalar"},
      {"MNSimetria", "&Simetria"},
      {"MNRotar", "&Rotar"},
      {"separador4", "-"},
      {"MNAnular", "&Anular"},
      {"MNnetejar", "L&impiar todo"}}},
    {"MNver",
     "&Ver",
     {{"MNAcercar", "&Acercar", "Ctrl++; Ctrl+="},
      {"MNAlejar", "A&lejar", "Ctrl+-"},
      {"MNTamanoReal", "&Tamaño real", "Ctrl+0"},
      {"separadorVer", "-"},
      {"MNCuadricula", "&Cuadrícula de píxeles", "", true},
      {"MNVistaPrevia", "&Vista previa", "", true},
      {"separadorTraza", "-"},
      {"MNTraza", "Traza de &rasterizado", "", false, true, true}}},
    {"MNayuda", "&Ayuda", {{"MNayuda2", "&Ayuda", "F1"}, {"MNAcerca", "Acerca &de..."}}},
};

TEST_F(VentanaMain, MenuTreeHoldsEveryItemInOrder) {
    const QList<QAction*> menus = ventana->menuBar()->actions();
    // The count is asserted before indexing, so a short menu bar stops the test instead of reading
    // past the list.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(ArbolEsperado.size()));
    for (std::size_t m = 0; m < ArbolEsperado.size(); ++m) {
        const MenuEsperado& esperado = ArbolEsperado[m];
        // menu() is null when a menu-bar action carries no submenu.
        QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), esperado.nombre);
        EXPECT_EQ(menu->title(), esperado.texto);
        const QList<QAction*> items = menu->actions();
        // Asserted so that items[i] below stays in range; the message names the menu that differs.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(esperado.filas.size()))
            << esperado.nombre.toStdString();
        for (std::size_t i = 0; i < esperado.filas.size(); ++i) {
            const Fila& fila = esperado.filas[i];
            QAction* item = items[static_cast<qsizetype>(i)];
            // Adds the row's name to every failure reported inside this loop iteration.
            SCOPED_TRACE(fila.nombre.toStdString());
            EXPECT_EQ(item->objectName(), fila.nombre);
            EXPECT_EQ(item->isSeparator(), fila.texto == "-");
            // Separators have no text, shortcut or tick state to compare.
            if (item->isSeparator()) continue;
            EXPECT_EQ(item->text(), fila.texto);
            EXPECT_EQ(item->isEnabled(), fila.habilitada);
            EXPECT_EQ(QKeySequence::listToString(item->shortcuts()), fila.atajos);
            EXPECT_EQ(item->isCheckable(), fila.marcable);
            EXPECT_EQ(item->isChecked(), fila.marcada);
        }
    }
}

// What each command item leaves in the engine: its first state and its status text.
struct Comando {
    // The menu item's object name as passed to Accion.
    const char* item;
    // The engine state expected right after the item is triggered from the idle window.
    int estado;
    const char* estadoTexto;
    // The console prompt expected to appear exactly once, as the last text of the log.
    const char* prompt;
};

class ItemsDeComando : public VentanaMain, public ::testing::WithParamInterface<Comando> {};

TEST_P(ItemsDeComando, StartTheirCommand) {
    const Comando& c = GetParam();
    Accion(c.item)->trigger();
    EXPECT_EQ(Estado(), c.estado);
    // The engine's view and the window's status panel must show the same text; the panel is a
    // QString, so the expected bytes are read as UTF-8.
    EXPECT_EQ(motor().Vista().panel1, c.estadoTexto);
    EXPECT_EQ(Panel(1), QString::fromUtf8(c.estadoTexto));
    EXPECT_EQ(Veces(c.prompt), 1);
    EXPECT_TRUE(Log()->toPlainText().endsWith(QString::fromUtf8(c.prompt)));
}

// Each case's name is its item, e.g. ItemsDeComando.StartTheirCommand/MNPunto. The states run from
// 10 to 100 in steps of ten, and 60 has no item here.
INSTANTIATE_TEST_SUITE_P(
    Herramientas, ItemsDeComando,
    ::testing::Values(Comando{"MNPunto", 10, "Creando punto...",
                              "Selecciona punto o introduce coordenadas:"},
                      Comando{"MNLinia", 20, "Creando linia...",
                              "Selecciona punto inicial o introduce coordenadas:"},
                      Comando{"MNCircumferencia", 30, "Creando circunferencia...",
                              "Selecciona centro o introduce coordenadas:"},
                      Comando{"MNModificar", 40, "Modificar figura ", "Selecciona la figura:"},
                      Comando{"MNEliminar", 50, "Eliminar figura ", "Selecciona la figura:"},
                      Comando{"MNTraslacion", 70, "Trasladar figura ", "Selecciona la figura:"},
                      Comando{"MNEscalar", 80, "Escalar figura ", "Selecciona la figura:"},
                      Comando{"MNSimetria", 90, "Simetria ", "Selecciona la figura:"},
                      Comando{"MNRotar", 100, "Rotacion ", "Selecciona la figura:"}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(VentanaMain, AnularItemCancelsAndLimpiarTodoKeepsTheCommand) {
    Accion("MNPunto")->trigger();
    Teclear("10,20");
    ASSERT_EQ(motor().ListaFiguras.Count(), 1);
    Accion("MNnetejar")->trigger();
    EXPECT_EQ(motor().ListaFiguras.Count(), 0);
    EXPECT_EQ(Estado(), 10);
    Accion("MNAnular")->trigger();
    EXPECT_EQ(Estado(), 0);
    EXPECT_EQ(Veces("Operacion cancelada"), 1);
}

// respuestas->dialogos counts the file dialogs opened, one per item. After each of them panel 1
// reads "Archivo erroneo!".
TEST_F(VentanaMain, FileItemsAskTheirDialogs) {
    Accion("MNguardar")->trigger();
    EXPECT_EQ(respuestas->dialogos, 1);
    EXPECT_EQ(Panel(1), "Archivo erroneo!");
    Accion("MNcargar")->trigger();
    EXPECT_EQ(respuestas->dialogos, 2);
    EXPECT_EQ(Panel(1), "Archivo erroneo!");
}

// ---- The toolbar

struct Entrada {
    // Any other value is the number passed to imagenes::Barra.
    int imagen; // 0 for a separator
    const char* texto;
};

// The trailing comments give each entry's 1-based toolbar position, stored at position minus one.
// Positions 4, 7, 8 and 13 are separators, with 7 and 8 next to each other.
const Entrada BarraEsperada[] = {
    {1, "Punto"},          // 1
    {2, "Linia"},          // 2
    {3, "Circunferencia"}, // 3
    {0, ""},               // 4
    {5, "Modificar"},      // 5
    {4, "Eliminar"},       // 6
    {0, ""},               // 7
    {0, ""},               // 8
    {6, "Translación"},    // 9
    {7, "Escalar"},        // 10
    {8, "Simetria"},       // 11
    {9, "Rotar"},          // 12
    {0, ""},               // 13
    {10, "Anular"},        // 14
    {11, "Deshacer"},      // 15
    {12, "Rehacer"},       // 16
};

// Renders the icon at 32x32 and converts it to ARGB32, so two icons compare pixel by pixel with
// QImage's ==, whatever format each source had.
QImage Imagen(const QIcon& icono) {
    return icono.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(VentanaMain, ToolbarHoldsTheTableEntriesAndTheTraceButton) {
    const QList<QAction*> entradas = Barra()->actions();
    // After the sixteen of the engine's table, a separator and the trace view's button.
    ASSERT_EQ(entradas.size(), 18);
    // Positions 16 and 17 come after the sixteen table entries at 0 to 15.
    EXPECT_TRUE(entradas[16]->isSeparator());
    EXPECT_EQ(entradas[17]->objectName(), "MNTraza");
    EXPECT_EQ(entradas[17]->toolTip(), "Traza de rasterizado");
    EXPECT_EQ(Imagen(entradas[17]->icon()), Imagen(imagenes::Traza()));
    EXPECT_EQ(Barra()->iconSize(), QSize(32, 32));
    EXPECT_EQ(Barra()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // indice is the 1-based toolbar position. For example, Modificar at position 5 must carry 5 in
    // data() and show image 5.
    for (int indice = 1; indice <= 16; ++indice) {
        const Entrada& e = BarraEsperada[indice - 1];
        QAction* accion = entradas[indice - 1];
        SCOPED_TRACE(indice);
        EXPECT_EQ(accion->isSeparator(), e.imagen == 0);
        if (accion->isSeparator()) continue;
        EXPECT_EQ(accion->data().toInt(), indice);
        EXPECT_EQ(accion->toolTip(), QString::fromUtf8(e.texto));
        EXPECT_EQ(Imagen(accion->icon()), Imagen(imagenes::Barra(e.imagen)));
    }
    // Modify stands first but shows image 5; delete shows image 4.
    EXPECT_NE(Imagen(imagenes::Barra(4)), Imagen(imagenes::Barra(5)));
}

// indice is the 1-based toolbar position; estado and estadoTexto are what the engine shows after
// the click.
struct Boton {
    int indice;
    int estado;
    const char* estadoTexto;
};

class BotonesDeBarra : public VentanaMain, public ::testing::WithParamInterface<Boton> {};

// A circle command is started first, so every click must log exactly one cancellation before
// starting its own command.
TEST_P(BotonesDeBarra, ClickCancelsThenStartsTheCommandOfItsIndex) {
    const Boton& b = GetParam();
    Mostrar();
    Accion("MNCircumferencia")->trigger();
    // indice is 1-based, so the action sits at indice - 1.
    QAction* accion = Barra()->actions()[b.indice - 1];
    QWidget* boton = Barra()->widgetForAction(accion);
    ASSERT_NE(boton, nullptr);
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(Veces("Operacion cancelada"), 1);
    EXPECT_EQ(Estado(), b.estado);
    EXPECT_EQ(motor().Vista().panel1, b.estadoTexto);
    EXPECT_EQ(Panel(1), QString::fromUtf8(b.estadoTexto));
}

// Only positions that are not separators are clicked. Button 14 (Anular) only cancels, leaving
// state 0 and an empty status text.
INSTANTIATE_TEST_SUITE_P(
    Indices, BotonesDeBarra,
    ::testing::Values(Boton{1, 10, "Creando punto..."}, Boton{2, 20, "Creando linia..."},
                      Boton{3, 30, "Creando circunferencia..."}, Boton{5, 40, "Modificar figura "},
                      Boton{6, 50, "Eliminar figura "}, Boton{9, 70, "Trasladar figura "},
                      Boton{10, 80, "Escalar figura "}, Boton{11, 90, "Simetria "},
                      Boton{12, 100, "Rotacion "}, Boton{14, 0, ""}),
    [](const auto& info) { return "Boton" + std::to_string(info.param.indice); });

} // namespace
} // namespace trazalia
