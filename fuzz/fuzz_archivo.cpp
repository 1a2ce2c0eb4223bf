// Any bytes as a drawing file, through the load flow: either the old drawing is intact with
// "Archivo erroneo!", or the drawing holds exactly what the file says and saves back to a file
// that reads as the same shapes.
#include "apoyo/puerto_prueba.h"
#include "commands/textos.h"
#include "comprobar.h"
#include "files/archivo_tzl.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace trazalia;

namespace {

std::vector<Figura> Copia(const figuras& lista) {
    std::vector<Figura> v;
    for (const FiguraPtr& f : lista)
        v.push_back(*f);
    return v;
}

const std::string& RutaTemporal() {
    static const std::string ruta = "/tmp/trazalia-fuzz-" + std::to_string(getpid()) + ".tzl";
    return ruta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    if (FILE* f = std::fopen(RutaTemporal().c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    } else {
        return 0;
    }

    PuertoPrueba puerto;
    puerto.abrir.push_back(RutaTemporal());
    Motor m(puerto);
    m.Redimensionar(64, 48);
    // An old drawing, and a circle waiting for its radius when the first byte is odd.
    m.Menu(ItemMenu::MNPunto);
    m.Teclear("1,2");
    m.Menu(ItemMenu::MNCircumferencia);
    m.Teclear("3,4");
    if (tam > 0 && (datos[0] & 1)) m.Teclear("5,6");
    const EstadoComando estadoAntes = m.Estado;
    const std::vector<Figura> antes = Copia(m.ListaFiguras);

    m.Menu(ItemMenu::MNcargar);
    ExigirInvariantes(m, "a load");

    const LecturaDibujo esperado = LeerDibujo(bytes);
    if (m.Vista().panel1 == texto::ArchivoErroneo) {
        if (esperado) std::abort(); // a good file refused
        if (Copia(m.ListaFiguras) != antes || m.Estado != estadoAntes) std::abort();
        return 0;
    }
    if (!esperado) std::abort(); // a bad file taken
    const std::vector<Figura> cargadas = Copia(m.ListaFiguras);
    if (cargadas != Copia(esperado.dibujo.Figuras())) std::abort();
    if (m.Estado != EnReposo) std::abort();

    const std::string guardado = EscribirDibujo(m.ListaFiguras);
    const LecturaDibujo releido = LeerDibujo(guardado);
    if (!releido || Copia(releido.dibujo.Figuras()) != cargadas) std::abort();
    if (EscribirDibujo(releido.dibujo.Figuras()) != guardado) std::abort();
    return 0;
}
