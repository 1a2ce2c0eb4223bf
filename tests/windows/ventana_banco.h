#pragma once
//! A main window whose questions are answered by the test, and small helpers around it.

#include "commands/motor.h"
#include "windows/combos.h"
#include "windows/principal.h"
#include "windows/puertoventana.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazalia {

//! The window's port with the person's answers set by the test; counts how often each question
//! was asked.
struct RespuestasFijas : PuertoVentana {
    std::string guardar;
    std::optional<std::string> abrir;
    std::optional<std::string> exportar;
    std::optional<std::string> tabla;
    std::optional<std::string> sesion;
    std::optional<std::string> resultados;
    //! The session chosen to play.
    std::optional<std::string> reproducir;
    //! What the window told in a message box.
    std::vector<QString> avisos;
    Respuesta pregunta = Respuesta::Cancelar;
    int preguntas = 0;
    int dialogos = 0;
    //! The file each save dialog opened on (empty: none).
    std::vector<std::string> propuestas;
    //! The file each dialog of any kind offered (empty: none), in order.
    std::vector<std::string> ofrecidos;
    //! The name each "¿Reemplazar NOMBRE?" named, in order.
    std::vector<QString> reemplazos;
    //! The person's answer to it, given the name: Sí when the test sets none, so that a save
    //! onto a file of an earlier step replaces it as the person would.
    std::function<bool(const QString&)> reemplazar;

protected:
    //! The person's answer; its folder is remembered for the next dialog, as a real dialog does.
    std::optional<std::string> Elegir(QWidget*, Dialogo dialogo, const QString& propio) override {
        ++dialogos;
        ofrecidos.push_back(QFile::encodeName(propio).toStdString());
        std::optional<std::string> elegida = Contestar(dialogo, propio);
        if (elegida && !elegida->empty())
            Combos::RecordarCarpeta(
                QFileInfo(QFile::decodeName(QByteArray::fromStdString(*elegida))).absolutePath());
        return elegida;
    }
    std::optional<std::string> Contestar(Dialogo dialogo, const QString& propio) {
        switch (dialogo) {
        case Dialogo::Guardar:
            propuestas.push_back(QFile::encodeName(propio).toStdString());
            if (guardar.empty()) return std::nullopt;
            return guardar;
        case Dialogo::Abrir:
            return abrir;
        case Dialogo::Exportar:
            return exportar;
        case Dialogo::Tabla:
            return tabla;
        case Dialogo::Sesion:
            return sesion;
        case Dialogo::Resultados:
            return resultados;
        case Dialogo::Reproducir:
            return reproducir;
        }
        return std::nullopt;
    }
    Respuesta Preguntar() override {
        ++preguntas;
        return pregunta;
    }
    bool Reemplazar(QWidget*, const QString& nombre) override {
        reemplazos.push_back(nombre);
        return reemplazar ? reemplazar(nombre) : true;
    }
    void Avisar(const QString& texto) override { avisos.push_back(texto); }
};

class VentanaMain : public ::testing::Test {
protected:
    void SetUp() override {
        // Each window starts as on a first run: no recent files, console lines, place or folder.
        QSettings().clear();
        NuevaVentana();
    }

    //! A new main window in place of the old one, as the next run of the program would open.
    void NuevaVentana() {
        ventana.reset();
        auto fijas = std::make_unique<RespuestasFijas>();
        respuestas = fijas.get();
        ventana = std::make_unique<Main>(std::move(fijas));
    }

    //! The title as the window system shows it, with the modified mark in place of "[*]".
    QString Titulo() {
        QString titulo = ventana->windowTitle();
        return titulo.replace(QStringLiteral("[*]"),
                              ventana->isWindowModified() ? QStringLiteral("*") : QString());
    }

    void TearDown() override {
        ventana.reset();
        Procesar();
    }

    //! Shows the window in its normal state with this client size and waits until it is laid out.
    void Mostrar(QSize tamanyo = {935, 640}) {
        ventana->setWindowState(Qt::WindowNoState);
        ventana->show();
        ventana->resize(tamanyo);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        Procesar();
    }

    static void Procesar() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    Motor& motor() { return ventana->motor(); }

    template <class T> T* Hijo(const char* nombre) {
        T* hijo = ventana->findChild<T*>(QString::fromUtf8(nombre));
        EXPECT_NE(hijo, nullptr) << nombre;
        return hijo;
    }

    QAction* Accion(const char* nombre) { return Hijo<QAction>(nombre); }
    QWidget* Lienzo() { return Hijo<QWidget>("Lienzo"); }
    QPlainTextEdit* Log() { return Hijo<QPlainTextEdit>("TxtConOut"); }
    QLineEdit* Consola() { return Hijo<QLineEdit>("TxtConsola"); }
    QToolBar* Barra() { return Hijo<QToolBar>("TbarHerr"); }
    QString Panel(int n) {
        return Hijo<QLabel>(n == 1 ? "Panel1" : n == 2 ? "Panel2" : "Panel3")->text();
    }

    //! How often `texto` stands in the engine's log.
    int Veces(std::string_view texto) {
        const std::string& log = motor().Vista().consola.Texto();
        int veces = 0;
        for (auto p = log.find(texto); p != std::string::npos; p = log.find(texto, p + 1))
            ++veces;
        return veces;
    }

    //! Types a line into the console input and presses Enter.
    void Teclear(const QString& linea) {
        QTest::keyClicks(Consola(), linea);
        QTest::keyClick(Consola(), Qt::Key_Return);
    }

    int Estado() { return Numero(motor().Estado); }

    RespuestasFijas* respuestas = nullptr;
    std::unique_ptr<Main> ventana;
};

} // namespace trazalia
