/*
 * Handles what the command-line programs have in common on top of QCommandLineParser. The
 * constructor registers the shared options, the program adds its own through parser(), and parse()
 * then sorts the outcome into a Request, leaving a message in m_error when that is invalid.
 */
#include "command_line.h"

namespace sarnel {

namespace {

QString dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

}  // namespace

ToolCommandLine::ToolCommandLine()
    : m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
      m_version(QStringLiteral("version")),
      m_output(QStringLiteral("o"), QString(), QStringLiteral("OUTPUT")) {
    m_parser.addOptions({m_help, m_version, m_output});
}

ToolCommandLine::Request ToolCommandLine::parse(const QStringList& arguments,
                                                const std::function<QString(const QString&)>& needsValue) {
    // parse reports failure by its result, unlike process, which would print the error and end the
    // program itself.
    const bool parsed = m_parser.parse(arguments);
    // Asked before the parse result, so --help --bogus still yields help instead of a complaint.
    if (m_parser.isSet(m_help)) return Request::help;
    if (m_parser.isSet(m_version)) return Request::version;
    if (!parsed) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) return invalid(QStringLiteral("unknown option %1").arg(dashed(unknown.first())));
        // A value-taking option can miss its value only as the last argument.
        if (m_parser.errorText().startsWith(QLatin1String("Missing value"))) return invalid(needsValue(arguments.last()));
        return invalid(m_parser.errorText());
    }
    // optionNames lists a repeated option each time it was found, whereas value would quietly
    // return the last one: -o a.png -o b.png stops here.
    if (m_parser.optionNames().count(m_output.names().first()) > 1) {
        return invalid(QStringLiteral("more than one output file"));
    }
    if (m_parser.isSet(m_output) && output().isEmpty()) return invalid(needsValue(dashedName(m_output)));
    return Request::proceed;
}

QString ToolCommandLine::dashedName(const QCommandLineOption& option) { return dashed(option.names().first()); }

ToolCommandLine::Request ToolCommandLine::invalid(const QString& error) {
    m_error = error;
    return Request::invalid;
}

QString versionLine(const QString& program) {
    return QStringLiteral("%1 %2\n").arg(program, QStringLiteral(SARNEL_VERSION));
}

}  // namespace sarnel
