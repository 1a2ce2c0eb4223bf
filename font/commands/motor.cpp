#include "commands/motor.h"

#include "commands/documento.h"
#include "commands/entrada.h"
#include "commands/textos.h"

#include <algorithm>

namespace trazalia {

Motor::Motor(Puerto& p) : atento_(p) {
    for (const FilaComando& fila : TablaComandos())
        comandos_.push_back(fila.crear());
}

Motor::~Motor() = default;

Motor::Oido Motor::Oir(EventoMotor evento) {
    ++anidadas_;
    return {*this, std::move(evento)};
}

Motor::Oido::~Oido() {
    if (--m.anidadas_ == 0 && m.oyente_) m.oyente_->Recibido(evento, m);
}

Motor::Activo Motor::ComandoActual() const {
    if (!estado_.fila) return {nullptr, nullptr};
    const auto indice = static_cast<std::size_t>(estado_.fila - TablaComandos().data());
    return {estado_.fila, comandos_[indice].get()};
}

void Motor::Iniciar(const FilaComando& fila) {
    // A menu pick does not cancel, but the shape the old command left half made goes.
    if (const FiguraPtr f = FiguraSinTerminar()) DescartarFigura(f);
    comandos_[static_cast<std::size_t>(&fila - TablaComandos().data())]->Iniciar(*this);
    Paso(EstadoComando{&fila, 0});
    TextoEstado(fila.textoEstado);
}

void Motor::Paso(EstadoComando estado, Anuncio anuncio) {
    estado_ = estado;
    prompt_ = {};
    if (anuncio == Anuncio::Callado) return;
    if (const Activo actual = ComandoActual(); actual.comando)
        prompt_ = actual.comando->Prompt(*this);
    if (!prompt_.empty()) EscribirConsola(prompt_);
    EnfocarConsola();
}

void Motor::Menu(ItemMenu item) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvMenu{item});
    if (Practicando() && item != ItemMenu::MNayuda2 && item != ItemMenu::MNAcerca)
        EscribirPractica(practica_->Anular(), false);
    const FilaComando* fila = FilaDeComando(item);
    if (item == ItemMenu::MNnuevo || item == ItemMenu::MNcargar || item == ItemMenu::MNnetejar)
        itemDocumento_ = item;
    if (fila) {
        Iniciar(*fila);
    } else {
        switch (item) {
        case ItemMenu::MNnuevo:
            // The results were about a shape of the drawing that goes.
            practica_.reset();
            NuevoDibujo(*this);
            break;
        case ItemMenu::MNcargar:
            FlujoCargar(*this);
            break;
        case ItemMenu::MNDeshacer:
            Deshacer();
            break;
        case ItemMenu::MNRehacer:
            Rehacer();
            break;
        case ItemMenu::MNguardar:
            FlujoGuardar(*this);
            break;
        case ItemMenu::MNguardarActual:
            GuardarActual(*this);
            break;
        case ItemMenu::MNExportar:
            FlujoExportar(*this);
            break;
        case ItemMenu::MNcerrar:
            Cexit(*this);
            break;
        case ItemMenu::MNAnular:
            Anular();
            break;
        case ItemMenu::MNnetejar:
            LimpiarTodo(*this);
            break;
        case ItemMenu::MNayuda2:
            atento_.MostrarAyuda();
            break;
        case ItemMenu::MNAcerca:
            atento_.MostrarAcerca();
            break;
        default:
            break; // the commands, started above
        }
    }
    itemDocumento_.reset();
    FinEvento();
}

void Motor::Barra(int indice) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvBarra{indice});
    if (Practicando()) EscribirPractica(practica_->Anular(), false);
    Anular();
    const auto botones = Botones();
    if (indice >= 1 && indice <= static_cast<int>(botones.size())) {
        if (const auto item = botones[static_cast<std::size_t>(indice - 1)].item) Menu(*item);
    }
    FinEvento();
}

void Motor::Teclear(std::string_view linea) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvTeclear{std::string(linea)});
    if (Practicando()) return EscribirPractica(practica_->Teclear(linea));
    const EntradaConsola e = ClasificarEntrada(linea, Estado, origen_);
    if (EsError(e.TipoEntrada)) {
        Rechazar(MensajeError(e.TipoEntrada));
        return;
    }
    const Activo actual = ComandoActual();
    if (!actual.comando || !actual.comando->Entrada(*this, e)) ValorIncorrecto();
    FinEvento();
}

void Motor::Pulsar(double x, double y) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvRaton{AccionRaton::Pulsar, x, y});
    if (Practicando()) return PixelPractica(x, y);
    if (const Activo actual = ComandoActual(); actual.comando) actual.comando->Pulsar(*this, x, y);
    FinEvento();
}

