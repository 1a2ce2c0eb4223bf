/*
 * Holds the menu rows, the menu bar and the toolbar as constexpr tables and answers lookups over
 * them. Menus and Botones hand out spans over these tables. FilaDe and ItemDeNombre walk every row
 * of every menu in bar order and return the first match. NombreImagen maps a toolbar image number
 * to its file name. Rows with no item, the separators and the recent-files submenu, are never
 * found by either lookup.
 */
#include "commands/items.h"

#include <array>
#include <cassert>

namespace trazalia {

namespace {

using I = ItemMenu;
using V = ItemVentana;

// Engine and window items share this menu. The row named MNguardar carries the save-as text, and
// MNguardarActual carries plain save. MNRecientes has no item and only marks where the front end
// puts its submenu.
constexpr FilaMenu FilasArchivo[] = {
    {.item = I::MNnuevo, .nombre = "MNnuevo", .texto = "&Nuevo", .atajos = "Ctrl+N"},
    {.item = I::MNcargar, .nombre = "MNcargar", .texto = "&Cargar", .atajos = "Ctrl+O"},
    {.nombre = "MNRecientes", .texto = "&Recientes", .submenu = true},
    {.item = I::MNguardarActual,
     .nombre = "MNguardarActual",
     .texto = "&Guardar",
     .atajos = "Ctrl+S"},
    {.item = I::MNguardar,
     .nombre = "MNguardar",
     .texto = "&Guardar como...",
     .atajos = "Ctrl+Shift+S"},
    {.item = I::MNExportar, .nombre = "MNExportar", .texto = "&Exportar imagen..."},
    {.item = V::MNGuardarSesion, .nombre = "MNGuardarSesion", .texto = "Guardar &sesión..."},
    {.item = V::MNReproducirSesion,
     .nombre = "MNReproducirSesion",
     .texto = "Re&producir sesión..."},
    {.nombre = "separador", .texto = "-"},
    {.item = I::MNcerrar, .nombre = "MNcerrar", .texto = "&Cerrar", .atajos = "Ctrl+Q"},
};
constexpr FilaMenu FilasEdicion[] = {
    {.item = I::MNDeshacer, .nombre = "MNDeshacer", .texto = "&Deshacer", .atajos = "Ctrl+Z"},
    {.item = I::MNRehacer,
     .nombre = "MNRehacer",
     .texto = "&Rehacer",
     .atajos = "Ctrl+Y; Ctrl+Shift+Z"},
};
constexpr FilaMenu FilasHerramientas[] = {
    {.item = I::MNPunto, .nombre = "MNPunto", .texto = "&Punto"},
    {.item = I::MNLinia, .nombre = "MNLinia", .texto = "&Linia"},
    {.item = I::MNCircumferencia, .nombre = "MNCircumferencia", .texto = "&Circunferencia"},
    {.nombre = "separador2", .texto = "-"},
    {.item = I::MNModificar, .nombre = "MNModificar", .texto = "&Modificar"},
    {.item = I::MNEliminar, .nombre = "MNEliminar", .texto = "&Eliminar", .atajos = "Del"},
    {.nombre = "separador3", .texto = "-"},
    {.item = I::MNTraslacion, .nombre = "MNTraslacion", .texto = "&Translación"},
    {.item = I::MNEscalar, .nombre = "MNEscalar", .texto = "&Escalar"},
    {.item = I::MNSimetria, .nombre = "MNSimetria", .texto = "&Simetria"},
    {.item = I::MNRotar, .nombre = "MNRotar", .texto = "&Rotar"},
    {.nombre = "separador4", .texto = "-"},
    {.item = I::MNAnular, .nombre = "MNAnular", .texto = "&Anular"},
    {.item = I::MNnetejar, .nombre = "MNnetejar", .texto = "L&impiar todo"},
};
// Only the pixel grid and the preview start ticked; the trace row can be ticked but starts
// unticked.
constexpr FilaMenu FilasVer[] = {
    {.item = V::MNAcercar, .nombre = "MNAcercar", .texto = "&Acercar", .atajos = "Ctrl++; Ctrl+="},
    {.item = V::MNAlejar, .nombre = "MNAlejar", .texto = "A&lejar", .atajos = "Ctrl+-"},
    {.item = V::MNTamanoReal,
     .nombre = "MNTamanoReal",
     .texto = "&Tamaño real",
     .atajos = "Ctrl+0"},
    {.nombre = "separadorVer", .texto = "-"},
    {.item = V::MNCuadricula,
     .nombre = "MNCuadricula",
     .texto = "&Cuadrícula de píxeles",
     .marcable = Marcable::Encendida},
    {.item = V::MNVistaPrevia,
     .nombre = "MNVistaPrevia",
     .texto = "&Vista previa",
     .marcable = Marcable::Encendida},
    {.nombre = "separadorTraza", .texto = "-"},
    {.item = V::MNTraza,
     .nombre = "MNTraza",
     .texto = "Traza de &rasterizado",
     .marcable = Marcable::Apagada},
};
constexpr FilaMenu FilasAyuda[] = {
    {.item = I::MNayuda2, .nombre = "MNayuda2", .texto = "&Ayuda", .atajos = "F1"},
    {.item = I::MNAcerca, .nombre = "MNAcerca", .texto = "Acerca &de..."},
};
// Each menu's span points at one of the row arrays above, which have static storage, so the spans
// that Menus and the lookups hand out stay valid.
constexpr MenuBarra TablaMenus[] = {
    {"MNarchivo", "&Archivo", FilasArchivo},
    {"MNedicion", "&Edición", FilasEdicion},
    {"MNherramientas", "&Herramientas", FilasHerramientas},
    {"MNver", "&Ver", FilasVer},
    {"MNayuda", "&Ayuda", FilasAyuda},
};

// Image numbers follow the image list, not the entry number: entry 6 (Eliminar) uses image 4,
// eliminar.png, while entry 5 uses image 5. The size comes from BotonesBarra, so an entry left out
// would be value-initialised to image 0, which is a separator.
constexpr std::array<BotonBarra, BotonesBarra> TablaBotones{{
    {1, "Punto", I::MNPunto},                   // 1
    {2, "Linia", I::MNLinia},                   // 2
    {3, "Circunferencia", I::MNCircumferencia}, // 3
    {0, "", std::nullopt},                      // 4
    {5, "Modificar", I::MNModificar},           // 5
    {4, "Eliminar", I::MNEliminar},             // 6
    {0, "", std::nullopt},                      // 7
    {0, "", std::nullopt},                      // 8
    {6, "Translación", I::MNTraslacion},        // 9
    {7, "Escalar", I::MNEscalar},               // 10
    {8, "Simetria", I::MNSimetria},             // 11
    {9, "Rotar", I::MNRotar},                   // 12
    {0, "", std::nullopt},                      // 13
    {10, "Anular", std::nullopt},               // 14
    {11, "Deshacer", I::MNDeshacer},            // 15
    {12, "Rehacer", I::MNRehacer},              // 16
}};

} // namespace

std::span<const MenuBarra> Menus() {
    return TablaMenus;
}

std::span<const BotonBarra> Botones() {
    return TablaBotones;
}

std::string_view NombreImagen(int imagen) {
    static constexpr std::array<std::string_view, ImagenesBarra> Nombres = {
        "punto.png",     "linia.png",      "circulo.png",  "eliminar.png",
        "modificar.png", "traslacion.png", "escalar.png",  "simetria.png",
        "rotar.png",     "anular.png",     "deshacer.png", "rehacer.png",
    };
    // Image 10 gives Nombres[9], anular.png; 0, which the separators carry, and 13 both give an
    // empty view.
    if (imagen < 1 || imagen > ImagenesBarra) return {};
    return Nombres[static_cast<std::size_t>(imagen - 1)];
}

// Compares each row's optional item with the variant, so a row matches only when it holds the same
// alternative with the same value.
const FilaMenu& FilaDe(Item item) {
    for (const MenuBarra& menu : TablaMenus)
        for (const FilaMenu& fila : menu.filas)
            if (fila.item == item) return fila;
    // Every item has its row, and a test walks the whole enumeration: an item without one is a
    // programming error. A release build goes on with the first row rather than stop.
    assert(false && "FilaDe: an item with no row in the item table");
    return FilasArchivo[0];
}

// Matches the MN name exactly and with case: "MNPunto" gives ItemMenu::MNPunto, while "mnpunto",
// "separador" and "MNRecientes" give nothing.
std::optional<Item> ItemDeNombre(std::string_view nombre) {
    for (const MenuBarra& menu : TablaMenus)
        for (const FilaMenu& fila : menu.filas)
            if (fila.item && fila.nombre == nombre) return fila.item;
    return std::nullopt;
}

} // namespace trazalia
