/*
 * Exposes the drawing engine to the browser page as plain C functions that take and return only
 * numbers and pointers into module memory. One Programa, held in a function-local static, owns the
 * web port, the engine wired to it, an optional session recorder and the buffers handed back to
 * the page. Each entry point first checks that a program exists and otherwise does nothing or
 * returns 0, -1, null or an empty text. Texts, pixels and preview values are copied into
 * Programa's buffers, which stay valid only until the next call that refills them.
 */
#include "web/interfaz.h"

#include "commands/formas.h"
#include "commands/motor.h"
#include "commands/textos.h"
#include "lenguaje/grabadora.h"
#include "web/puerto_web.h"
#include "web/tabla.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace trazalia;

//! The one engine the page holds, with its port and what the interface hands out.
struct Programa {
    // The port is declared before the engine, so it is built first and the engine is given a live
    // port. The canvas is sized straight away.
    explicit Programa(int ancho, int alto) { motor.Redimensionar(ancho, alto); }
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;
    // Runs before the members are destroyed, so the engine stops notifying the recorder before
    // grabadora, declared after motor, is destroyed ahead of it.
    ~Programa() { motor.Escuchar(nullptr); }

    web::PuertoWeb puerto;
    Motor motor{puerto};
    std::unique_ptr<guion::Grabadora> grabadora;
    std::string fecha;
    std::vector<std::uint8_t> rgba;
    std::string texto; //!< the last text handed out
    VistaPrevia previa;
};

//! The length of the text that tz_texto handed out last.
std::uint32_t largoTexto = 0;

// Empty until tz_crear; ElMotor gives null then, and the entry points check for that.
std::unique_ptr<Programa>& ElPrograma() {
    static std::unique_ptr<Programa> programa;
    return programa;
}

Motor* ElMotor() {
    auto& p = ElPrograma();
    return p ? &p->motor : nullptr;
}

// A null pointer reads as empty whatever largo says.
std::string_view Texto(const char* datos, std::uint32_t largo) {
    return datos ? std::string_view(datos, largo) : std::string_view();
}

bool LadoValido(std::int32_t lado) {
    return lado >= 0 && lado <= Lienzo::LadoMaximo;
}

std::string TextoDe(Programa& p, std::int32_t cual) {
    const Motor& m = p.motor;
    switch (cual) {
    case TZ_LOG:
        return m.Vista().consola.Texto();
    case TZ_PANEL1:
        return m.Vista().panel1;
    case TZ_MOTIVO1:
        return m.Vista().motivo1;
    case TZ_PANEL2:
        return m.Vista().panel2;
    case TZ_ARCHIVO:
        return m.Vista().archivo;
    case TZ_DESHACER:
        return std::string(m.NombreDeshacer());
    case TZ_REHACER:
        return std::string(m.NombreRehacer());
    case TZ_TABLA:
        return web::TablaJson();
    case TZ_AVISOS: {
        std::string avisos;
        // Each warning is followed by a newline; no warnings give an empty text.
        for (const std::string& aviso : p.puerto.TomarAvisos())
            avisos.append(aviso).push_back('\n');
        return avisos;
    }
    case TZ_SESION:
        // Empty until tz_grabar has made a recorder. The header carries the date from
        // tz_fecha_sesion and the recorder's starting canvas size.
        if (!p.grabadora) return {};
        return guion::Cabecera("Trazalia " TRAZALIA_VERSION, p.fecha, p.grabadora->AnchoInicial(),
                               p.grabadora->AltoInicial()) +
               p.grabadora->Texto();
    case TZ_VERSION:
        return TRAZALIA_VERSION;
    case TZ_FORMAS:
        return std::string(FormasAceptadas(m));
    case TZ_PREGUNTA:
        return std::string(texto::PreguntaGuardar);
    default:
        return {};
    }
}

} // namespace

