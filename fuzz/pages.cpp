// A laid-out text cut into pages holds every line on one page, as many as fit
// side by side, and the pages are written as PNG, PDF or SVG files whole or,
// when any of the system's calls fails, not at all: the files there before
// stay as they were and no new file is left.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/failing_file_system.h"
#include "fuzz_input.h"
#include "gui_fuzz_setup.h"
#include "page_export/vertical_page_writer.h"
#include "page_export/vertical_pages.h"

namespace sarnel {

namespace {

QTemporaryDir* folder = nullptr;

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    folder = new QTemporaryDir(QStringLiteral("/dev/shm/sarnel-fuzz-pages-XXXXXX"));
    if (!folder->isValid()) folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // Line length, page width, format and whether a call fails, which call;
    // then the text.
    const double lineLength = 20 + data[0];
    const double maxTextWidth = 1 + data[1] * 2;
    const QString text = paletteText(data + 4, std::min<size_t>(size - 4, 2000));
    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 12;
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, lineLength);
    const VerticalPages pages(painter, PageFrame::fittingText(lineLength, maxTextWidth), Qt::white);
    constexpr double kMargin = PageFrame::kPictureMargin;

    // As many lines on a page as fit beside each other; a page has at least one.
    int expectedPages = 1;
    double pageWidth = 0;
    bool tooThick = false;
    bool tooLong = painter.height() > lineLength;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        if (pageWidth > 0 && pageWidth + line.thickness > maxTextWidth) {
            ++expectedPages;
            pageWidth = 0;
        }
        pageWidth += line.thickness;
        tooThick = tooThick || line.thickness > maxTextWidth;
        tooLong = tooLong || line.length > lineLength;
        require(pages.pageSize().width() >= pageWidth + 2 * kMargin, "a page is as wide as its lines");
    }
    require(pages.count() == expectedPages, "pages hold as many lines as fit side by side");
    require(pages.pageSize().height() >= lineLength + 2 * kMargin, "a page is as high as a line");
    require(pages.fitWasNeeded() == (tooThick || tooLong), "a page grows only for a line thicker or longer than asked");
    require(VerticalPages::fitsInImage(pages.pageSize()), "pages of a short text fit in an image");

    static const char* const kNames[] = {"out.png", "out.pdf", "out.svg"};
    const QString output = folder->filePath(QString::fromLatin1(kNames[data[2] % 3]));
    const int files = output.endsWith(QLatin1String(".pdf")) ? 1 : pages.count();
    QDir(folder->path()).removeRecursively();
    QDir().mkpath(folder->path());
    // One output is there before, to be replaced.
    const QString existing = pagePath(output, 0, files);
    {
        QFile file(existing);
        require(file.open(QIODevice::WriteOnly) && file.write("old") == 3, "the old output is written");
    }
    FailingFileSystem fileSystem;
    if (data[2] & 4) fileSystem.failAt = 1 + data[3] % 16;
    PageWriteResult result;
    {
        const ScopedFileSystem scoped(fileSystem);
        result = writeVerticalPages(pages, output, 96);
    }
    QStringList written = QDir(folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (result.ok) {
        require(int(written.size()) == files, "every page is written, and nothing else");
        for (int page = 0; page < files; ++page) {
            const QByteArray bytes = contentOf(pagePath(output, page, files));
            require(bytes.startsWith("\x89PNG") || bytes.startsWith("%PDF") || bytes.contains("<svg"),
                    "a page file holds a picture");
        }
    } else {
        require(!result.reason.isEmpty(), "a failure says why");
        require(written == QStringList{QFileInfo(existing).fileName()} && contentOf(existing) == "old",
                "a failed export leaves the old output as it was and no new file");
    }
    return 0;
}
