#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "app/core/font_setup.h"
#include "app/sarnel_app.h"
#include "app/services/termination_signals.h"
#include "text_io/file_names.h"

namespace sarnel {

namespace {

// Prints the help or the version and ends the program when asked to, before
// any window or display is needed. Qt's own options are taken by QApplication;
// any other is refused after it.
void answerHelpAndVersion(int argc, char** argv) {
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sarnel"));
    QCoreApplication::setApplicationVersion(SarnelApp::version());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("传统蒙古文编辑器 (a text editor for the traditional Mongolian script)"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("要打开的文件 (files to open)"),
                                 QStringLiteral("[FILE...]"));
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) parser.showHelp();
    if (parser.isSet(version)) parser.showVersion();
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    answerHelpAndVersion(argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sarnel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sarnel"));
    // Ties the window to its desktop entry (its icon and name in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sarnel.Sarnel"));
    setUpFonts();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.sarnel.Sarnel.svg")));

    // "sarnel FILE...", as desktop environments start it for "open with". The
    // names are kept as the system's bytes, which need not be UTF-8; QApplication
    // has taken its own options out of argv already.
    QStringList files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !argument.startsWith('-')) {
            files << QFileInfo(decodeFileName(argument)).absoluteFilePath();
        } else {
            // A mistyped option is said, not passed over.
            std::fprintf(stderr, "sarnel: 未知的选项 %s (unknown option); sarnel --help 列出选项\n", argv[i]);
            return 2;
        }
    }
    SarnelApp app;
    app.openCommandLineFiles(files, [](const QString& path) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {path});
    });
    app.show();
    QTimer::singleShot(0, &app, &SarnelApp::offerRecovery);
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&] {
        app.prepareToEndWithoutAsking();
        QCoreApplication::exit(0);
    });
    return application.exec();
}
