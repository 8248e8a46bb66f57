#include "command_line.h"

QString dashedName(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLineProblem parseCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    if (parser.parse(arguments)) return {};
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) return {dashedName(unknown.first()), {}, {}};
    // A value-taking option can miss its value only as the last argument.
    if (parser.errorText().startsWith(QLatin1String("Missing value"))) return {{}, arguments.last(), {}};
    return {{}, {}, parser.errorText()};
}

QString versionLine(const QString& program) {
    return QStringLiteral("%1 %2\n").arg(program, QStringLiteral(SARNEL_VERSION));
}
