// One QApplication for every widget test, on the offscreen platform unless told otherwise.

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        aplicacion_ = std::make_unique<QApplication>(argc_, argv_);
        // The settings of the tests are their own: never the user's, and empty at the start.
        // Each test process has its own folder: ctest runs tests side by side, and one that
        // clears the settings must not wipe what another just remembered.
        QStandardPaths::setTestModeEnabled(true);
        for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(formato, QSettings::UserScope, ajustes_.path());
        QCoreApplication::setOrganizationName(QStringLiteral("TrazaliaPruebas"));
        QCoreApplication::setApplicationName(QStringLiteral("pruebas_windows"));
        QSettings().clear();
        // A test closes many main windows; the application must outlive them all.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { aplicacion_.reset(); }

private:
    int argc_ = 1;
    char nombre_[16] = "pruebas_windows";
    char* argv_[2] = {nombre_, nullptr};
    std::unique_ptr<QApplication> aplicacion_;
    QTemporaryDir ajustes_;
};

[[maybe_unused]] ::testing::Environment* const entorno =
    ::testing::AddGlobalTestEnvironment(new EntornoQt);

} // namespace
