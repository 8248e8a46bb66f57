#include <QLocale>
#include <gtest/gtest.h>

#ifdef SARNEL_TEST_WIDGETS
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#ifdef SARNEL_TEST_FONTS
#include "app/core/font_setup.h"
#endif

// Runs every test of a program inside one application object: a
// QCoreApplication for the libraries without widgets, a QApplication for
// those with, and for the programs that lay out text the way the editor does,
// the editor's font setup as well.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests' desktop speaks Chinese, the interface's own language. Qt
    // reads the desktop's languages once; the C library reads LANGUAGE for
    // every message, and the system's reasons the tests compare stay its own.
    qputenv("LANGUAGE", "zh_CN");
#ifdef SARNEL_TEST_WIDGETS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::system().uiLanguages();
    qunsetenv("LANGUAGE");
    QCoreApplication::setOrganizationName(QStringLiteral("SarnelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("sarnel-tests"));
#ifdef SARNEL_TEST_FONTS
    sarnel::setUpFonts();
#endif
    return RUN_ALL_TESTS();
}
