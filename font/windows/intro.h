#pragma once
//! The splash window: the picture and the program's name for two ticks of its timer, then the
//! main window.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdint>

class QLabel;

namespace trazalia {

class Intro : public QWidget {
    Q_OBJECT
public:
    //! The splash belongs to the main window that it shows; its timer runs from now on.
    explicit Intro(QWidget& principal);

    [[nodiscard]] std::int16_t Contador() const { return contador_; }
    [[nodiscard]] const QTimer& Timer1() const { return timer1_; }

public slots:
    //! One tick of the timer: the second one shows the main window and hides the splash.
    void Latido();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& principal_;
    QTimer timer1_;
    std::int16_t contador_ = 0;
    QPixmap imagen_;
    QLabel* label1_ = nullptr;
};

} // namespace trazalia