extern "C" {

void* tz_reservar(std::uint32_t n) {
    // malloc(0) may return null; asking for one byte keeps a null result meaning only that the
    // allocation failed.
    return std::malloc(n == 0 ? 1 : n);
}

void tz_liberar(void* p) {
    std::free(p);
}

std::int32_t tz_crear(std::int32_t ancho, std::int32_t alto) {
    // A bad side returns -1 and leaves any current program as it was.
    if (!LadoValido(ancho) || !LadoValido(alto)) return -1;
    auto& programa = ElPrograma();
    // The old program is destroyed before the new one is built, so two never live at once.
    programa.reset();
    programa = std::make_unique<Programa>(ancho, alto);
    return 0;
}

void tz_redimensionar(std::int32_t ancho, std::int32_t alto) {
    if (ancho > Lienzo::LadoMaximo || alto > Lienzo::LadoMaximo) return;
    if (Motor* m = ElMotor()) m->Redimensionar(ancho, alto);
}

void tz_redibujar() {
    if (Motor* m = ElMotor()) m->Redibujar();
}

std::int32_t tz_menu(const char* nombre, std::uint32_t largo) {
    Motor* m = ElMotor();
    if (!m) return -1;
    const auto item = ItemDeNombre(Texto(nombre, largo));
    // Returns -1 for no engine or an unknown name, 0 when the engine ran the item, and 1 when the
    // name is known but is not one of the engine's menu items.
    if (!item) return -1;
    if (const auto* delMotor = std::get_if<ItemMenu>(&*item)) {
        m->Menu(*delMotor);
        return 0;
    }
    return 1;
}

std::int32_t tz_barra(std::int32_t indice) {
    Motor* m = ElMotor();
    // Buttons are numbered 1 to BotonesBarra.
    if (!m || indice < 1 || indice > BotonesBarra) return -1;
    m->Barra(indice);
    return 0;
}

void tz_teclear(const char* texto, std::uint32_t largo) {
    if (Motor* m = ElMotor()) m->Teclear(Texto(texto, largo));
}

void tz_pulsar(double x, double y) {
    if (Motor* m = ElMotor()) m->Pulsar(x, y);
}

void tz_soltar(double x, double y) {
    if (Motor* m = ElMotor()) m->Soltar(x, y);
}

void tz_mover(double x, double y) {
    if (Motor* m = ElMotor()) m->Mover(x, y);
}

void tz_esc() {
    if (Motor* m = ElMotor()) m->Esc();
}

void tz_tecla(std::int32_t rehacer) {
    // Any nonzero rehacer redoes; zero undoes.
    if (Motor* m = ElMotor())
        m->Tecla(rehacer ? TeclaHistorial::Rehacer : TeclaHistorial::Deshacer);
}

std::int32_t tz_cerrar() {
    Motor* m = ElMotor();
    // Also 0 when there is no engine.
    return m && m->SolicitudCierre() ? 1 : 0;
}

void tz_abrir(const char* ruta, std::uint32_t largo) {
    if (Motor* m = ElMotor()) m->AbrirArchivo(std::string(Texto(ruta, largo)));
}

void tz_responder_dialogo(const char* ruta, std::uint32_t largo, std::int32_t cancelado) {
    auto& p = ElPrograma();
    if (!p) return;
    // A nonzero cancelado queues no path; otherwise the given path is queued, empty when ruta is
    // null.
    p->puerto.EncolarDialogo(cancelado ? std::nullopt
                                       : std::optional<std::string>(Texto(ruta, largo)));
}

void tz_responder_pregunta(std::int32_t respuesta) {
    auto& p = ElPrograma();
    // 0, 1 and 2 map to Si, No and Cancelar; any other value is ignored.
    if (!p || respuesta < 0 || respuesta > 2) return;
    static constexpr std::array<Respuesta, 3> Respuestas = {Respuesta::Si, Respuesta::No,
                                                            Respuesta::Cancelar};
    p->puerto.EncolarRespuesta(Respuestas[static_cast<std::size_t>(respuesta)]);
}

std::int32_t tz_respuestas_pendientes(std::int32_t cual) {
    auto& p = ElPrograma();
    if (!p) return 0;
    // 0 asks for pending dialog answers, and any other value for pending question answers.
    const std::size_t n =
        cual == 0 ? p->puerto.DialogosPendientes() : p->puerto.RespuestasPendientes();
    return static_cast<std::int32_t>(n);
}

void tz_olvidar_respuestas() {
    if (auto& p = ElPrograma()) p->puerto.Olvidar();
}

const std::uint8_t* tz_lienzo_rgba() {
    auto& p = ElPrograma();
    if (!p) return nullptr;
    const auto pixeles = p->motor.Vista().lienzo.Pixeles();
    // The buffer is reused and resized to four bytes per pixel. The pointer handed out stays valid
    // until the next call or a new program.
    p->rgba.resize(pixeles.size() * 4);
    std::uint8_t* destino = p->rgba.data();
    // Each pixel is reordered to R, G, B, A bytes: 0xFF112233 becomes 11 22 33 FF.
    for (const std::uint32_t pixel : pixeles) {
        // The buffer holds 0xAARRGGBB, what the native screen shows.
        destino[0] = static_cast<std::uint8_t>(pixel >> 16);
        destino[1] = static_cast<std::uint8_t>(pixel >> 8);
        destino[2] = static_cast<std::uint8_t>(pixel);
        destino[3] = static_cast<std::uint8_t>(pixel >> 24);
        destino += 4;
    }
    return p->rgba.data();
}

std::int32_t tz_ancho() {
    const Motor* m = ElMotor();
    return m ? m->Vista().lienzo.Ancho() : 0;
}

std::int32_t tz_alto() {
    const Motor* m = ElMotor();
    return m ? m->Vista().lienzo.Alto() : 0;
}

const char* tz_texto(std::int32_t cual) {
    auto& p = ElPrograma();
    // Cleared first, so tz_largo reads 0 when there is no program and "" is returned.
    largoTexto = 0;
    if (!p) return "";
    p->texto = TextoDe(*p, cual);
    // tz_largo gives this length until the next tz_texto, which also overwrites the text the
    // returned pointer shows.
    largoTexto = static_cast<std::uint32_t>(p->texto.size());
    return p->texto.c_str();
}

std::uint32_t tz_largo() {
    return largoTexto;
}

std::int32_t tz_estado(std::int32_t cual) {
    auto& p = ElPrograma();
    if (!p) return 0;
    const Motor& m = p->motor;
    // Flags come back as 0 or 1, counts as they are, and an unknown cual as 0.
    switch (cual) {
    case TZ_MODIFICADO:
        return m.Modificado() ? 1 : 0;
    case TZ_PUEDE_DESHACER:
        return m.PuedeDeshacer() ? 1 : 0;
    case TZ_PUEDE_REHACER:
        return m.PuedeRehacer() ? 1 : 0;
    case TZ_TERMINADO:
        return m.Vista().terminado ? 1 : 0;
    case TZ_FIGURAS:
        return m.ListaFiguras.Count();
    case TZ_PEDIDO_AYUDA:
        return p->puerto.PedidosAyuda();
    case TZ_PEDIDO_ACERCA:
        return p->puerto.PedidosAcerca();
    case TZ_PEDIDO_FOCO:
        return p->puerto.PedidosFoco();
    default:
        return 0;
    }
}

double tz_revision(std::int32_t cual) {
    const Motor* m = ElMotor();
    if (!m) return 0;
    // Each value goes out as a double, which the page reads exactly for integers up to 2 to the
    // 53rd.
    const Revisiones r = m->Revision();
    switch (cual) {
    case TZ_REV_DIBUJO:
        return static_cast<double>(r.dibujo);
    case TZ_REV_LIENZO:
        return static_cast<double>(r.lienzo);
    case TZ_REV_ORIGEN:
        return static_cast<double>(r.origen);
    case TZ_REV_LOG:
        return static_cast<double>(r.log);
    case TZ_REV_ESTADO:
        return static_cast<double>(r.estado);
    case TZ_REV_SELECCION:
        return static_cast<double>(r.seleccion);
    case TZ_REV_ARCHIVO:
        return static_cast<double>(r.archivo);
    default:
        return 0;
    }
}

std::int32_t tz_previa(double x, double y) {
    auto& p = ElPrograma();
    if (!p) return 0;
    // The preview is kept so that tz_previa_valor can read its fields afterwards: 0 and 1 give the
    // first point, 2 and 3 the second, and 4 the radius.
    p->previa = p->motor.Previsualizar(x, y);
    return static_cast<std::int32_t>(p->previa.forma);
}

double tz_previa_valor(std::int32_t i) {
    auto& p = ElPrograma();
    if (!p) return 0;
    const VistaPrevia& v = p->previa;
    switch (i) {
    case 0:
        return v.x1;
    case 1:
        return v.y1;
    case 2:
        return v.x2;
    case 3:
        return v.y2;
    case 4:
        return v.radio;
    default:
        return 0;
    }
}

double tz_mundo(double x, double y, std::int32_t eje) {
    const Motor* m = ElMotor();
    if (!m) return 0;
    // eje 0 converts x; any other value converts y, and the other coordinate is unused.
    return eje == 0 ? m->MundoX(x) : m->MundoY(y);
}

void tz_grabar(std::int32_t desde_documento) {
    auto& p = ElPrograma();
    if (!p) return;
    // The engine stops listening before the assignment below destroys the old recorder, and
    // listens to the new one only once it is fully built.
    p->motor.Escuchar(nullptr);
    p->grabadora = std::make_unique<guion::Grabadora>(
        p->motor, desde_documento ? guion::Comienzo::UltimoDocumento : guion::Comienzo::Inicio);
    p->motor.Escuchar(p->grabadora.get());
}

void tz_fecha_sesion(const char* fecha, std::uint32_t largo) {
    // Kept for the header of the session text.
    if (auto& p = ElPrograma()) p->fecha = std::string(Texto(fecha, largo));
}

} // extern "C"
