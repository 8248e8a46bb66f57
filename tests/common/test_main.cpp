#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "app/core/font_setup.h"

// Runs every test inside one QApplication, so widget tests and tests that lay
// out text share the same font setup as the editor.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests' desktop speaks Chinese, the interface's own language. Qt
    // reads the desktop's languages once; the C library reads LANGUAGE for
    // every message, and the system's reasons the tests compare stay its own.
    qputenv("LANGUAGE", "zh_CN");
    QApplication app(argc, argv);
    QLocale::system().uiLanguages();
    qunsetenv("LANGUAGE");
    QCoreApplication::setOrganizationName(QStringLiteral("SarnelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("sarnel-tests"));
    setUpFonts();
    return RUN_ALL_TESTS();
}
