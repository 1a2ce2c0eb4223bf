// Qt's own texts in the program's dialogs read in Spanish: the exit question's buttons and the
// labels and buttons of the file dialogs.

#include "windows/aplicacion.h"
#include "windows/combos.h"
#include "windows/puertoventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace trazalia {
namespace {

class TextosDeQt : public ::testing::Test {
protected:
    void SetUp() override {
        traductor.reset(TraduccionQt(nullptr));
        ASSERT_NE(traductor, nullptr)
            << "no qtbase_es translation: scripts/dependencias.sh installs qt6-translations-l10n";
        QApplication::installTranslator(traductor.get());
        // Qt's own dialog, whose texts come from the translation.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    void TearDown() override {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        if (traductor) QApplication::removeTranslator(traductor.get());
    }

    //! The text of a labelled child, without the mnemonic marks.
    static QString Texto(const QWidget& dialogo, const char* nombre) {
        const auto* label = dialogo.findChild<QLabel*>(QString::fromUtf8(nombre));
        return label ? label->text().remove(u'&') : QStringLiteral("(no %1)").arg(nombre);
    }

    std::unique_ptr<QTranslator> traductor;
};

TEST_F(TextosDeQt, ExitQuestionButtons) {
    const auto caja = CrearPreguntaGuardar(nullptr);
    const auto texto = [&caja](QMessageBox::StandardButton b) {
        return caja->button(b)->text().remove(u'&').toStdString();
    };
    EXPECT_EQ(texto(QMessageBox::Yes), "Sí");
    EXPECT_EQ(texto(QMessageBox::No), "No");
    EXPECT_EQ(texto(QMessageBox::Cancel), "Cancelar");
}

TEST_F(TextosDeQt, FileDialogs) {
    QWidget duenyo;
    for (const bool guardar : {true, false}) {
        SCOPED_TRACE(guardar ? "save" : "open");
        const auto d =
            guardar ? Combos::CrearDialogoGuardar(&duenyo) : Combos::CrearDialogoAbrir(&duenyo);
        d->setOption(QFileDialog::DontUseNativeDialog, true);
        d->show(); // the texts are set when the dialog is first shown
        EXPECT_EQ(Texto(*d, "lookInLabel").toStdString(), "Ver en:");
        EXPECT_EQ(Texto(*d, "fileNameLabel").toStdString(), "Nombre de fichero:");
        EXPECT_EQ(Texto(*d, "fileTypeLabel").toStdString(), "Ficheros de tipo:");
        const auto* botones = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(botones, nullptr);
        QStringList textos;
        for (QAbstractButton* b : botones->buttons())
            textos << b->text().remove(u'&');
        textos.sort();
        EXPECT_EQ(textos.join(u'|').toStdString(), guardar ? "Cancelar|Guardar" : "Abrir|Cancelar");
        d->hide();
    }
}

} // namespace
} // namespace trazalia
