#include "render_arguments.h"

#include <cmath>
#include <optional>

namespace {

RenderArguments invalid(const QString& error) {
    RenderArguments arguments;
    arguments.error = error;
    return arguments;
}

// A finite number in [minimum, maximum], or nothing.
std::optional<double> number(const QString& text, double minimum, double maximum) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

RenderArguments parseRenderArguments(const QStringList& arguments) {
    RenderArguments parsed;
    bool haveInput = false;
    bool dumpLayout = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.startsWith(u'-') && argument.size() > 1;
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) return std::nullopt;
            return arguments[++i];
        };
        if (!isOption) {
            if (haveInput) return invalid(QStringLiteral("more than one input file"));
            parsed.inputPath = argument;
            haveInput = true;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            parsed.request = RenderArguments::Request::help;
            return parsed;
        } else if (argument == u"-o") {
            const auto path = value();
            if (!path) return invalid(QStringLiteral("-o needs a file name"));
            parsed.outputPath = *path;
        } else if (argument == u"--height" || argument == u"--font-size" || argument == u"--line-height") {
            const auto text = value();
            const bool isHeight = argument == u"--height";
            const bool isSize = argument == u"--font-size";
            const auto parsedNumber = text ? number(*text, isSize ? 1 : (isHeight ? 1 : 0.1), isSize ? 1000 : (isHeight ? 100000 : 10))
                                           : std::nullopt;
            if (!parsedNumber) return invalid(QStringLiteral("%1 needs a number in range").arg(argument));
            (isHeight ? parsed.lineLength : isSize ? parsed.fontSize : parsed.lineHeight) = *parsedNumber;
        } else if (argument == u"--font") {
            const auto family = value();
            if (!family) return invalid(QStringLiteral("--font needs a family name"));
            parsed.fontFamily = *family;
        } else if (argument == u"--dark") {
            parsed.dark = true;
        } else if (argument == u"--dump-layout") {
            dumpLayout = true;
        } else {
            return invalid(QStringLiteral("unknown option %1").arg(argument));
        }
    }
    if (!haveInput || parsed.inputPath.isEmpty()) return invalid(QStringLiteral("no input file"));
    if (dumpLayout) {
        parsed.request = RenderArguments::Request::dumpLayout;
        return parsed;
    }
    if (parsed.outputPath.isEmpty()) return invalid(QStringLiteral("no output file (-o)"));
    const QString suffix = parsed.outputPath.section(u'.', -1).toLower();
    if (!parsed.outputPath.contains(u'.') || (suffix != u"png" && suffix != u"pdf" && suffix != u"svg")) {
        return invalid(QStringLiteral("the output must end in .png, .pdf or .svg"));
    }
    parsed.request = RenderArguments::Request::render;
    return parsed;
}

QString renderUsage() {
    return QStringLiteral(
        "usage: sarnel-render INPUT -o OUTPUT.(png|pdf|svg) [--height PX] [--font-size PX]\n"
        "                     [--line-height X] [--font FAMILY] [--dark]\n"
        "       sarnel-render INPUT --dump-layout [options]\n"
        "       sarnel-render --help\n");
}

QString renderHelp() {
    return renderUsage() + QStringLiteral(
        "\nLays a text file out as vertical Mongolian text, the way the editor's read mode\n"
        "shows it, and writes it as a PNG image, a PDF document or an SVG drawing.\n"
        "\n"
        "  --height PX        length of a vertical line (default 600)\n"
        "  --font-size PX     font size (default 22)\n"
        "  --line-height X    line thickness as a multiple of the font size (default 1.5)\n"
        "  --font FAMILY      an installed font family or OyunHaraTig, OyunAgulaTig,\n"
        "                     MenksoftHara (default OyunHaraTig)\n"
        "  --dark             the dark theme's colours\n"
        "  --dump-layout      print the lines as JSON instead of writing an image:\n"
        "                     {\"width\", \"height\", \"lines\": [{\"start\", \"end\", \"thickness\",\n"
        "                     \"length\"}]}, offsets in UTF-16 code units\n"
        "\n"
        "INPUT's encoding is recognised as the editor does. A text wider than one page\n"
        "continues on further PDF pages, or in files numbered OUTPUT-1.png, OUTPUT-2.png...\n"
        "Outputs are written completely or not at all.\n"
        "\n"
        "Exit status: 0 on success, 1 when the input cannot be read or an output cannot\n"
        "be written, 2 for wrong arguments.\n");
}
