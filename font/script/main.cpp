//! trazalia-script: runs a script of window events on the engine and prints what it holds.

#include "files/motivos.h"
#include "lenguaje/disco.h"
#include "script/borrador.h"
#include "script/ejecucion.h"
#include "script/opciones.h"
#include "script/png.h"

#include <cerrno>
#include <iostream>
#include <memory>
#include <vector>

using namespace trazalia::guion;

// The program name in argv[0] is skipped; the views point into argv, which stays alive for the
// whole run.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    const LecturaOpciones leidas = LeerOpciones(argumentos);
    // A bad command line prints the reason and then the usage on standard error, and exits with
    // SalidaUso before any file is opened.
    if (!leidas.error.empty()) {
        std::cerr << "trazalia-script: " << leidas.error << '\n' << TextoUso();
        return SalidaUso;
    }
    const Opciones& op = leidas.opciones;
    // --help is checked before --version, so when both are given only the usage is printed.
    if (op.ayuda) {
        std::cout << TextoUso();
        return SalidaBien;
    }
    if (op.version) {
        std::cout << TextoVersion();
        return SalidaBien;
    }

    std::unique_ptr<std::istream> archivo;
    if (op.guion) {
        std::error_code ec;
        // A folder is refused up front with the EISDIR message; `ec` is never read, so a check
        // that fails falls through to the open, whose errno then gives the reason.
        if (disco::EsCarpeta(*op.guion, ec)) {
            std::cerr << "trazalia-script: cannot read " << *op.guion << ": "
                      << trazalia::MensajeSistema(EISDIR) << '\n';
            return SalidaArchivo;
        }
        archivo = disco::AbrirLectura(*op.guion);
        if (!archivo) {
            std::cerr << "trazalia-script: cannot open " << *op.guion << ": "
                      << trazalia::MensajeSistema(errno) << '\n';
            return SalidaArchivo;
        }
    }
    // With no script path (none given, or "-") the events come from standard input.
    std::istream& guion = archivo ? *archivo : disco::EntradaEstandar();

    // Made before the run and removed when main returns, whatever the outcome.
    std::string error;
    // The scratch folder exists only under --solo-lectura; it is declared before the session, so
    // it is destroyed after the session that points at it.
    std::optional<Borrador> borrador =
        op.soloLectura ? Borrador::Crear(error) : std::optional<Borrador>();
    if (op.soloLectura && !borrador) {
        std::cerr << "trazalia-script: " << error << '\n';
        return SalidaArchivo;
    }

    Sesion sesion(op.ancho, op.alto);
    if (borrador) sesion.puerto.Desviar(&*borrador);
    const int salida = EjecutarGuion(guion, sesion, std::cout, std::cerr);
    std::cout.flush();
    // A failed run returns its own code, and no PNG is written.
    if (salida != SalidaBien) return salida;

    if (op.png) {
        if (const auto error = GuardarPng(*op.png, sesion.motor.Vista().lienzo)) {
            std::cerr << "trazalia-script: " << *error << '\n';
            return SalidaArchivo;
        }
    }
    // This is checked after the flush, so a failed write of the snapshots turns an otherwise good
    // run into SalidaArchivo.
    if (!std::cout) {
        std::cerr << "trazalia-script: cannot write the output\n";
        return SalidaArchivo;
    }
    // Told on standard error at its line; the run went on, as the window's would.
    return sesion.EscrituraFallida() ? SalidaArchivo : SalidaBien;
}
