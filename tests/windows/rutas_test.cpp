// Where the program looks for its shared files and where the file dialogs start: in a build
// tree, in an installed tree (also one moved elsewhere as a whole), and with folders missing.

#include "windows/rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace trazalia {
namespace {

class RutasArbol : public ::testing::Test {
protected:
    QString Crear(const QString& relativa) {
        const QString ruta = raiz.path() + "/" + relativa;
        EXPECT_TRUE(QDir().mkpath(ruta)) << relativa.toStdString();
        return ruta;
    }
    QTemporaryDir raiz;
};

TEST_F(RutasArbol, DatosBesideTheProgramInTheBuildTree) {
    const QString bin = Crear("build/bin");
    const QString datos = Crear("build/bin/data");
    // A data folder beside the program wins over an installed one.
    Crear("build/share/trazalia");
    EXPECT_EQ(Rutas::CarpetaDatos(bin), datos);
}

TEST_F(RutasArbol, DatosOfAnInstalledTreeWhereverItWasMoved) {
    for (const QString prefijo : {"usr", "opt/otro/sitio"}) {
        const QString bin = Crear(prefijo + "/bin");
        const QString datos = Crear(prefijo + "/share/trazalia");
        QFile pagina(datos + "/utilizacion.html");
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
        EXPECT_EQ(Rutas::CarpetaDatos(bin), datos) << prefijo.toStdString();
        EXPECT_TRUE(QFile::exists(Rutas::CarpetaDatos(bin) + "/utilizacion.html"));
    }
}

TEST_F(RutasArbol, DatosMissingNamesTheFolderBesideTheProgram) {
    const QString bin = Crear("solo/bin");
    EXPECT_EQ(Rutas::CarpetaDatos(bin), bin + "/data");
}

TEST_F(RutasArbol, GuardadosBesideTheProgramWhenItIsThere) {
    const QString bin = Crear("build/bin");
    const QString guardados = Crear("build/bin/save");
    EXPECT_EQ(Rutas::CarpetaGuardados(bin, Crear("Documentos")), guardados);
}

TEST_F(RutasArbol, GuardadosInstalledGoToTheDocuments) {
    const QString bin = Crear("usr/bin");
    const QString documentos = Crear("casa/Documentos");
    EXPECT_EQ(Rutas::CarpetaGuardados(bin, documentos), documentos);
    EXPECT_FALSE(QDir(bin + "/save").exists()) << "nothing is created beside the program";
    // Without a documents folder the dialogs start at home.
    EXPECT_EQ(Rutas::CarpetaGuardados(bin, raiz.path() + "/no/existe"), QDir::homePath());
    EXPECT_EQ(Rutas::CarpetaGuardados(bin, QString()), QDir::homePath());
}

TEST_F(RutasArbol, GuardadosThatCannotBeWrittenAreNotOffered) {
    if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
    const QString bin = Crear("usr/bin");
    const QString guardados = Crear("usr/bin/save");
    const QString documentos = Crear("Documentos");
    ASSERT_TRUE(QFile::setPermissions(guardados, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(Rutas::CarpetaGuardados(bin, documentos), documentos);
    QFile::setPermissions(guardados, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace trazalia
