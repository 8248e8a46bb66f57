#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "app/core/font_setup.h"
#include "app/sarnel_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sarnel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sarnel"));
    // Ties the window to its desktop entry (its icon and name in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sarnel.Sarnel"));
    setUpFonts();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.sarnel.Sarnel.svg")));

    SarnelApp app;
    // "sarnel FILE", as desktop environments start it for "open with".
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) app.openPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    app.show();
    return application.exec();
}
