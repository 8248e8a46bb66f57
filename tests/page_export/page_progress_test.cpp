#include <QDir>
#include <QFile>
#include <map>

#include "common/recording_progress.h"
#include "page_test_support.h"

namespace sarnel {

namespace {

class PageProgressTest : public PagesFixture {
protected:
    // Lays `book(lines)` out on A5 and writes it to `name` in the temporary
    // folder, telling `progress`; the pages through `pageCount`.
    PageWriteResult writeBook(int lines, const QString& name, PageProgress& progress, int* pageCount) {
        const PageFrame frame = PageFrame::onPaper(paper("A5").layout());
        MongolTextPainter painter(TextSpan(book(lines), editorTextStyle("OyunHaraTig", kFontSize, kLineHeight,
                                                                        Brightness::light)));
        painter.layout(0, frame.lineLength());
        const VerticalPages pages(painter, frame, Qt::white);
        *pageCount = pages.count();
        return writeVerticalPages(pages, m_dir.filePath(name), 48, SafeFile::OtherTargets::refuse, &progress);
    }

    // Every file of the folder and its bytes.
    std::map<QString, QByteArray> folder() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(m_dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            files[name] = file.readAll();
        }
        return files;
    }

    void put(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
};

struct Format {
    const char* output;
    // Files of an earlier export, which a cancelled one leaves as they are.
    std::vector<const char*> earlier;
};

const Format kFormats[] = {
    {"book.pdf", {"book.pdf"}},
    {"book.svg", {"book-1.svg", "book-2.svg"}},
    {"book.png", {"book-1.png", "book-3.png"}},
};

}  // namespace

TEST_F(PageProgressTest, EveryPageIsToldInTurnAndAllAreWritten) {
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.output);
        RecordingProgress progress;
        int count = 0;
        const PageWriteResult written = writeBook(40, QString::fromLatin1(format.output), progress, &count);
        ASSERT_TRUE(written.ok) << written.reason.toStdString();
        EXPECT_FALSE(written.cancelled);
        ASSERT_GE(count, 3);
        std::vector<int> expected(count);
        for (int page = 0; page < count; ++page) expected[page] = page;
        EXPECT_EQ(progress.pages, expected);
        EXPECT_EQ(progress.count, count);
        const QString output = m_dir.filePath(QString::fromLatin1(format.output));
        const bool onePdf = output.endsWith(QLatin1String(".pdf"));
        EXPECT_TRUE(QFile::exists(pagePath(output, onePdf ? 0 : count - 1, onePdf ? 1 : count)));
    }
}

// Stopped at the first page, in the middle or before the last one, the
// writing leaves the folder as it was: no new file, no temporary one, the
// earlier export's files unchanged.
TEST_F(PageProgressTest, AStoppedWritingLeavesTheFolderAsItWas) {
    for (const Format& format : kFormats) {
        int count = 0;
        // The last page is known once the first writing has laid the pages out.
        for (const int stop : {0, 1, -1}) {
            const int before = stop < 0 ? count - 1 : stop;
            SCOPED_TRACE(std::string(format.output) + " stopped before page " + std::to_string(before));
            for (const char* name : format.earlier) put(QString::fromLatin1(name), QByteArray("earlier ") + name);
            const std::map<QString, QByteArray> files = folder();
            RecordingProgress progress(before);
            const PageWriteResult written = writeBook(40, QString::fromLatin1(format.output), progress, &count);
            ASSERT_GT(count, 3);
            EXPECT_FALSE(written.ok);
            EXPECT_TRUE(written.cancelled);
            EXPECT_TRUE(written.reason.isEmpty()) << written.reason.toStdString();
            EXPECT_EQ(int(progress.pages.size()), before);
            EXPECT_EQ(folder(), files);
        }
    }
}

}  // namespace sarnel
