#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include "app/core/font_setup.h"
#include "app/sarnel_app.h"
#include "app/services/termination_signals.h"
#include "text_io/file_names.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sarnel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sarnel"));
    // Ties the window to its desktop entry (its icon and name in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sarnel.Sarnel"));
    setUpFonts();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.sarnel.Sarnel.svg")));

    SarnelApp app;
    // "sarnel FILE", as desktop environments start it for "open with". The name
    // is kept as the system's bytes, which need not be UTF-8.
    if (argc > 1) app.openPath(QFileInfo(decodeFileName(argv[1])).absoluteFilePath());
    app.show();
    QTimer::singleShot(0, &app, &SarnelApp::offerRecovery);
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&] {
        app.prepareToEndWithoutAsking();
        QCoreApplication::exit(0);
    });
    return application.exec();
}
