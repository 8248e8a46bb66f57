/*
 * Runs the converter with --to-unicode and compares its exit code, standard streams and output
 * file with expected bytes. The sample texts at the top are shared by the conversion tests, which
 * feed the same Menksoft text in several encodings and expect one UTF-8 result. The remaining
 * tests cover wrong arguments, help and an unreadable input.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tool_runner.h"

namespace sarnel {

namespace {

// NA A, a space, the Menksoft full stop and a Latin letter.
const QString kMenksoftText = QString::fromUtf16(u"\uE2B3\uE268 \uE237x");
// Matches the Menksoft sample unit for unit: U+E2B3 U+E268 becomes U+1828 U+1820 and U+E237
// becomes U+1803, while the space and the x stay.
const QString kUnicodeText = QString::fromUtf16(u"\u1828\u1820 \u1803x");

// The low byte goes first, so U+E2B3 is stored as B3 E2 after the mark.
QByteArray utf16LittleEndianWithMark(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

using ConvertToUnicodeToolTest = ConvertToolTest;

TEST_F(ConvertToUnicodeToolTest, ConvertsStandardInputToStandardOutput) {
    const ToolRunResult result = runConvertProgram({"--to-unicode"}, kMenksoftText.toUtf8());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, kUnicodeText.toUtf8());
    EXPECT_TRUE(result.standardError.isEmpty());
}

// A Menksoft archive written on a Chinese system is GB 18030, with the
// Menksoft code points in its user-defined area.
const QByteArray kMenksoftInGb18030 = "\xF9\xC2\xF8\xD5 \xF8\xA4x";

TEST_F(ConvertToUnicodeToolTest, ConvertsAFileInAnyEncodingToUtf8) {
    // In the GB 18030 sample, F9 C2 lies 94 + 33 = 127 places after F8 A1, which is U+E234, and so
    // means U+E2B3.
    for (const QByteArray& bytes : {kMenksoftText.toUtf8(), utf16LittleEndianWithMark(kMenksoftText), kMenksoftInGb18030}) {
        ASSERT_TRUE(writeWholeFile(path("in.txt"), bytes));
        const ToolRunResult result = runConvertProgram({"--to-unicode", path("in.txt"), "-o", path("out.txt")});
        EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
        EXPECT_EQ(readWholeFile(path("out.txt")), kUnicodeText.toUtf8());
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }
}

TEST_F(ConvertToUnicodeToolTest, TakesExactlyOneDirection) {
    const ToolRunResult result = runConvertProgram({"--to-unicode", "--to-menksoft"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.standardError.contains("usage: sarnel-convert --to-unicode"));
    EXPECT_TRUE(result.standardOutput.isEmpty());
}

TEST_F(ConvertToUnicodeToolTest, HelpNamesTheDirection) {
    const ToolRunResult result = runConvertProgram({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.standardOutput.contains("--to-unicode"));
}

TEST_F(ConvertToUnicodeToolTest, UnreadableInputWritesNothing) {
    const ToolRunResult result =
        runConvertProgram({"--to-unicode", path("missing.txt"), "-o", path("out.txt")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.standardError.contains(path("missing.txt").toLocal8Bit()));
    EXPECT_FALSE(QFile::exists(path("out.txt")));
}

}  // namespace

}  // namespace sarnel
