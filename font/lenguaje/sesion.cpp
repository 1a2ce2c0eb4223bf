/*
 * Reads a session into one entry per line, keeping each line's text with its event, and stops with
 * a reason at the first failure: a folder, a file that will not open, a line past the limit, a
 * line that does not parse, or a failed read. The path overload only checks the folder and opens
 * the file, then leaves the reading to the stream overload. Politica sorts each event into a
 * Jugada, Omitida turns the unplayed ones into the player's sentence, and FinDelPaso marks where a
 * step ends.
 */
#include "lenguaje/sesion.h"

#include "files/motivos.h"
#include "lenguaje/lineas.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace trazalia::guion {

std::variant<std::vector<LineaSesion>, MotivoSesion> LeerSesion(std::istream& entrada) {
    std::vector<LineaSesion> lineas;
    std::string texto;
    while (LeerLinea(entrada, texto)) {
        // The check runs before the next line is parsed, so exactly LineasMaximasSesion lines are
        // accepted; only one more line that reads is refused.
        if (lineas.size() == LineasMaximasSesion)
            return MotivoSesion{"tiene más de " + std::to_string(LineasMaximasSesion) + " líneas"};
        LineaAnalizada analizada = AnalizarLinea(texto);
        if (!analizada.Valida())
            return MotivoSesion{"la línea " + std::to_string(lineas.size() + 1) +
                                " no es de trazalia-script (" + EnEspanol(*analizada.fallo) + ")"};
        lineas.push_back({std::move(texto), std::move(analizada.evento)});
        // Puts the moved-from string back into a known empty state before LeerLinea fills it
        // again.
        texto = {};
    }
    // LeerLinea returns false both at the end and on failure; only badbit tells a failed read from
    // the end of the input.
    if (entrada.bad()) return MotivoSesion{"no se pudo leer"};
    return lineas;
}

std::variant<std::vector<LineaSesion>, MotivoSesion> LeerSesion(const std::string& ruta) {
    std::error_code error;
    // A folder opens as a stream on some systems and only fails on reading: it is named first.
    if (std::filesystem::is_directory(ruta, error)) return MotivoSesion{MensajeSistema(EISDIR)};
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) return MotivoSesion{MensajeSistema(errno)};
    return LeerSesion(archivo);
}

std::string NoSeReproduce(std::string_view nombre, const MotivoSesion& motivo) {
    return "No se puede reproducir la sesión " + std::string(nombre) + ": " + motivo.texto + ".";
}

Jugada Politica(const Evento& e) {
    if (std::holds_alternative<EvVolcar>(e) || std::holds_alternative<EvTrazar>(e) ||
        std::holds_alternative<EvComparar>(e) || std::holds_alternative<EvResultados>(e))
        return Jugada::DelConductor;
    if (std::holds_alternative<EvCerrar>(e) || std::holds_alternative<EvRespuesta>(e))
        return Jugada::DelCierre;
    if (const auto* menu = std::get_if<EvMenu>(&e)) {
        // Only these two menu items are kept back; every other item falls through to Jugar.
        if (menu->item == Item(ItemMenu::MNcerrar)) return Jugada::DelCierre;
        if (menu->item == Item(ItemVentana::MNReproducirSesion)) return Jugada::OtraSesion;
    }
    if (std::holds_alternative<EvAbrir>(e)) return Jugada::Confirmar;
    return Jugada::Jugar;
}

std::optional<std::string> Omitida(Jugada jugada, std::string_view cita) {
    const std::string c(cita);
    switch (jugada) {
    case Jugada::DelConductor:
        return "«" + c + "» es solo de trazalia-script; la ventana no la juega.";
    case Jugada::DelCierre:
        return "«" + c + "» cerraría el programa; la ventana no la juega.";
    case Jugada::OtraSesion:
        return "«" + c + "»: una sesión no juega otra.";
    case Jugada::Jugar:
    // Played events have no sentence, so both share the nullopt return below.
    case Jugada::Confirmar:
        break;
    }
    return std::nullopt;
}

std::size_t FinDelPaso(std::span<const LineaSesion> lineas, std::size_t desde) {
    // For the lines comment, blank, event, comment: from 0 this returns 3, and from 3 it returns
    // 4, the size. A `desde` at or past the end also returns the size.
    for (std::size_t i = desde; i < lineas.size(); ++i)
        if (lineas[i].evento) return i + 1;
    return lineas.size();
}

} // namespace trazalia::guion
