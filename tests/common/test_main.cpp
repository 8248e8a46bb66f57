#include <QApplication>
#include <gtest/gtest.h>

#include "app/core/font_setup.h"

// Runs every test inside one QApplication, so widget tests and tests that lay
// out text share the same font setup as the editor.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SarnelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("sarnel-tests"));
    setUpFonts();
    return RUN_ALL_TESTS();
}
