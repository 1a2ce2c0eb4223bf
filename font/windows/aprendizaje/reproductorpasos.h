#pragma once
//! The player of a trace's steps: first, previous, next and last step, playing at a number of
//! steps per second, and a slider over all of them. It holds the current step and says when it
//! changes; what a step shows is for whoever listens.

#include <QWidget>

#include <cstddef>

class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace trazalia {

class ReproductorPasos : public QWidget {
    Q_OBJECT
public:
    //! `nombres` begins the object names of its parts ("Traza": TrazaSiguiente, ...), so that
    //! two players in one window are told apart.
    explicit ReproductorPasos(QWidget* parent = nullptr,
                              const QString& nombres = QStringLiteral("Traza"));

    //! A trace of `pasos` steps, standing at `paso` (kept within them), said to nobody. With no
    //! steps the player is greyed and stops.
    void Cargar(std::size_t pasos, std::size_t paso);
    [[nodiscard]] std::size_t Pasos() const { return pasos_; }
    [[nodiscard]] std::size_t Paso() const { return paso_; }
    //! Goes to `paso`, kept within the steps; says so when the step changed.
    void IrA(std::size_t paso);
    void Parar();

signals:
    void pasoCambiado(std::size_t paso, std::size_t antes);

private:
    void Reproducir(bool activo);
    //! The buttons and the slider as the current step leaves them.
    void MostrarPaso();

    std::size_t pasos_ = 0;
    std::size_t paso_ = 0;
    QToolButton* primero_ = nullptr;
    QToolButton* anterior_ = nullptr;
    QToolButton* siguiente_ = nullptr;
    QToolButton* ultimo_ = nullptr;
    QToolButton* reproducir_ = nullptr;
    QSpinBox* velocidad_ = nullptr;
    QSlider* deslizador_ = nullptr;
    QTimer* reloj_ = nullptr;
};

} // namespace trazalia
