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
#ifdef SARNEL_TEST_WIDGETS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("SarnelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("sarnel-tests"));
#ifdef SARNEL_TEST_FONTS
    setUpFonts();
#endif
    return RUN_ALL_TESTS();
}
