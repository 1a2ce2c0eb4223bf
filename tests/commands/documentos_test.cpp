// The documents name the toolbar as the table of items lays it out: the README and the driver's
// manual page list every index of `toolbar N`, gaps included, and the help page names the
// buttons in their order. A toolbar changed in the table without its documents fails here.

#include "commands/items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trazalia {
namespace {

const std::filesystem::path Raiz = std::filesystem::path(TRAZALIA_DIR_PRUEBAS).parent_path();

std::string Leer(const std::filesystem::path& relativa) {
    std::ifstream archivo(Raiz / relativa, std::ios::binary);
    EXPECT_TRUE(archivo) << relativa;
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
}

//! What the documents say entry `indice` is: its tooltip, or a gap.
std::string Entrada(int indice) {
    const BotonBarra& boton = Botones()[static_cast<std::size_t>(indice - 1)];
    return boton.imagen == 0 ? std::string("a gap") : std::string(boton.texto);
}

TEST(Documentos, ElReadmeDaCadaIndiceDeLaBarra) {
    const std::string readme = Leer("README.md");
    for (int i = 1; i <= BotonesBarra; ++i) {
        const std::string fila = "  | " + std::to_string(i) + " | " + Entrada(i);
        EXPECT_NE(readme.find(fila), std::string::npos) << fila;
    }
}

TEST(Documentos, LaPaginaDelManualDaCadaIndiceDeLaBarra) {
    const std::string pagina = Leer("man/trazalia-script.1");
    for (int i = 1; i <= BotonesBarra; ++i) {
        const std::string entrada = "\n.B " + std::to_string(i) + "\n" + Entrada(i);
        EXPECT_NE(pagina.find(entrada), std::string::npos) << entrada;
    }
}

TEST(Documentos, LaAyudaNombraLosBotonesEnSuOrden) {
    std::vector<std::string> esperados;
    for (const BotonBarra& boton : Botones())
        if (boton.imagen != 0) esperados.emplace_back(boton.texto);
    // The window's own button, after the numbered ones: the trace, by its item's text.
    std::string traza(FilaDe(ItemVentana::MNTraza).texto);
    std::erase(traza, '&');
    esperados.push_back(traza);

    const std::string ayuda = Leer("data/utilizacion.html");
    const auto inicio = ayuda.find("Al dejar el puntero sobre un botón de la barra");
    ASSERT_NE(inicio, std::string::npos);
    const auto fin = ayuda.find("</table>", inicio);
    ASSERT_NE(fin, std::string::npos);
    std::vector<std::string> nombrados;
    const std::string marca = "<tr><td><b>";
    for (auto p = ayuda.find(marca, inicio); p < fin; p = ayuda.find(marca, p)) {
        p += marca.size();
        nombrados.push_back(ayuda.substr(p, ayuda.find("</b>", p) - p));
    }
    EXPECT_EQ(nombrados, esperados);
}

} // namespace
} // namespace trazalia
