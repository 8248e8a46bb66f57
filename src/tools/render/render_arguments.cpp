/*
 * Reads the command line into a RenderArguments value, either a complete request or an error text.
 * The shared ToolCommandLine handles help, version and malformed options first; then come the
 * font, the numbers, the input and, unless only the layout is wanted, the output. The first
 * problem found ends the parse, so this order decides which message the user sees. Options that
 * are absent leave their fields at the defaults of RenderArguments.
 */
#include "render_arguments.h"

#include <QCommandLineParser>
#include <cmath>
#include <optional>

#include "command_line.h"
#include "page_export/vertical_page_writer.h"

namespace {

// The request is not touched: the caller gets the error with whatever request a new
// RenderArguments starts with.
RenderArguments invalid(const QString& error) {
    RenderArguments arguments;
    arguments.error = error;
    return arguments;
}

// A numeric option, its range and the field it sets.
struct NumberOption {
    QCommandLineOption option;
    double minimum;
    double maximum;
    // A pointer to member lets one loop check and store the numeric options, so a new one needs
    // just another row in the table.
    double RenderArguments::*field;
};

// A finite number in [minimum, maximum], or nothing.
std::optional<double> number(const QString& text, double minimum, double maximum) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

RenderArguments parseRenderArguments(const QStringList& arguments) {
    const QCommandLineOption font(QStringLiteral("font"), QString(), QStringLiteral("FAMILY"));
    const QCommandLineOption dark(QStringLiteral("dark"));
    const QCommandLineOption dumpLayout(QStringLiteral("dump-layout"));
    // Both ends of a range are allowed: --font-size takes 1 and 1000 but not 0.5.
    const NumberOption numbers[] = {
        {QCommandLineOption(QStringLiteral("height"), QString(), QStringLiteral("PX")), 1, 100000,
         &RenderArguments::lineLength},
        {QCommandLineOption(QStringLiteral("width"), QString(), QStringLiteral("PX")), 1, 100000,
         &RenderArguments::maxTextWidth},
        {QCommandLineOption(QStringLiteral("font-size"), QString(), QStringLiteral("PX")), 1, 1000,
         &RenderArguments::fontSize},
        {QCommandLineOption(QStringLiteral("line-height"), QString(), QStringLiteral("X")), 0.1, 10,
         &RenderArguments::lineHeight},
    };
    ToolCommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser();
    parser.addOptions({font, dark, dumpLayout});
    for (const NumberOption& n : numbers) parser.addOption(n.option);
    // Used by the parser for a missing value and by the checks below for a bad one, so both give
    // the same message. The option arrives with its dashes.
    const auto needsValue = [](const QString& option) {
        if (option == u"-o") return QStringLiteral("-o needs a file name");
        if (option == u"--font") return QStringLiteral("--font needs a family name");
        return QStringLiteral("%1 needs a number in range").arg(option);
    };

    RenderArguments parsed;
    switch (commandLine.parse(arguments, needsValue)) {
    case ToolCommandLine::Request::help:
        parsed.request = RenderArguments::Request::help;
        return parsed;
    case ToolCommandLine::Request::version:
        parsed.request = RenderArguments::Request::version;
        return parsed;
    case ToolCommandLine::Request::invalid:
        return invalid(commandLine.error());
    case ToolCommandLine::Request::proceed:
        break;
    }
    // isSet() tells an absent --font, which keeps the default family, from one given an empty
    // name, which is an error.
    if (parser.isSet(font) && parser.value(font).isEmpty()) return invalid(needsValue(QStringLiteral("--font")));
    for (const NumberOption& n : numbers) {
        if (!parser.isSet(n.option)) continue;
        // For a repeated option value() returns the last one, so "--height 300 --height 900"
        // checks and uses 900.
        const std::optional<double> value = number(parser.value(n.option), n.minimum, n.maximum);
        if (!value) return invalid(needsValue(ToolCommandLine::dashedName(n.option)));
        // Member access binds tighter than .* does, so this writes to the field of `parsed` that
        // n.field points to.
        parsed.*n.field = *value;
    }
    if (parser.isSet(font)) parsed.fontFamily = parser.value(font);
    parsed.dark = parser.isSet(dark);
    parsed.outputPath = commandLine.output();

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1) return invalid(QStringLiteral("more than one input file"));
    // Unlike sarnel-convert, this tool does not fall back to standard input: a missing name and an
    // empty one are the same error.
    if (inputs.isEmpty() || inputs.first().isEmpty()) return invalid(QStringLiteral("no input file"));
    parsed.inputPath = inputs.first();
    // Returns before the output checks, so a dump needs no -o, and one that is given may have any
    // ending.
    if (parser.isSet(dumpLayout)) {
        parsed.request = RenderArguments::Request::dumpLayout;
        return parsed;
    }
    if (parsed.outputPath.isEmpty()) return invalid(QStringLiteral("no output file (-o)"));
    // Tested after the empty path, so that a missing -o gets its own message. A `render` request
    // thus has an output path with a known format.
    if (!pageFormatOf(parsed.outputPath)) return invalid(QStringLiteral("the output must end in .png, .pdf or .svg"));
    parsed.request = RenderArguments::Request::render;
    return parsed;
}

// Also printed below the error message when the arguments are wrong, so it is kept apart from the
// longer help.
QString renderUsage() {
    return QStringLiteral(
        "usage: sarnel-render INPUT -o OUTPUT.(png|pdf|svg) [--height PX] [--width PX]\n"
        "                     [--font-size PX] [--line-height X] [--font FAMILY] [--dark]\n"
        "       sarnel-render INPUT --dump-layout [options]\n"
        "       sarnel-render --help | --version\n");
}

// The defaults and the PNG limits are typed into this text, not taken from the code that applies
// them, so a change there has to be repeated here.
QString renderHelp() {
    return renderUsage() + QStringLiteral(
        "\nLays a text file out as vertical Mongolian text, the way the editor's read mode\n"
        "shows it, and writes it as a PNG image, a PDF document or an SVG drawing.\n"
        "\n"
        "  --height PX        length of a vertical line (default 600)\n"
        "  --width PX         the most a page's lines may take across (default 600);\n"
        "                     a page is only as wide as its lines need\n"
        "  --font-size PX     font size (default 22)\n"
        "  --line-height X    line thickness as a multiple of the font size (default 1.5)\n"
        "  --font FAMILY      an installed font family or OyunHaraTig, OyunAgulaTig,\n"
        "                     MenksoftHara (default OyunHaraTig)\n"
        "  --dark             the dark theme's colours\n"
        "  --dump-layout      print the lines as JSON instead of writing an image:\n"
        "                     {\"width\", \"height\", \"lines\": [{\"start\", \"end\", \"thickness\",\n"
        "                     \"length\"}]}, offsets in UTF-16 code units\n"
        "\n"
        "INPUT's encoding is recognised as the editor does; bytes that cannot be decoded\n"
        "become U+FFFD, with a warning. A text wider than one page continues on further\n"
        "PDF pages, or in files numbered OUTPUT-1.png, OUTPUT-2.png... A word longer than\n"
        "a line, or a line thicker than --width, makes the pages larger, with a note on\n"
        "standard error. A PNG page may have at most 268435456 pixels and sides of at\n"
        "most 32767. Outputs are written completely or not at all; a FIFO or a device\n"
        "named as OUTPUT is written to, never replaced.\n"
        "\n"
        "Exit status: 0 on success, 1 when the input cannot be read or an output cannot\n"
        "be written, 2 for wrong arguments.\n");
}
