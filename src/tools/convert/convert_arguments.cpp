#include "convert_arguments.h"

#include "conversion_directions.h"

namespace {

ConvertArguments invalid(const QString& error) {
    ConvertArguments arguments;
    arguments.error = error;
    return arguments;
}

}  // namespace

ConvertArguments parseConvertArguments(const QStringList& arguments) {
    ConvertArguments parsed;
    bool haveInput = false;
    bool haveOutput = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.startsWith(u'-') && argument != u"-";
        if (!isOption) {
            if (haveInput) return invalid(QStringLiteral("more than one input file"));
            parsed.inputPath = argument;
            haveInput = true;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            parsed.request = ConvertArguments::Request::help;
            return parsed;
        } else if (argument == u"-o") {
            if (haveOutput) return invalid(QStringLiteral("more than one output file"));
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                return invalid(QStringLiteral("-o needs a file name"));
            }
            parsed.outputPath = arguments[++i];
            haveOutput = true;
        } else if (const ConversionDirection* direction = findConversionDirection(argument)) {
            if (parsed.direction) return invalid(QStringLiteral("more than one direction"));
            parsed.direction = direction;
        } else {
            return invalid(QStringLiteral("unknown option %1").arg(argument));
        }
    }
    if (!parsed.direction) return invalid(QStringLiteral("no direction given"));
    if (haveInput && parsed.inputPath.isEmpty()) return invalid(QStringLiteral("empty input file name"));
    parsed.request = ConvertArguments::Request::convert;
    return parsed;
}

QString convertUsage() {
    QString usage;
    for (const ConversionDirection& direction : conversionDirections()) {
        usage += QStringLiteral("usage: sarnel-convert %1 [INPUT] [-o OUTPUT]\n")
                     .arg(QLatin1String(direction.flag));
    }
    return usage + QStringLiteral("       sarnel-convert --help\n");
}

QString convertHelp() {
    QString help = convertUsage();
    help += QStringLiteral(
        "\nConverts a text file between standard Unicode Mongolian and the Menksoft code.\n"
        "\nDirections (give exactly one):\n");
    for (const ConversionDirection& direction : conversionDirections()) {
        help += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(direction.flag), -16)
                    .arg(QLatin1String(direction.description));
    }
    help += QStringLiteral(
        "\n"
        "INPUT is read from the named file, or from standard input when absent. Its\n"
        "encoding is recognised as the editor does: a byte-order mark (UTF-8,\n"
        "UTF-16 LE, UTF-16 BE), else strict UTF-8, else Latin-1.\n"
        "The result is written as UTF-8 without a byte-order mark to OUTPUT (-o),\n"
        "or to standard output. OUTPUT is replaced only once it is completely written.\n"
        "\n"
        "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
        "cannot be written, 2 for wrong arguments.\n");
    return help;
}
