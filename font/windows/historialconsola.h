#pragma once
//! The lines typed into the console before, walked with Up and Down as in a shell: those of
//! this session and the last ones of earlier sessions, kept in the settings.

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace trazalia {

class HistorialConsola : public QObject {
    Q_OBJECT
public:
    //! How many lines the settings keep for later sessions.
    static constexpr int Guardadas = 100;

    //! Walks through `entrada`'s lines; starts with those the settings hold.
    explicit HistorialConsola(QLineEdit& entrada);

    //! A line the user entered: the newest of the history (an empty line or the same line
    //! again adds nothing). The walk starts over below it.
    void Anotar(const QString& linea);
    //! A line entered that stays out of the history (a practice's answer): the walk starts over
    //! below the newest line, as after any line entered.
    void Saltar();
    [[nodiscard]] const QStringList& Lineas() const { return lineas_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    void Ir(int indice);

    QLineEdit& entrada_;
    QStringList lineas_;
    //! The line shown: lineas_.size() is the line being written, not yet in the history.
    int indice_ = 0;
    //! What was being written when the walk began, given back below the newest line.
    QString borrador_;
};

} // namespace trazalia
