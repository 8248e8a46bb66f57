/*
 * Runs sarnel-render as a child process and checks its exit code, its messages and the files or
 * JSON it leaves behind. A test writes its input into the fixture's temporary folder, runs the
 * tool on it, then reads the results back from that folder. Exit code 0 stands for success, 2 for
 * arguments that are refused and 1 for reading or writing that fails. Some tests put limits on the
 * child before the program starts, to reach failures that are hard to bring about otherwise.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/page_checks.h"
#include "tool_runner.h"

namespace sarnel {

namespace {

// Run in the child: the most bytes a file it writes may hold.
void limitFileSize(rlim_t bytes) {
    // The soft and the hard limit are set alike. Resource limits outlive exec, so what is set in
    // the forked child holds for the program it becomes, while the test process keeps its own.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Run in the child: the most files it may have open at once.
void limitOpenFiles(rlim_t files) {
    const rlimit limit{files, files};
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A program that does not start or that crashes gives exit code -1, so it can't be mistaken for
// one of the codes 0, 1 and 2 expected here.
ToolRunResult runRender(const QStringList& arguments) { return runTool(QStringLiteral("sarnel-render"), arguments); }

// GoogleTest makes a new fixture object for each test, so each has an empty folder of its own and
// names such as in.txt can be used again. The folder goes with the fixture.
class RenderToolTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QString& text) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes may stay in QFile's buffer until the file is closed, which its destructor does
        // on return. The path is therefore handed out only for a file that is complete.
        file.write(text.toUtf8());
        return path;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// "mongol bichig" twice, a line feed, Chinese and digits.
const QString kText = QString::fromUtf16(
    u"\u182E\u1823\u1829\u182D\u1823\u1837 \u182A\u1822\u1834\u1822\u182D\n\u4E2D\u6587 2024");

}  // namespace

TEST_F(RenderToolTest, DumpsTheLayoutAsJson) {
    const QString input = write("in.txt", kText + "\n");
    const ToolRunResult run = runRender({input, "--dump-layout", "--font-size", "20", "--line-height", "1.5"});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.standardOutput).object();
    const QJsonArray lines = root["lines"].toArray();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toObject()["start"].toInt(), 0);
    // Offsets count UTF-16 units and a line's end takes in its line feed: 6 letters, a space, 5
    // letters and the line feed make 13. The second line adds 2 + 1 + 4 units and the line feed
    // added above, which makes 21.
    EXPECT_EQ(lines[0].toObject()["end"].toInt(), 13);
    EXPECT_EQ(lines[1].toObject()["start"].toInt(), 13);
    EXPECT_EQ(lines[1].toObject()["end"].toInt(), 21);
    // The empty line after the last line feed holds no text, so it has -1 for both offsets, yet it
    // counts as a line.
    EXPECT_EQ(lines[2].toObject()["start"].toInt(), -1);
    EXPECT_EQ(lines[2].toObject()["end"].toInt(), -1);
    // Font size 20 times line height 1.5 is 30.
    for (const auto& line : lines) EXPECT_DOUBLE_EQ(line.toObject()["thickness"].toDouble(), 30);
    // Lines stand side by side, so their thicknesses add up along the width: 3 lines of 30 are 90,
    // with no margin counted.
    EXPECT_DOUBLE_EQ(root["width"].toDouble(), 90);
    EXPECT_GT(root["height"].toDouble(), 0);
}

// The input is read as the editor reads files: a GB 18030 file lays out as
// its text.
TEST_F(RenderToolTest, ReadsFilesAsTheEditorDoes) {
    QStringEncoder gb18030("GB18030");
    QFile file(path("gb18030.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gb18030.encode(kText));
    // Closed by hand, because the object lives on while the tool reads the file and buffered bytes
    // would be missing from it.
    file.close();
    const ToolRunResult fromGb = runRender({path("gb18030.txt"), "--dump-layout"});
    const ToolRunResult fromUtf8 = runRender({write("utf8.txt", kText), "--dump-layout"});
    // Without this check two failed runs with empty output would compare as equal below.
    ASSERT_EQ(fromGb.exitCode, 0);
    EXPECT_EQ(fromGb.standardOutput, fromUtf8.standardOutput);
}

TEST_F(RenderToolTest, WritesPngPdfAndSvgPagesOfA4ByDefault) {
    const QString input = write("in.txt", kText);
    for (const char* name : {"out.png", "out.pdf", "out.svg"}) {
        ASSERT_EQ(runRender({input, "-o", path(name)}).exitCode, 0) << name;
        EXPECT_GT(QFileInfo(path(name)).size(), 0) << name;
    }
    const QImage image(path("out.png"));
    // A4 is 210 by 297 mm, so the default must be 300 dpi: 210 / 25.4 * 300 is 2480 and 297 / 25.4
    // * 300 is 3508, rounded.
    EXPECT_EQ(image.size(), QSize(2480, 3508));
    const std::vector<QSizeF> pages = page_checks::pdfPageSizes(path("out.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width(), 595.3, 1);
    EXPECT_NEAR(pages[0].height(), 841.9, 1);
    // The closing quote is left out so that a unit may follow the number.
    EXPECT_TRUE(readWholeFile(path("out.svg")).contains("width=\"210"));
}

// Drawn at 72 dpi, a pixel of a page is a point.
TEST_F(RenderToolTest, PaperMarginAndResolutionAreChosenOnTheCommandLine) {
    const QString input = write("in.txt", kText);
    ASSERT_EQ(runRender({input, "-o", path("letter.pdf"), "--paper", "letter", "--margin", "30"}).exitCode, 0);
    const std::vector<QSizeF> pages = page_checks::pdfPageSizes(path("letter.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], QSizeF(612, 792));
    const QRect ink = page_checks::inkBox(page_checks::pdfPageImage(path("letter.pdf"), 1, 72));
    const double margin = 30 * page_checks::kPointsPerMillimetre;
    // 30 mm are about 85 points, so the ink must begin between 84 and 115: not inside the margin,
    // yet close to it, since the first line stands at the left.
    EXPECT_GE(ink.left(), margin - 1);
    EXPECT_LE(ink.left(), margin + 30);
    EXPECT_GE(ink.top(), margin - 1);

    ASSERT_EQ(runRender({input, "-o", path("a5.png"), "--paper", "A5", "--dpi", "150"}).exitCode, 0);
    // A5 is 148 by 210 mm: 148 / 25.4 * 150 is 874 and 210 / 25.4 * 150 is 1240, rounded.
    EXPECT_EQ(QImage(path("a5.png")).size(), QSize(874, 1240));
    // At 254 dpi a millimetre is exactly 10 pixels, so a card of 90 by 55 mm has 900 by 550.
    ASSERT_EQ(runRender({input, "-o", path("card.png"), "--paper", "90x55", "--margin", "5", "--dpi", "254"}).exitCode, 0);
    EXPECT_EQ(QImage(path("card.png")).size(), QSize(900, 550));
}

TEST_F(RenderToolTest, WideTextContinuesInNumberedFiles) {
    QString text;
    for (int i = 0; i < 40; ++i) text += kText + "\n";
    const QString input = write("in.txt", text);
    ASSERT_EQ(runRender({input, "-o", path("book.png"), "--height", "200"}).exitCode, 0);
    // With more than one page each file gets a number and the plain name is not used. A PDF holds
    // its pages itself and stays one file, as below.
    EXPECT_FALSE(QFileInfo::exists(path("book.png")));
    EXPECT_TRUE(QFileInfo::exists(path("book-1.png")));
    EXPECT_TRUE(QFileInfo::exists(path("book-2.png")));

    // On A5 paper, twelve lines of 33 pixels fill the 408 pixels between the
    // margins: the eighty lines and the empty last one take seven pages.
    ASSERT_EQ(runRender({input, "-o", path("book.pdf"), "--paper", "A5"}).exitCode, 0);
    EXPECT_EQ(page_checks::pdfPageSizes(path("book.pdf")).size(), 7u);
}

TEST_F(RenderToolTest, ReportsWrongArgumentsAndFailuresWithoutOutput) {
    const QString input = write("in.txt", kText);
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Some cases are wrong only in combination. A margin of 70 mm on both sides leaves 8 of A5's
    // 148 mm, and 90x55 is refused here with the default margin though it is accepted elsewhere
    // with --margin 5. A3 at 2400 dpi would take about 28063 by 39685 pixels, over a thousand
    // million. The last two have sound arguments and fail on the files, hence 1.
    const std::vector<Case> cases = {
        {{}, 2},
        {{input}, 2},
        {{input, "-o", path("out.bmp")}, 2},
        {{input, "-o", path("out.png"), "--height", "tall"}, 2},
        {{input, "-o", path("out.png"), "--font", "No Such Family 123"}, 2},
        {{input, "-o", path("out.png"), "--frobnicate"}, 2},
        {{input, "-o", path("out.png"), "-o", path("other.png")}, 2},
        {{input, "-o", path("out.png"), "--width", "0"}, 2},
        {{input, "-o", path("out.png"), "--paper", "A9"}, 2},
        {{input, "-o", path("out.png"), "--paper", "5x5"}, 2},
        {{input, "-o", path("out.png"), "--paper"}, 2},
        {{input, "-o", path("out.png"), "--paper", "A5", "--margin", "70"}, 2},
        {{input, "-o", path("out.png"), "--paper", "90x55"}, 2},
        {{input, "-o", path("out.png"), "--margin", "-1"}, 2},
        {{input, "-o", path("out.png"), "--dpi", "10"}, 2},
        {{input, "-o", path("out.png"), "--height", "300", "--paper", "A4"}, 2},
        {{input, "-o", path("out.png"), "--paper", "A3", "--dpi", "2400"}, 2},
        {{path("missing.txt"), "-o", path("out.png")}, 1},
        {{input, "-o", path("no/such/dir/out.png")}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runRender(c.arguments).exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    }
    // Checked once after all the cases, since none of them may leave this file behind.
    EXPECT_FALSE(QFileInfo::exists(path("out.png")));
    EXPECT_TRUE(runRender({input, "-o", path("a.png"), "-o", path("b.png")})
                    .standardError.contains("sarnel-render: more than one output file\n"));
    const ToolRunResult version = runRender({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.standardOutput.startsWith("sarnel-render ")) << version.standardOutput.toStdString();
}

// A full disk or a file-size limit reached while writing any of the formats
// fails with a non-zero exit and leaves an existing output as it was.
TEST_F(RenderToolTest, AnOutputCutShortReplacesNothing) {
    const QString input = write("in.txt", kText.repeated(20));
    for (const char* name : {"old.svg", "old.png", "old.pdf"}) {
        const QByteArray old = "the old drawing";
        ASSERT_TRUE(writeWholeFile(path(name), old));
        const ToolRunResult result = runTool(QStringLiteral("sarnel-render"), {input, "-o", path(name)},
                                             {{}, [] { limitFileSize(600); }, {}, {}});
        // Passing the limit raises SIGXFSZ, which by default ends the process and would read as -1
        // here. Exit code 1 shows that the program saw the write fail and reported it.
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_TRUE(result.standardError.contains("File too large")) << result.standardError.toStdString();
        EXPECT_EQ(readWholeFile(path(name)), old) << name;
        // The filter matches any name that contains the output's, hidden ones included, so a
        // partial file left under a longer name would make the count 2.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1) << name;
    }
}

// Each page is written and closed before the next, so a text of more pages
// than the program may open files is written whole.
TEST_F(RenderToolTest, WritesMorePagesThanItMayOpenFiles) {
    QString text;
    for (int i = 0; i < 120; ++i) text += QStringLiteral("line\n");
    const QString input = write("in.txt", text);
    const ToolRunResult result =
        runTool(QStringLiteral("sarnel-render"), {input, "-o", path("page.svg"), "--width", "1"},
                {{}, [] { limitOpenFiles(64); }, {}, {}});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("page-1.svg")));
    EXPECT_TRUE(QFileInfo::exists(path("page-121.svg")));
    EXPECT_FALSE(QFileInfo::exists(path("page-122.svg")));
}

// A word longer than the line, or a font thicker than the page is wide, makes
// the page large enough to show it whole, and says so.
TEST_F(RenderToolTest, WhatDoesNotFitMakesThePageLarger) {
    const QString input = write("in.txt", kText);
    const QJsonObject layout =
        QJsonDocument::fromJson(runRender({input, "--dump-layout", "--height", "30"}).standardOutput).object();
    double longest = 0;
    for (const auto& line : layout["lines"].toArray()) longest = std::max(longest, line.toObject()["length"].toDouble());
    // Makes sure that the text really has a line longer than the 30 pixels allowed; otherwise the
    // run below would prove nothing.
    ASSERT_GT(longest, 30);

    const ToolRunResult result = runRender({input, "-o", path("tall.png"), "--height", "30"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardError.contains("note: a word longer than a line")) << result.standardError.toStdString();
    // The page needs the longest line and a margin of 16 pixels at both ends.
    EXPECT_GE(QImage(path("tall.png")).height(), longest + 2 * 16);

    const ToolRunResult thick = runRender({input, "-o", path("thick.png"), "--font-size", "200", "--width", "50"});
    EXPECT_EQ(thick.exitCode, 0);
    EXPECT_TRUE(thick.standardError.contains("note:"));
    // The two lines of the text no longer fit side by side, so the pages are numbered. 300 is the
    // font size 200 times 1.5.
    EXPECT_GE(QImage(path("thick-1.png")).width(), 300 + 2 * 16);
}

// A page is as wide as its lines need, and a page that could not be allocated
// is refused before any work.
TEST_F(RenderToolTest, PagesAreAsWideAsTheirLinesAndNeverTooLarge) {
    const QString input = write("in.txt", QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u1837 abc"));
    ASSERT_EQ(runRender({input, "-o", path("two.png"), "--height", "20000"}).exitCode, 0);
    const QImage image(path("two.png"));
    // --height is the room for the text; the two margins of 16 pixels come on top.
    EXPECT_EQ(image.height(), 20000 + 32);
    EXPECT_LT(image.width(), 100);

    // The input does not exist on purpose: had the tool tried to read it first, the exit code
    // would be 1, not 2.
    const ToolRunResult huge = runRender({path("missing.txt"), "-o", path("huge.png"), "--height", "100000"});
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_TRUE(huge.standardError.contains("too large")) << huge.standardError.toStdString();
    // The same height is accepted for SVG, which needs no image of pixels.
    EXPECT_EQ(runRender({input, "-o", path("huge.svg"), "--height", "100000"}).exitCode, 0);
}

TEST_F(RenderToolTest, WritesThroughAFifoAndKeepsNamesThatAreNotUtf8) {
    const QString input = write("in.txt", kText);
    const QString fifo = path("fifo.svg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO waits for the other end, so the reader needs its own thread, started before
    // the tool runs. It reads until the writer closes, and received may be looked at only after
    // join.
    std::thread reader([&] { received = readWholeFile(fifo); });
    EXPECT_EQ(runRender({input, "-o", fifo}).exitCode, 0);
    reader.join();
    EXPECT_TRUE(received.contains("<svg"));
    // The FIFO must still be there: moving a finished file over it would leave a regular file
    // under the name.
    EXPECT_FALSE(QFileInfo(fifo).isFile());

    // Octal 351 is the byte E9, which is not valid UTF-8 by itself, so the shell makes the name
    // instead of a QString. The input is named relative to the working folder given last.
    const ToolRunResult named = runToolInShell(QStringLiteral("sarnel-render"),
        QStringLiteral("exec \"$TOOL\" in.txt -o \"$(printf 'caf\\351.svg')\""), m_dir.path());
    EXPECT_EQ(named.exitCode, 0) << named.standardError.toStdString();
    const QByteArray written = QFile::encodeName(m_dir.path()) + "/caf\xE9.svg";
    struct stat info {};
    // Asked of the system with the raw bytes, so that no conversion through QString can change the
    // name.
    EXPECT_EQ(::stat(written.constData(), &info), 0);
    ::unlink(written.constData());
}

}  // namespace sarnel