void Motor::Soltar(double x, double y) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvRaton{AccionRaton::Soltar, x, y});
    if (Practicando()) return;
    if (const Activo actual = ComandoActual(); actual.comando) actual.comando->Soltar(*this, x, y);
    FinEvento();
}

void Motor::Mover(double x, double y) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvRaton{AccionRaton::Mover, x, y});
    Lectura(TextoPosicion(x, y, origen_));
    if (Practicando()) return;
    if (const Activo actual = ComandoActual(); actual.comando) actual.comando->Mover(*this, x, y);
    FinEvento();
}

void Motor::Esc() {
    if (vista_.terminado) return;
    const auto oido = Oir(EvEsc{});
    if (Practicando()) return TerminarPractica();
    Anular();
    FinEvento();
}

void Motor::Tecla(TeclaHistorial tecla) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvTecla{tecla});
    const bool atras = tecla == TeclaHistorial::Deshacer;
    // Undoing a wrong click is a reflex: it would end the practice and take back the learner's
    // own shape. Only the menu items, picked on purpose, end it first.
    if (Practicando())
        return EscribirPractica(practica_->Aviso(
            std::string(atras ? texto::DeshacerEnPractica : texto::RehacerEnPractica)));
    Menu(atras ? ItemMenu::MNDeshacer : ItemMenu::MNRehacer);
}

void Motor::Redimensionar(int ancho, int alto) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvRedimensionar{ancho, alto});
    // Redibujar moves the canvas's counter: the size and the origin change only with it.
    if (ancho >= 0 && alto >= 0) vista_.lienzo.Redimensionar(ancho, alto);
    Redibujar();
}

bool Motor::SolicitudCierre() {
    const auto oido = Oir(EvCerrar{});
    if (!vista_.terminado) Cexit(*this);
    // Only an answer of Cancel keeps the program going.
    return vista_.terminado;
}

void Motor::AbrirArchivo(const std::string& ruta) {
    if (vista_.terminado) return;
    const auto oido = Oir(EvAbrir{ruta});
    if (Practicando()) EscribirPractica(practica_->Anular(), false);
    // The same step as the menu's load, undone by name.
    itemDocumento_ = ItemMenu::MNcargar;
    CargarRuta(*this, ruta);
    itemDocumento_.reset();
    FinEvento();
}

void Motor::TextoEstado(std::string_view texto, std::string motivo) {
    if (vista_.panel1 == texto && vista_.motivo1 == motivo) return;
    vista_.panel1.assign(texto);
    vista_.motivo1 = std::move(motivo);
    ++revisiones_.estado;
}

void Motor::Lectura(std::string texto) {
    if (vista_.panel2 == texto) return;
    vista_.panel2 = std::move(texto);
    ++revisiones_.estado;
}

void Motor::Anular() {
    if (Estado == EnReposo) return;
    EscribirConsola(texto::Cancelada);
    // A circle waiting for its radius or a line waiting for its end is taken away, unless the
    // drawing lost it already; the finished lines of a chain stay. Asked before the chain ends.
    const FiguraPtr sinTerminar = FiguraSinTerminar();
    VaciarSeleccion();
    for (const auto& comando : comandos_)
        comando->Cancelar(*this);
    if (sinTerminar) DescartarFigura(sinTerminar);
    Paso(EnReposo, Anuncio::Callado);
    TextoEstado("");
    // The whole canvas, so that it shows the drawing again, with a shape left half made.
    Pedir(Repintado::Todo);
    // What the cancelled command changed is one step, and a shape it left half made with it.
    historial_.Asentar();
}

void Motor::Terminar() {
    vista_.terminado = true;
    atento_.Terminar();
}

void Motor::Rechazar(std::string_view error) {
    EscribirConsola(error);
    if (!prompt_.empty()) EscribirConsola(prompt_);
}

void Motor::ValorIncorrecto() {
    Rechazar(texto::ValorIncorrecto);
}

bool Motor::EsUltima(const FiguraPtr& f) const {
    return f && dibujo_.Count() > 0 && dibujo_.Item(dibujo_.Count()) == f;
}

FiguraPtr Motor::FiguraSinTerminar() const {
    const Activo actual = ComandoActual();
    return actual.comando ? actual.comando->SinTerminar(*this) : nullptr;
}

VistaPrevia Motor::Previsualizar(double px, double py) const {
    const Activo actual = ComandoActual();
    return actual.comando ? actual.comando->Previa(*this, px, py) : VistaPrevia{};
}

bool Motor::Encadenado() const {
    return std::ranges::any_of(comandos_, [](const auto& c) { return c->Encadenado(); });
}

} // namespace trazalia
