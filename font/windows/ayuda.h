#pragma once
//! The help window: the user guide beside the program in an HTML view, and a button that
//! hides the window.

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace trazalia {

class Ayuda : public QWidget {
    Q_OBJECT
public:
    explicit Ayuda(QWidget* parent = nullptr);

    //! Loads the page at `ruta` anew and shows the window.
    void Mostrar(const QString& ruta);

private:
    QTextBrowser* webBrowser1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace trazalia
