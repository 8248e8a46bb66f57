/*
 * Turns the command line of sarnel-convert into a ConvertArguments and builds the usage and help
 * texts. The direction options, the usage lines and the help lines come from
 * conversionDirections(), so a new direction appears in each of them. Parsing settles help,
 * version and parser errors first, then looks for exactly one direction and at most one input.
 */
#include "convert_arguments.h"

#include "command_line.h"
#include "conversion_directions.h"

namespace sarnel {

namespace {

// Starts from a fresh object, so nothing parsed before the error, such as the output path, reaches
// the caller.
ConvertArguments invalid(const QString& error) {
    ConvertArguments arguments;
    arguments.error = error;
    return arguments;
}

}  // namespace

ConvertArguments parseConvertArguments(const QStringList& arguments) {
    ToolCommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser();
    for (const ConversionDirection& direction : conversionDirections()) {
        // QCommandLineOption takes names without dashes: "--to-unicode" is added as "to-unicode".
        // The options must be added before parse runs, or it would not know them.
        parser.addOption(QCommandLineOption(QString::fromLatin1(direction.flag).mid(2)));
    }
    ConvertArguments parsed;
    // Help and version return before the checks below, so they need no direction.
    switch (commandLine.parse(arguments, [](const QString&) { return QStringLiteral("-o needs a file name"); })) {
    case ToolCommandLine::Request::help:
        parsed.request = ConvertArguments::Request::help;
        return parsed;
    case ToolCommandLine::Request::version:
        parsed.request = ConvertArguments::Request::version;
        return parsed;
    case ToolCommandLine::Request::invalid:
        return invalid(commandLine.error());
    case ToolCommandLine::Request::proceed:
        break;
    }
    parsed.outputPath = commandLine.output();
    // optionNames lists each option as often as it was given, without dashes. The same direction
    // given twice is therefore refused as well, and names that are no direction, such as that of
    // -o, are passed over.
    for (const QString& name : parser.optionNames()) {
        const ConversionDirection* direction = findConversionDirection(QStringLiteral("--") + name);
        if (!direction) continue;
        if (parsed.direction) return invalid(QStringLiteral("more than one direction"));
        parsed.direction = direction;
    }
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1) return invalid(QStringLiteral("more than one input file"));
    if (!parsed.direction) return invalid(QStringLiteral("no direction given"));
    // An empty inputPath means standard input, so an empty name given on purpose is refused rather
    // than read as that.
    if (inputs.size() == 1 && inputs.first().isEmpty()) return invalid(QStringLiteral("empty input file name"));
    // value(0) gives an empty string when there is no input argument.
    parsed.inputPath = inputs.value(0);
    // Set last: until here the request keeps its default, invalid.
    parsed.request = ConvertArguments::Request::convert;
    return parsed;
}

QString convertUsage() {
    QString usage;
    for (const ConversionDirection& direction : conversionDirections()) {
        usage += QStringLiteral("usage: sarnel-convert %1 [INPUT] [-o OUTPUT]\n")
                     .arg(QLatin1String(direction.flag));
    }
    return usage + QStringLiteral("       sarnel-convert --help | --version\n");
}

QString convertHelp() {
    QString help = convertUsage();
    help += QStringLiteral(
        "\nConverts a text file between standard Unicode Mongolian and the Menksoft code.\n"
        "\nDirections (give exactly one):\n");
    for (const ConversionDirection& direction : conversionDirections()) {
        // A width of -16 pads on the right, so the descriptions line up: "--to-unicode" has 12
        // characters and gets 4 spaces. A flag longer than 16 would push its description out of
        // line.
        help += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(direction.flag), -16)
                    .arg(QLatin1String(direction.description));
    }
    help += QStringLiteral(
        "\n"
        "INPUT is read from the named file, or from standard input when absent. Its\n"
        "encoding is recognised as the editor does: a byte-order mark (UTF-8,\n"
        "UTF-16 LE, UTF-16 BE), else strict UTF-8, else Latin-1.\n"
        "Bytes that cannot be decoded become U+FFFD, with a warning on standard error.\n"
        "The result is written as UTF-8 without a byte-order mark to OUTPUT (-o),\n"
        "or to standard output. OUTPUT is replaced only once it is completely written;\n"
        "a FIFO or a device named as OUTPUT is written to, never replaced.\n"
        "\n"
        "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
        "cannot be written, 2 for wrong arguments.\n");
    return help;
}

}  // namespace sarnel
