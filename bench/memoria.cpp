// Peak resident memory of a process that loads a drawing file, measured from outside the
// benchmark process so that nothing else it holds is counted.
//   trazalia_memoria crear FILE    writes the large drawing file
//   trazalia_memoria cargar FILE   loads it and prints "<shapes> <peak KiB>"
//   trazalia_memoria w1 FILE       writes the drawing of the redraw workload, for the
//                                  WebAssembly engine to redraw under node

#include "dibujos.h"
#include "files/archivo_tzl.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace trazalia;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s crear|cargar|w1 FILE\n", argv[0]);
        return 2;
    }
    const std::string orden = argv[1], ruta = argv[2];
    if (orden == "crear") return banco::CrearArchivoGrande(ruta) ? 0 : 1;
    if (orden == "w1") return Guardar(banco::DibujoW1(), ruta) ? 0 : 1;
    if (orden != "cargar") return 2;
    const LecturaDibujo leido = Cargar(ruta);
    if (!leido) {
        std::fprintf(stderr, "cannot load %s\n", ruta.c_str());
        return 1;
    }
    figuras dibujo;
    leido.dibujo.AnadirA(dibujo);
    std::printf("%d %ld\n", dibujo.Count(), banco::MemoriaMaximaKiB());
    return 0;
}
