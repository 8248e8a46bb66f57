/*
 * Turns the argument list of sarnel-render into a RenderArguments value that is either ready to
 * act on or carries one error message. ToolCommandLine does the raw parsing and settles help,
 * version and syntax errors. What remains is checked in turn: option values, combinations that
 * exclude each other, room on the page, and last the input and output paths. The first check that
 * fails ends the parse, so this order decides which message the user sees.
 */
#include "render_arguments.h"

#include <QCommandLineParser>
#include <cmath>
#include <functional>
#include <optional>

#include "command_line.h"
#include "page_export/vertical_page_writer.h"

namespace sarnel {

namespace {

// Only the error needs setting, because a new RenderArguments already has Request::invalid.
// Starting afresh also drops whatever was read before the failure.
RenderArguments invalid(const QString& error) {
    RenderArguments arguments;
    arguments.error = error;
    return arguments;
}

// A numeric option, its range and what it sets.
struct NumberOption {
    QCommandLineOption option;
    // Both bounds are themselves allowed: --margin takes 0 and 500, but not 500.5.
    double minimum;
    double maximum;
    // Called only after the value has passed the range check, so it can store or round without
    // checking again.
    std::function<void(RenderArguments&, double)> set;
};

// A finite number in [minimum, maximum], or nothing.
std::optional<double> number(const QString& text, double minimum, double maximum) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

// Built anew from the current fields at each call, so parseRenderArguments must have set pictures
// and page before it asks the frame for room.
PageFrame RenderArguments::frame() const {
    return pictures ? PageFrame::fittingText(lineLength, maxTextWidth) : PageFrame::onPaper(page.layout());
}

RenderArguments parseRenderArguments(const QStringList& arguments) {
    const QCommandLineOption font(QStringLiteral("font"), QString(), QStringLiteral("FAMILY"));
    const QCommandLineOption paper(QStringLiteral("paper"), QString(), QStringLiteral("SIZE"));
    const QCommandLineOption dark(QStringLiteral("dark"));
    const QCommandLineOption dumpLayout(QStringLiteral("dump-layout"));
    const QCommandLineOption height(QStringLiteral("height"), QString(), QStringLiteral("PX"));
    const QCommandLineOption width(QStringLiteral("width"), QString(), QStringLiteral("PX"));
    const QCommandLineOption margin(QStringLiteral("margin"), QString(), QStringLiteral("MM"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QString(), QStringLiteral("N"));
    // Each row ties an option to its bounds and to the field it fills, so a new numeric option
    // needs a row here and its mention in the usage and help texts. --dpi is held against its
    // bounds first and rounded afterwards: 299.6 is stored as 300.
    const NumberOption numbers[] = {
        {height, 1, 100000, [](RenderArguments& a, double v) { a.lineLength = v; }},
        {width, 1, 100000, [](RenderArguments& a, double v) { a.maxTextWidth = v; }},
        {margin, 0, 500, [](RenderArguments& a, double v) { a.page.marginMm = v; }},
        {dpi, PageSetup::kMinDpi, PageSetup::kMaxDpi, [](RenderArguments& a, double v) { a.page.dpi = int(std::lround(v)); }},
        {QCommandLineOption(QStringLiteral("font-size"), QString(), QStringLiteral("PX")), 1, 1000,
         [](RenderArguments& a, double v) { a.fontSize = v; }},
        {QCommandLineOption(QStringLiteral("line-height"), QString(), QStringLiteral("X")), 0.1, 10,
         [](RenderArguments& a, double v) { a.lineHeight = v; }},
    };
    ToolCommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser();
    parser.addOptions({font, paper, dark, dumpLayout});
    for (const NumberOption& n : numbers) parser.addOption(n.option);
    // Serves values that are present but bad as well as missing ones, so --margin without a value
    // and --margin abc both give "--margin needs a number in range".
    const auto needsValue = [](const QString& option) {
        if (option == u"-o") return QStringLiteral("-o needs a file name");
        if (option == u"--font") return QStringLiteral("--font needs a family name");
        if (option == u"--paper") return QStringLiteral("--paper needs a paper size");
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
    // --font= gets past the parser as a set option with an empty value, so it is caught here.
    if (parser.isSet(font) && parser.value(font).isEmpty()) return invalid(needsValue(QStringLiteral("--font")));
    // An option left out keeps its field's default. For one given twice, QCommandLineParser::value
    // returns the last value: --font-size 20 --font-size 30 sets 30, and the 20 is never checked.
    for (const NumberOption& n : numbers) {
        if (!parser.isSet(n.option)) continue;
        const std::optional<double> value = number(parser.value(n.option), n.minimum, n.maximum);
        if (!value) return invalid(needsValue(ToolCommandLine::dashedName(n.option)));
        n.set(parsed, *value);
    }
    if (parser.isSet(paper)) {
        const std::optional<QPageSize> size = paperSizeNamed(parser.value(paper));
        if (!size) {
            return invalid(QStringLiteral("unknown paper size %1 (A4, A5, B5, A3, Letter or WIDTHxHEIGHT in millimetres)")
                               .arg(parser.value(paper)));
        }
        parsed.page.paper = *size;
    }
    // --width alone also switches to pictures but leaves lineLengthGiven false, so
    // layoutLineLength then asks the frame for the length instead of returning lineLength
    // directly.
    parsed.lineLengthGiven = parser.isSet(height);
    parsed.pictures = parser.isSet(height) || parser.isSet(width);
    // Refused rather than ignored: a picture's frame is built from lineLength and maxTextWidth
    // alone, so a paper size or margin would not change it.
    if (parsed.pictures && (parser.isSet(paper) || parser.isSet(margin))) {
        return invalid(QStringLiteral("--height and --width make pictures as large as their text, without --paper or --margin"));
    }
    // Has to follow the line that sets pictures. An explicit --dpi stays: --height 400 gives 96,
    // while --height 400 --dpi 300 keeps 300.
    if (parsed.pictures && !parser.isSet(dpi)) parsed.page.dpi = RenderArguments::kPictureDpi;
    // Room depends on paper, margin and picture mode together, so it is tested once all of them
    // are final. A margin can be in range and still too wide, as 200 mm is on A5, which is 148 mm
    // across.
    if (!parsed.frame().hasRoomForText()) {
        return invalid(QStringLiteral("a margin of %1 mm leaves no room for text on %2 paper")
                           .arg(parsed.page.marginMm)
                           .arg(paperName(parsed.page.paper)));
    }
    if (parser.isSet(font)) parsed.fontFamily = parser.value(font);
    parsed.dark = parser.isSet(dark);
    parsed.outputPath = commandLine.output();

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1) return invalid(QStringLiteral("more than one input file"));
    // An empty argument counts as no input. Let through, it would reach readDecodedInput as an
    // empty path, which means standard input there.
    if (inputs.isEmpty() || inputs.first().isEmpty()) return invalid(QStringLiteral("no input file"));
    parsed.inputPath = inputs.first();
    // Leaves before the output checks: a layout dump needs no -o, and an output path given anyway
    // is kept without a look at its ending.
    if (parser.isSet(dumpLayout)) {
        parsed.request = RenderArguments::Request::dumpLayout;
        return parsed;
    }
    if (parsed.outputPath.isEmpty()) return invalid(QStringLiteral("no output file (-o)"));
    // The format found is only tested for; the result carries the path, not the format.
    if (!pageFormatOf(parsed.outputPath)) return invalid(QStringLiteral("the output must end in .png, .pdf or .svg"));
    parsed.request = RenderArguments::Request::render;
    return parsed;
}

// Ends with a line feed, and renderHelp relies on that: its own text opens with another one, which
// makes the blank line between the two.
QString renderUsage() {
    return QStringLiteral(
        "usage: sarnel-render INPUT -o OUTPUT.(png|pdf|svg) [--paper SIZE] [--margin MM]\n"
        "                     [--dpi N] [--font-size PX] [--line-height X] [--font FAMILY]\n"
        "                     [--dark]\n"
        "       sarnel-render INPUT -o OUTPUT.(png|pdf|svg) --height PX [--width PX] [options]\n"
        "       sarnel-render INPUT --dump-layout [options]\n"
        "       sarnel-render --help | --version\n");
}

// The defaults are typed out by hand, so a change in RenderArguments has to be repeated here: 600
// for lineLength and maxTextWidth, 22 for fontSize, 1.5 for lineHeight, OyunHaraTig for fontFamily
// and 96 for kPictureDpi.
QString renderHelp() {
    return renderUsage() + QStringLiteral(
        "\nLays a text file out as vertical Mongolian text, the way the editor's read mode\n"
        "shows it, and writes it as pages: a PDF document of all pages, or a PNG image\n"
        "or an SVG drawing for each page. The lines run top to bottom and follow one\n"
        "another from the left margin; each page's number stands at its foot.\n"
        "\n"
        "  --paper SIZE       A4 (default), A5, B5, A3, Letter, or WIDTHxHEIGHT in\n"
        "                     millimetres (\"148x210\"), upright\n"
        "  --margin MM        margin on every side in millimetres (default 20)\n"
        "  --dpi N            resolution of PNG images (default 300; 96 for pictures)\n"
        "  --font-size PX     font size in pixels of 1/96 inch (default 22)\n"
        "  --line-height X    line thickness as a multiple of the font size (default 1.5)\n"
        "  --font FAMILY      an installed font family or OyunHaraTig, OyunAgulaTig,\n"
        "                     MenksoftHara (default OyunHaraTig)\n"
        "  --dark             the dark theme's colours\n"
        "  --height PX        instead of paper, pictures as large as their text, with\n"
        "                     lines of PX pixels (default 600) and a margin of 16 pixels\n"
        "  --width PX         the most a picture's lines may take across (default 600);\n"
        "                     a picture is only as wide as its lines need\n"
        "  --dump-layout      print the lines as JSON instead of writing pages:\n"
        "                     {\"width\", \"height\", \"lines\": [{\"start\", \"end\", \"thickness\",\n"
        "                     \"length\"}]}, offsets in UTF-16 code units; the lines are\n"
        "                     as long as the pages' (or --height)\n"
        "\n"
        "INPUT's encoding is recognised as the editor does; bytes that cannot be decoded\n"
        "become U+FFFD, with a warning. A text wider than one page continues on further\n"
        "PDF pages, or in files numbered OUTPUT-1.png, OUTPUT-2.png... SVG drawings hold\n"
        "the outlines of the glyphs, so they look the same in every program. A word\n"
        "longer than a line, or a line thicker than the page, is drawn smaller on paper\n"
        "and makes pictures larger, with a note on standard error. A PNG image may have\n"
        "at most 268435456 pixels and sides of at most 32767. Outputs are written\n"
        "completely or not at all; a FIFO or a device named as OUTPUT is written to,\n"
        "never replaced.\n"
        "\n"
        "Exit status: 0 on success, 1 when the input cannot be read or an output cannot\n"
        "be written, 2 for wrong arguments.\n");
}

}  // namespace sarnel
