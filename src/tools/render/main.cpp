// sarnel-render: lays a text file out as vertical Mongolian text and writes it
// as PNG, PDF or SVG, or prints the layout as JSON.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <optional>

#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/core/font_setup.h"
#include "command_line.h"
#include "page_export/vertical_page_writer.h"
#include "page_export/vertical_pages.h"
#include "render_arguments.h"
#include "tool_io.h"

namespace sarnel {

namespace {

using namespace ToolIo;

const QString kProgram = QStringLiteral("sarnel-render");

// Fills in the program name. The qualified call is needed to reach the function in ToolIo, which
// this one hides.
void reportFailure(const QString& what, const QString& name, const QString& reason) {
    ToolIo::reportFailure(kProgram, what, name, reason);
}

bool isKnownFamily(const QString& family) {
    // These names are accepted without asking the font database, and only in this exact spelling;
    // other families match in any case.
    static const QStringList own = {QStringLiteral("OyunHaraTig"), QStringLiteral("OyunAgulaTig"),
                                    QStringLiteral("MenksoftHara")};
    return own.contains(family) || QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QByteArray jsonNumber(double value) {
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// {"width": W, "height": H, "lines": [{"start": S, "end": E, "thickness": T, "length": L}, ...]}
QByteArray layoutJson(const MongolTextPainter& painter) {
    // Put together by hand, which works because each value is a number and needs no escaping. A
    // string field would need it.
    QByteArray json = "{\"width\": " + jsonNumber(painter.width()) + ", \"height\": " +
                      jsonNumber(painter.height()) + ", \"lines\": [";
    // The comma goes before each line but the first, so a layout without lines gives "lines": [].
    bool first = true;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        if (!first) json += ", ";
        first = false;
        json += "{\"start\": " + QByteArray::number(line.start) + ", \"end\": " + QByteArray::number(line.end) +
                ", \"thickness\": " + jsonNumber(line.thickness) + ", \"length\": " + jsonNumber(line.length) +
                "}";
    }
    return json + "]}\n";
}

// "a page of W x H pixels is too large ..." for a PNG page that cannot be allocated.
QString tooLargeForImage(QSizeF pixels) {
    return QStringLiteral("a page of %1 x %2 pixels is too large for a PNG image (at most %3 pixels a side and %4 in all)")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(VerticalPages::kMaxImageSide)
        .arg(qint64(VerticalPages::kMaxImagePixels));
}

// The note for text that did not fit the pages as asked.
QString fitNote(const VerticalPages& pages) {
    // Paper keeps its size and the drawing shrinks; other pages grow instead, so their note tells
    // the size they came to.
    if (pages.frame().isPaper()) {
        return QStringLiteral("sarnel-render: note: a word longer than a line or a line thicker than the page is "
                              "drawn smaller to fit the paper\n");
    }
    return QStringLiteral("sarnel-render: note: a word longer than a line (--height) or a line thicker "
                          "than --width made the pages %1 x %2 pixels\n")
        .arg(pages.pageSize().width())
        .arg(pages.pageSize().height());
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when constructed.
    // "offscreen" lets the command run without a display; a platform already set in the
    // environment is kept, while an empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(kProgram);
    const RenderArguments arguments = parseRenderArguments(decodeArguments(argc, argv));
    switch (arguments.request) {
        case RenderArguments::Request::help:
            printTo(stdout, renderHelp());
            return 0;
        case RenderArguments::Request::version:
            printTo(stdout, versionLine(kProgram));
            return 0;
        case RenderArguments::Request::invalid:
            printTo(stderr, QStringLiteral("sarnel-render: %1\n").arg(arguments.error) + renderUsage());
            return kWrongArguments;
        // Both requests share the checks, fonts and input below and part ways once the painter
        // exists.
        case RenderArguments::Request::render:
        case RenderArguments::Request::dumpLayout:
            break;
    }
    // Only PNG has a limit on page size. For a layout dump this is false at once, and the output
    // path is not looked at.
    const bool image = arguments.request == RenderArguments::Request::render &&
                       pageFormatOf(arguments.outputPath) == PageFormat::png;
    const PageFrame frame = arguments.frame();
    // The smallest page the arguments allow must fit before any work is done.
    const QSizeF smallest = pageImageSize(frame.pageSizeFor(QSizeF(1, frame.lineLength())), arguments.page.dpi);
    // The page tested has content of width 1 and one full line length. If even that is too large,
    // no text could fit, so the arguments are at fault and the status is kWrongArguments.
    if (image && !VerticalPages::fitsInImage(smallest)) {
        printTo(stderr, QStringLiteral("sarnel-render: %1\n").arg(tooLargeForImage(smallest)));
        return kWrongArguments;
    }
    setUpFonts();
    // Checked before the input is read, so a misspelt family fails without consuming any of it.
    if (!isKnownFamily(arguments.fontFamily)) {
        printTo(stderr, QStringLiteral("sarnel-render: unknown font family %1\n").arg(arguments.fontFamily));
        return kWrongArguments;
    }
    const std::optional<QString> text = readDecodedInput(kProgram, arguments.inputPath);
    if (!text) return kFailed;

    // One value picks both the text style and the page background further down, which keeps them
    // matched.
    const Brightness brightness = arguments.dark ? Brightness::dark : Brightness::light;
    MongolTextPainter painter(
        TextSpan(*text, editorTextStyle(arguments.fontFamily, arguments.fontSize, arguments.lineHeight, brightness)));
    if (arguments.request == RenderArguments::Request::dumpLayout) {
        // layoutJson reports the painter's size and lines, so the layout must be done first. The
        // line length comes from layoutLineLength() here, not from the page frame, and no pages
        // are made.
        painter.layout(0, arguments.layoutLineLength());
        return writeToStandardOutput(kProgram, layoutJson(painter)) ? 0 : kFailed;
    }
    // The line length must be that of the frame handed to VerticalPages, so that the lines are
    // laid out for the pages that hold them.
    painter.layout(0, frame.lineLength());
    const VerticalPages pages(painter, frame, AppTheme::editorBackground(brightness));
    // Only a note: the pages are still written, and the exit status can be 0.
    if (pages.fitWasNeeded()) printTo(stderr, fitNote(pages));
    const QSizeF pixels = pageImageSize(pages.pageSize(), arguments.page.dpi);
    // Tested again because the real pages can be larger than the smallest one, through the amount
    // of text or a word that did not fit. The arguments were acceptable this time, so it is
    // reported as a failed write with kFailed.
    if (image && !VerticalPages::fitsInImage(pixels)) {
        reportFailure(QStringLiteral("write"), arguments.outputPath, tooLargeForImage(pixels));
        return kFailed;
    }
    const PageWriteResult written = writeVerticalPages(pages, arguments.outputPath, arguments.page.dpi,
                                                       SafeFile::OtherTargets::writeThrough);
    if (!written.ok) {
        // The path and the reason are the ones the writer returned, not the output path as given.
        reportFailure(QStringLiteral("write"), written.path, written.reason);
        return kFailed;
    }
    return 0;
}
