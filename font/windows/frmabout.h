#pragma once
//! The about window: emblem, name, version, credit and a one-line description.

#include <QDialog>

namespace trazalia {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

} // namespace trazalia
