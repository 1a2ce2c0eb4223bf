#include "commands/items.h"

#include <array>
#include <cassert>

namespace trazalia {

namespace {

using I = ItemMenu;
using V = ItemVentana;

constexpr FilaMenu FilasArchivo[] = {
    {I::MNnuevo, "MNnuevo", "&Nuevo", "Ctrl+N"},
    {I::MNcargar, "MNcargar", "&Cargar", "Ctrl+O"},
    {std::nullopt, "MNRecientes", "&Recientes", "", Marcable::No, true},
    {I::MNguardarActual, "MNguardarActual", "&Guardar", "Ctrl+S"},
    {I::MNguardar, "MNguardar", "&Guardar como...", "Ctrl+Shift+S"},
    {I::MNExportar, "MNExportar", "&Exportar imagen..."},
    {V::MNGuardarSesion, "MNGuardarSesion", "Guardar &sesión...", "", Marcable::No, false},
    {V::MNReproducirSesion, "MNReproducirSesion", "Re&producir sesión...", "", Marcable::No, false},
    {std::nullopt, "separador", "-"},
    {I::MNcerrar, "MNcerrar", "&Cerrar", "Ctrl+Q"},
};
constexpr FilaMenu FilasEdicion[] = {
    {I::MNDeshacer, "MNDeshacer", "&Deshacer", "Ctrl+Z"},
    {I::MNRehacer, "MNRehacer", "&Rehacer", "Ctrl+Y; Ctrl+Shift+Z"},
};
constexpr FilaMenu FilasHerramientas[] = {
    {I::MNPunto, "MNPunto", "&Punto"},
    {I::MNLinia, "MNLinia", "&Linia"},
    {I::MNCircumferencia, "MNCircumferencia", "&Circunferencia"},
    {std::nullopt, "separador2", "-"},
    {I::MNModificar, "MNModificar", "&Modificar"},
    {I::MNEliminar, "MNEliminar", "&Eliminar", "Del"},
    {std::nullopt, "separador3", "-"},
    {I::MNTraslacion, "MNTraslacion", "&Translación"},
    {I::MNEscalar, "MNEscalar", "&Escalar"},
    {I::MNSimetria, "MNSimetria", "&Simetria"},
    {I::MNRotar, "MNRotar", "&Rotar"},
    {std::nullopt, "separador4", "-"},
    {I::MNAnular, "MNAnular", "&Anular"},
    {I::MNnetejar, "MNnetejar", "L&impiar todo"},
};
constexpr FilaMenu FilasVer[] = {
    {V::MNAcercar, "MNAcercar", "&Acercar", "Ctrl++; Ctrl+=", Marcable::No, false},
    {V::MNAlejar, "MNAlejar", "A&lejar", "Ctrl+-", Marcable::No, false},
    {V::MNTamanoReal, "MNTamanoReal", "&Tamaño real", "Ctrl+0", Marcable::No, false},
    {std::nullopt, "separadorVer", "-"},
    {V::MNCuadricula, "MNCuadricula", "&Cuadrícula de píxeles", "", Marcable::Encendida, false},
    {V::MNVistaPrevia, "MNVistaPrevia", "&Vista previa", "", Marcable::Encendida, false},
    {std::nullopt, "separadorTraza", "-"},
    {V::MNTraza, "MNTraza", "Traza de &rasterizado", "", Marcable::Apagada, false},
};
constexpr FilaMenu FilasAyuda[] = {
    {I::MNayuda2, "MNayuda2", "&Ayuda", "F1"},
    {I::MNAcerca, "MNAcerca", "Acerca &de..."},
};
constexpr MenuBarra TablaMenus[] = {
    {"MNarchivo", "&Archivo", FilasArchivo},
    {"MNedicion", "&Edición", FilasEdicion},
    {"MNherramientas", "&Herramientas", FilasHerramientas},
    {"MNver", "&Ver", FilasVer},
    {"MNayuda", "&Ayuda", FilasAyuda},
};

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

const FilaMenu& FilaDe(Item item) {
    for (const MenuBarra& menu : TablaMenus)
        for (const FilaMenu& fila : menu.filas)
            if (fila.item == item) return fila;
    // Every item has its row, and a test walks the whole enumeration: an item without one is a
    // programming error. A release build goes on with the first row rather than stop.
    assert(false && "FilaDe: an item with no row in the item table");
    return FilasArchivo[0];
}

std::optional<Item> ItemDeNombre(std::string_view nombre) {
    for (const MenuBarra& menu : TablaMenus)
        for (const FilaMenu& fila : menu.filas)
            if (fila.item && fila.nombre == nombre) return fila.item;
    return std::nullopt;
}

} // namespace trazalia
