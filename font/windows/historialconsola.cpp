/*
 * Gives the console line edit a shell-like history. The constructor loads the saved lines from
 * QSettings and installs itself as an event filter on the edit. Up and Down move indice_ through
 * the lines. Anotar appends a line and writes back only the newest Guardadas. The text being typed
 * is kept in borrador_ while the user walks the history.
 */
#include "windows/historialconsola.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>

namespace trazalia {

namespace {

const QString Clave = QStringLiteral("consola/historial");

} // namespace

// Parenting to the entry ties this object's lifetime to it. indice_ starts one past the last line,
// which is the draft position.
HistorialConsola::HistorialConsola(QLineEdit& entrada)
    : QObject(&entrada), entrada_(entrada),
      lineas_(QSettings().value(Clave).toStringList().mid(0, Guardadas)),
      indice_(static_cast<int>(lineas_.size())) {
    entrada_.installEventFilter(this);
}

void HistorialConsola::Anotar(const QString& linea) {
    // Only a repeat of the newest line is skipped, so older duplicates stay.
    if (!linea.trimmed().isEmpty() && (lineas_.isEmpty() || lineas_.constLast() != linea)) {
        lineas_.append(linea);
        // With 105 lines, mid(5) stores the last 100, while memory keeps all 105.
        QSettings().setValue(Clave,
                             lineas_.mid(std::max<qsizetype>(0, lineas_.size() - Guardadas)));
    }
    Saltar();
}

void HistorialConsola::Saltar() {
    indice_ = static_cast<int>(lineas_.size());
    borrador_.clear();
}

void HistorialConsola::Ir(int indice) {
    // Up on the first line gives -1, and Down on the draft gives size()+1, so both are ignored.
    if (indice < 0 || indice > lineas_.size() || indice == indice_) return;
    if (indice_ == lineas_.size()) borrador_ = entrada_.text();
    indice_ = indice;
    entrada_.setText(indice_ == lineas_.size() ? borrador_ : lineas_.at(indice_));
}

bool HistorialConsola::eventFilter(QObject* objeto, QEvent* event) {
    if (objeto == &entrada_ && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Arrows with Shift or another modifier pass through, so text selection still works.
        if (tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier) {
            if (tecla->key() == Qt::Key_Up) {
                Ir(indice_ - 1);
                // Returning true consumes the key, so the cursor does not jump.
                return true;
            }
            if (tecla->key() == Qt::Key_Down) {
                Ir(indice_ + 1);
                return true;
            }
        }
    }
    return QObject::eventFilter(objeto, event);
}

} // namespace trazalia
