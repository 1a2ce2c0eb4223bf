#include "windows/aprendizaje/partepractica.h"

#include "commands/motor.h"
#include "windows/lienzo/panellienzo.h"
#include "windows/peticiones.h"
#include "windows/puertoventana.h"
#include "windows/texto.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trazalia {

namespace {

//! "1 fallo", "2 fallos".
QString Cuenta(std::size_t n, const char* uno, const char* varios) {
    return QString::number(n) + QLatin1Char(' ') + Texto(n == 1 ? uno : varios);
}

} // namespace

PartePractica::PartePractica(const Motor& motor, PanelLienzo& panel, PuertoVentana& puerto,
                             Peticiones& peticiones, QWidget* parent)
    : QWidget(parent), motor_(motor), panel_(&panel), puerto_(puerto), peticiones_(peticiones) {
    setObjectName(Texto("Practica"));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);

    // Until a practice starts the part is one row, so that the dock's other parts keep their
    // room; while it runs they give theirs away.
    auto* fila = new QHBoxLayout;
    practicar_ = new QPushButton(Texto("Practica&r"), this);
    practicar_->setObjectName(Texto("PracticaEmpezar"));
    valores_ = new QCheckBox(Texto("Pedir va&lores"), this);
    valores_->setObjectName(Texto("PracticaValores"));
    valores_->setToolTip(
        Texto("Antes del píxel de cada paso, pide el valor que lo decide (e en una "
              "línea, d en una circunferencia)"));
    guardar_ = new QPushButton(Texto("Guardar resulta&dos..."), this);
    guardar_->setObjectName(Texto("PracticaGuardar"));
    guardar_->setToolTip(Texto("Guarda los resultados de la última práctica como tabla CSV"));
    fila->addWidget(practicar_);
    fila->addWidget(valores_);
    fila->addStretch(1);
    fila->addWidget(guardar_);
    columna->addLayout(fila);

    enCurso_ = new QWidget(this);
    enCurso_->setObjectName(Texto("PracticaEnCurso"));
    auto* detalle = new QVBoxLayout(enCurso_);
    detalle->setContentsMargins(0, 0, 0, 0);
    // The buttons first: the texts under them change length at every answer, and the buttons
    // stay where the learner's pointer left them.
    auto* botones = new QHBoxLayout;
    mostrar_ = new QPushButton(Texto("M&ostrar"), enCurso_);
    mostrar_->setObjectName(Texto("PracticaMostrar"));
    mostrar_->setToolTip(Texto("Da la respuesta del paso (cuenta como un fallo)"));
    terminar_ = new QPushButton(Texto("Ter&minar"), enCurso_);
    terminar_->setObjectName(Texto("PracticaTerminar"));
    terminar_->setToolTip(Texto("Termina la práctica aquí (también Esc)"));
    curva_ = new QCheckBox(Texto("Mostrar la curva ideal"), enCurso_);
    curva_->setObjectName(Texto("PracticaCurva"));
    botones->addWidget(mostrar_);
    botones->addWidget(terminar_);
    botones->addStretch(1);
    botones->addWidget(curva_);
    detalle->addLayout(botones);
    estado_ = new QLabel(enCurso_);
    estado_->setObjectName(Texto("PracticaEstado"));
    estado_->setWordWrap(true);
    estado_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for its longest text at the dock's least width, whatever its length now: what lies
    // under it (the box of texts, the dock's Centrar) keeps its place.
    estado_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    estado_->setFixedHeight(estado_->fontMetrics().lineSpacing() * 4);
    detalle->addWidget(estado_);
    // The step's question, the last answer's verdict and its hint or explanation, where the
    // learner looks; a box of its own height, which scrolls rather than grows.
    texto_ = new QTextBrowser(enCurso_);
    texto_->setObjectName(Texto("PracticaTexto"));
    texto_->setFocusPolicy(Qt::NoFocus);
    texto_->setMinimumHeight(texto_->fontMetrics().lineSpacing() * 9);
    texto_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    detalle->addWidget(texto_, 1);
    enCurso_->hide();
    columna->addWidget(enCurso_, 1);

    aviso_ = new QLabel(this);
    aviso_->setObjectName(Texto("PracticaAviso"));
    // A long file name is cut; it never widens the dock.
    aviso_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    aviso_->hide();
    columna->addWidget(aviso_);

    const auto pedir = [this](EvPractica::Accion accion, int figura = 0, bool valores = false) {
        (void)peticiones_.Pedir(EvPractica{accion, figura, valores});
    };
    connect(practicar_, &QPushButton::clicked, this, [this, pedir] {
        pedir(EvPractica::Accion::Empezar, posicion_, valores_->isChecked());
    });
    connect(mostrar_, &QPushButton::clicked, this, [pedir] { pedir(EvPractica::Accion::Mostrar); });
    connect(terminar_, &QPushButton::clicked, this,
            [pedir] { pedir(EvPractica::Accion::Terminar); });
    connect(guardar_, &QPushButton::clicked, this, &PartePractica::GuardarResultados);
    connect(curva_, &QCheckBox::toggled, this, [this](bool visible) {
        capa_.MostrarCurva(visible);
        if (panel_) panel_->update();
    });
    // The answers are typed into the console: after any button of this part it has the keys
    // again, whatever had them before the click.
    for (QAbstractButton* boton :
         {static_cast<QAbstractButton*>(practicar_), static_cast<QAbstractButton*>(mostrar_),
          static_cast<QAbstractButton*>(terminar_), static_cast<QAbstractButton*>(guardar_),
          static_cast<QAbstractButton*>(curva_)})
        connect(boton, &QAbstractButton::clicked, this, [this] { puerto_.EnfocarConsola(); });
    Actualizar(nullptr, 0);
}

