#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tool_runner.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeWholeFile(path, bytes)); }

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

// NA A, a space, a fullwidth parenthesis and a middle dot: Mongolian letters,
// punctuation and text that stays as it is.
const QString kUnicodeText = QString::fromUtf16(u"\u1828\u1820 (\uFF08\u00B7)");
const QString kMenksoftText = QString::fromUtf16(u"\uE2B3\uE268 (\uE253\uE243)");

TEST_F(ConvertToolTest, DecodesEachEncodingAndWritesUtf8WithoutByteOrderMark) {
    struct Case {
        const char* encoding;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kUnicodeText.toUtf8()},
        {"UTF-16 LE", "\xFF\xFE" + utf16(kUnicodeText, true)},
        {"UTF-16 BE", "\xFE\xFF" + utf16(kUnicodeText, false)},
        {"UTF-8", kUnicodeText.toUtf8()},
    };
    for (const Case& c : cases) {
        writeFile(path("in.txt"), c.bytes);
        const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt"), "-o", path("out.txt")});
        EXPECT_EQ(result.exitCode, 0) << c.encoding << result.standardError.toStdString();
        EXPECT_EQ(readWholeFile(path("out.txt")), kMenksoftText.toUtf8()) << c.encoding;
        EXPECT_TRUE(result.standardOutput.isEmpty()) << c.encoding;
    }
}

TEST_F(ConvertToolTest, FallsBackToLatin1) {
    writeFile(path("in.txt"), "caf\xE9 \xB7");
    const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, QString::fromUtf16(u"caf\u00E9 \uE243").toUtf8());
}

TEST_F(ConvertToolTest, ReadsStandardInputAndWritesStandardOutput) {
    const ToolRunResult result = runConvertProgram({"--to-menksoft"}, kUnicodeText.toUtf8());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, kMenksoftText.toUtf8());
    EXPECT_TRUE(result.standardError.isEmpty());
}

TEST_F(ConvertToolTest, ReplacesAnExistingOutput) {
    writeFile(path("in.txt"), kUnicodeText.toUtf8());
    writeFile(path("out.txt"), QByteArray(10000, 'x'));
    EXPECT_EQ(runConvertProgram({"-o", path("out.txt"), "--to-menksoft", path("in.txt")}).exitCode, 0);
    EXPECT_EQ(readWholeFile(path("out.txt")), kMenksoftText.toUtf8());
}

TEST_F(ConvertToolTest, WrongArgumentsPrintUsageAndExitWithTwo) {
    const QStringList wrong[] = {
        {},
        {"in.txt"},
        {"--to-menksoft", "a.txt", "b.txt"},
        {"--to-menksoft", "--to-menksoft"},
        {"--to-menksoft", "-o"},
        {"--to-menksoft", "-o", "a.txt", "-o", "b.txt"},
        {"--to-latin"},
        {"--to-menksoft", "-x"},
    };
    for (const QStringList& arguments : wrong) {
        const ToolRunResult result = runConvertProgram(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.standardError.contains("usage: sarnel-convert --to-menksoft"))
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }
}

TEST_F(ConvertToolTest, HelpExplainsTheCommand) {
    const ToolRunResult result = runConvertProgram({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardOutput.contains("--to-menksoft"));
    EXPECT_TRUE(result.standardOutput.contains("-o OUTPUT"));
    EXPECT_TRUE(result.standardError.isEmpty());
}

TEST_F(ConvertToolTest, UnreadableInputNamesTheFileAndWritesNothing) {
    writeFile(path("bad-bom.txt"), "\xEF\xBB\xBF\xFF\xFE\xFD");
    for (const QString& input : {path("missing.txt"), path("bad-bom.txt"), m_dir.path()}) {
        const ToolRunResult result = runConvertProgram({"--to-menksoft", input, "-o", path("out.txt")});
        EXPECT_EQ(result.exitCode, 1) << input.toStdString();
        EXPECT_TRUE(result.standardError.contains(input.toLocal8Bit())) << input.toStdString();
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.txt")));
    }
}

TEST_F(ConvertToolTest, UnwritableOutputNamesTheFileAndLeavesNoFile) {
    writeFile(path("in.txt"), kUnicodeText.toUtf8());
    const QString output = path("missing-folder/out.txt");
    const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt"), "-o", output});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.standardError.contains(output.toLocal8Bit()));
    EXPECT_EQ(result.standardError.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(result.standardOutput.isEmpty());
}

}  // namespace
