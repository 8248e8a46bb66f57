#include <QApplication>

#include "app/core/font_setup.h"
#include "app/sarnel_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sarnel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sarnel"));
    setUpFonts();

    SarnelApp app;
    app.show();
    return application.exec();
}