void PartePractica::Actualizar(const Traza* traza, int posicion) {
    posicion_ = posicion;
    const bool enCurso = motor_.Practicando();
    if (enCurso && enCurso_->isHidden()) {
        aviso_->clear();
        aviso_->hide();
    }
    enCurso_->setVisible(enCurso);
    capa_.Actualizar(motor_);
    practicar_->setEnabled(!enCurso && traza && motor_.Practicable(posicion, *traza));
    practicar_->setToolTip(
        traza && traza->tipo == TipoFigura::Punto
            ? Texto("Un punto no tiene pasos que practicar: traza una línea o una "
                    "circunferencia")
            : Texto("Tú das cada paso de la figura trazada y el programa lo "
                    "comprueba; la figura se oculta en el lienzo hasta que das "
                    "sus pasos"));
    valores_->setEnabled(!enCurso);
    guardar_->setEnabled(motor_.UltimaPractica() != nullptr);
    estado_->setText(Estado());
    const QString texto = Palabras();
    // Set only when it changed, so that a text scrolled to be read stays where it is.
    if (texto != textoPuesto_) {
        textoPuesto_ = texto;
        texto_->setHtml(texto);
    }
}

QString PartePractica::Palabras() const {
    const Practica* p = motor_.UltimaPractica();
    if (!p || !motor_.Practicando()) return {};
    const auto html = [](const std::string& s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
    };
    QString s = Texto("<p><b>") + html(p->Pregunta()) + Texto("</b></p>");
    if (!p->Veredicto().empty()) s += Texto("<p>") + html(p->Veredicto()) + Texto("</p>");
    if (!p->Ayuda().empty()) s += Texto("<p>") + html(p->Ayuda()) + Texto("</p>");
    return s;
}

QString PartePractica::Estado() const {
    const Practica* p = motor_.UltimaPractica();
    if (!p || !motor_.Practicando()) return {};
    const QString cuentas = Cuenta(p->Aciertos(), "a la primera", "a la primera") + Texto(", ") +
                            Cuenta(p->Fallos(), "fallo", "fallos");
    QString s =
        Texto("Figura %1, paso %2 de %3: ").arg(p->NumeroFigura()).arg(p->Paso()).arg(p->Pasos()) +
        cuentas + Texto(".\n");
    if (p->Espera() == EsperaPractica::Valor)
        s += Texto("Escribe en la consola el valor de %1 del paso y pulsa Intro.")
                 .arg(QString::fromUtf8(NombreDecision(p->Tipo()).data(),
                                        static_cast<qsizetype>(NombreDecision(p->Tipo()).size())));
    else
        s +=
            Texto("Haz clic en el lienzo en un píxel del paso, o escribe sus coordenadas x,y en la "
                  "consola.");
    return s;
}

void PartePractica::Cerrar() {
    if (motor_.Practicando()) (void)peticiones_.Pedir(EvPractica{EvPractica::Accion::Terminar});
}

void PartePractica::GuardarResultados() {
    if (!motor_.UltimaPractica()) return;
    const auto csv = [this] {
        const Practica* p = motor_.UltimaPractica();
        return p ? p->Csv(QDateTime::currentDateTime().toString(Qt::ISODate).toStdString())
                 : std::string();
    };
    if (const auto aviso = puerto_.GuardarResultados(this, csv)) {
        aviso_->setText(*aviso);
        aviso_->setToolTip(*aviso);
        aviso_->show();
    }
}

} // namespace trazalia
