/*
 * Runs the converter on files, pipes and devices and checks its exit code, standard streams and
 * output file. Tests put their input in the fixture's folder or pass it as standard input, start
 * the converter through runConvertProgram and compare the bytes that come back. Where raw argument
 * bytes, shell redirection or a bare environment matter, they go through runToolInShell or runTool
 * instead. The exit codes form one contract: 0 for success, even when characters were replaced, 1
 * when a file or stream cannot be read or written, and 2 for wrong arguments.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tool_runner.h"

namespace sarnel {

namespace {

// ASSERT_TRUE returns from the function it stands in, so this helper must return void; a failed
// write marks the test as failed but does not end the calling test.
void writeFile(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeWholeFile(path, bytes)); }

// Adds no byte-order mark, which is left to the caller. U+1828 gives 28 18 in little-endian order
// and 18 28 in big-endian order; a surrogate pair is written as its two units in turn.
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
// The fullwidth parenthesis U+FF08 becomes U+E253 and the middle dot U+00B7 becomes U+E243, while
// the ASCII space and parentheses are unchanged.
const QString kMenksoftText = QString::fromUtf16(u"\uE2B3\uE268 (\uE253\uE243)");

TEST_F(ConvertToolTest, DecodesEachEncodingAndWritesUtf8WithoutByteOrderMark) {
    struct Case {
        const char* encoding;
        QByteArray bytes;
    };
    // The marks contain no zero byte, so they can be plain literals. The zero bytes that UTF-16
    // gives ASCII characters, such as 20 00 for the space, sit inside the QByteArray, which keeps
    // its own length.
    const Case cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kUnicodeText.toUtf8()},
        {"UTF-16 LE", "\xFF\xFE" + utf16(kUnicodeText, true)},
        {"UTF-16 BE", "\xFE\xFF" + utf16(kUnicodeText, false)},
        {"UTF-8", kUnicodeText.toUtf8()},
    };
    for (const Case& c : cases) {
        // Every pass reuses the same two names, so from the second pass on the converter also has
        // to replace its earlier output.
        writeFile(path("in.txt"), c.bytes);
        const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt"), "-o", path("out.txt")});
        EXPECT_EQ(result.exitCode, 0) << c.encoding << result.standardError.toStdString();
        EXPECT_EQ(readWholeFile(path("out.txt")), kMenksoftText.toUtf8()) << c.encoding;
        EXPECT_TRUE(result.standardOutput.isEmpty()) << c.encoding;
    }
}

TEST_F(ConvertToolTest, FallsBackToLatin1) {
    // E9 followed by a space is not valid UTF-8, so the bytes are read as Latin-1. B7 then becomes
    // the middle dot, which is converted to U+E243, and E9 becomes U+00E9, which stays and is
    // written as two UTF-8 bytes.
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
    // The old content is far longer than the new, so bytes left over from it would show in the
    // comparison.
    writeFile(path("out.txt"), QByteArray(10000, 'x'));
    // The options stand in another order here: -o may come before the direction.
    EXPECT_EQ(runConvertProgram({"-o", path("out.txt"), "--to-menksoft", path("in.txt")}).exitCode, 0);
    EXPECT_EQ(readWholeFile(path("out.txt")), kMenksoftText.toUtf8());
}

TEST_F(ConvertToolTest, WrongArgumentsPrintUsageAndExitWithTwo) {
    // An empty command line is wrong too, and so is the same direction given twice.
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
        // The usage text goes to standard error, because standard output is where converted text
        // goes and a pipe reading it must not receive a message.
        EXPECT_TRUE(result.standardError.contains("usage: sarnel-convert --to-menksoft"))
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.standardOutput.isEmpty());
    }
}

TEST_F(ConvertToolTest, HelpExplainsTheCommand) {
    const ToolRunResult result = runConvertProgram({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    // Help that was asked for is a success, so unlike the usage text after an error it goes to
    // standard output.
    EXPECT_TRUE(result.standardOutput.contains("--to-menksoft"));
    EXPECT_TRUE(result.standardOutput.contains("-o OUTPUT"));
    EXPECT_TRUE(result.standardError.isEmpty());
}

TEST_F(ConvertToolTest, UnreadableInputNamesTheFileAndWritesNothing) {
    // The second input is the folder itself: it exists but cannot be read as a file.
    for (const QString& input : {path("missing.txt"), m_dir.path()}) {
        const ToolRunResult result = runConvertProgram({"--to-menksoft", input, "-o", path("out.txt")});
        EXPECT_EQ(result.exitCode, 1) << input.toStdString();
        EXPECT_TRUE(result.standardError.contains(input.toLocal8Bit())) << input.toStdString();
        // One newline means a single-line message, without the usage text that wrong arguments
        // bring.
        EXPECT_EQ(result.standardError.count('\n'), 1) << result.standardError.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.txt")));
    }
}

// Only the file decoding reads a byte-order mark: a U+FEFF after it, or a
// U+FFFE at the start of the text, comes through as text, in both directions.
TEST_F(ConvertToolTest, MarksAtTheStartOfTheTextStayText) {
    const QByteArray na = QString::fromUtf16(u"\u1828\u1820").toUtf8();
    const QByteArray naMenksoft = QString::fromUtf16(u"\uE2B3\uE268").toUtf8();
    // These are U+FEFF and U+FFFE in UTF-8. When the input starts with U+FEFF twice, the first is
    // taken as the mark and the second comes out again; U+FFFE is no mark, so one at the start is
    // kept.
    const QByteArray feff = "\xEF\xBB\xBF";
    const QByteArray fffe = "\xEF\xBF\xBE";
    const struct {
        const char* direction;
        QByteArray input;
        QByteArray output;
    } cases[] = {
        {"--to-menksoft", feff + feff + na, feff + naMenksoft},
        {"--to-menksoft", fffe + na, fffe + naMenksoft},
        {"--to-unicode", feff + feff + naMenksoft, feff + na},
        {"--to-unicode", fffe + naMenksoft, fffe + na},
    };
    for (const auto& c : cases) {
        const ToolRunResult result = runConvertProgram({c.direction}, c.input);
        EXPECT_EQ(result.exitCode, 0) << c.input.toHex(' ').constData();
        EXPECT_EQ(result.standardOutput, c.output) << c.input.toHex(' ').constData();
    }
}

TEST_F(ConvertToolTest, UndecodableBytesBecomeReplacementCharactersWithAWarning) {
    // Inputs with zero bytes need an explicit size, or QByteArray would stop at the first zero and
    // keep just the mark of FF FE 00 D8. The expected "A" is a separate literal because \xBD
    // directly followed by A would be read as one longer hex escape.
    const struct {
        QByteArray input;
        QByteArray output;
    } cases[] = {
        {QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6), "\xEF\xBF\xBD" "A"},  // a lone surrogate
        {QByteArray("\xFE\xFF\x00\x41\x00", 5), "A\xEF\xBF\xBD"},          // an odd last byte
        {QByteArray("\xEF\xBB\xBF\x41\xFF"), "A\xEF\xBF\xBD"},             // malformed UTF-8 after the mark
    };
    for (const auto& c : cases) {
        writeFile(path("in.txt"), c.input);
        const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt")});
        // Replaced characters are a warning, not a failure: the text is still written and the exit
        // code stays 0.
        EXPECT_EQ(result.exitCode, 0) << c.input.toHex(' ').constData();
        EXPECT_EQ(result.standardOutput, c.output) << c.input.toHex(' ').constData();
        EXPECT_TRUE(result.standardError.startsWith("sarnel-convert: warning: " + path("in.txt").toUtf8()))
            << result.standardError.toStdString();
        EXPECT_TRUE(result.standardError.contains("replaced by U+FFFD"));
    }
}

// An output that is a FIFO or a device is written to, never replaced by a
// regular file; a full device is reported by its name.
TEST_F(ConvertToolTest, WritesThroughAFifoOrADevice) {
    const QString fifo = path("fifo");
    // An ASSERT is fine before the thread starts. After that, checks must be EXPECT until join,
    // because leaving the test with a joinable std::thread would terminate the whole program.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO for reading normally waits for a writer, so the reader needs its own thread
    // while the converter runs.
    std::thread reader([&] { received = readWholeFile(fifo); });
    EXPECT_EQ(runConvertProgram({"--to-menksoft", "-o", fifo}, kUnicodeText.toUtf8()).exitCode, 0);
    // Received is written by the other thread and may be read only after the join.
    reader.join();
    EXPECT_EQ(received, kMenksoftText.toUtf8());
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

    EXPECT_EQ(runConvertProgram({"--to-menksoft", "-o", "/dev/null"}, kUnicodeText.toUtf8()).exitCode, 0);
    EXPECT_FALSE(QFileInfo("/dev/null").isFile());
    // On Linux /dev/full can be opened, but writes to it fail with "No space left on device", so
    // this reaches the write error and not the open error.
    const ToolRunResult full = runConvertProgram({"--to-menksoft", "-o", "/dev/full"}, kUnicodeText.toUtf8());
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.standardError, "sarnel-convert: cannot write /dev/full: No space left on device\n");
    // Here the shell opens the device, so the converter knows no path for it and names standard
    // output in its message.
    const ToolRunResult fullOutput = runToolInShell(QStringLiteral("sarnel-convert"),
        QStringLiteral("echo text | \"$TOOL\" --to-menksoft > /dev/full"), m_dir.path());
    EXPECT_EQ(fullOutput.exitCode, 1);
    EXPECT_EQ(fullOutput.standardError, "sarnel-convert: cannot write standard output: No space left on device\n");
}

// Names that are not UTF-8 reach the file calls as the bytes given.
TEST_F(ConvertToolTest, NamesThatAreNotUtf8AreKeptAsBytes) {
    // Neither E9 nor FF is valid UTF-8 in these names, so they are built as bytes and opened with
    // fopen instead of passing through QString.
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const QByteArray input = folder + "/in-\xE9.txt";
    const QByteArray output = folder + "/out-\xFF.txt";
    FILE* file = std::fopen(input.constData(), "wb");
    ASSERT_TRUE(file);
    std::fputs(kUnicodeText.toUtf8().constData(), file);
    std::fclose(file);
    // The shell's printf makes the bytes from octal escapes: \351 is E9 and \377 is FF. The names
    // are relative, so they depend on the shell running in the fixture's folder.
    const ToolRunResult result = runToolInShell(QStringLiteral("sarnel-convert"),
        QStringLiteral("exec \"$TOOL\" --to-menksoft \"$(printf 'in-\\351.txt')\" -o \"$(printf 'out-\\377.txt')\""),
        m_dir.path());
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    FILE* written = std::fopen(output.constData(), "rb");
    ASSERT_TRUE(written);
    char buffer[256] = {};
    // The expected text takes 15 bytes, four characters of three bytes and three of one, so the
    // buffer is ample; a sample above 256 bytes would be cut off.
    const std::size_t size = std::fread(buffer, 1, sizeof buffer, written);
    std::fclose(written);
    EXPECT_EQ(QByteArray(buffer, qsizetype(size)), kMenksoftText.toUtf8());

    const ToolRunResult missing = runToolInShell(QStringLiteral("sarnel-convert"),
        QStringLiteral("exec \"$TOOL\" --to-menksoft \"$(printf 'no-\\351.txt')\""), m_dir.path());
    EXPECT_EQ(missing.exitCode, 1);
    // The message must repeat the name byte for byte as it was given, with the single E9.
    EXPECT_EQ(missing.standardError, "sarnel-convert: cannot read no-\xE9.txt: No such file or directory\n");
    ::unlink(input.constData());
    ::unlink(output.constData());
}

// The converter needs only Qt Core: it starts without a display and never loads Qt Gui.
TEST_F(ConvertToolTest, RunsWithoutADisplayOrQtGui) {
    // This environment starts empty and gets two variables, so DISPLAY and the Qt platform
    // settings of the calling session do not reach the converter.
    QProcessEnvironment bare;
    bare.insert("PATH", qEnvironmentVariable("PATH"));
    bare.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS"));
    const ToolRunResult result =
        runTool(QStringLiteral("sarnel-convert"), {"--to-menksoft"}, {kUnicodeText.toUtf8(), {}, bare, {}});
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    EXPECT_EQ(result.standardOutput, kMenksoftText.toUtf8());

    QProcessEnvironment trace = bare;
    // With this variable set, the glibc loader lists the shared libraries a program is linked to
    // and exits without running it, as ldd does. Hence no arguments or input are needed.
    trace.insert("LD_TRACE_LOADED_OBJECTS", "1");
    const ToolRunResult loaded = runTool(QStringLiteral("sarnel-convert"), {}, {{}, {}, trace, {}});
    // Finding Qt Core proves that the listing was produced; without this check an empty output
    // would pass the Qt Gui check below.
    EXPECT_TRUE(loaded.standardOutput.contains("libQt6Core")) << loaded.standardOutput.toStdString();
    EXPECT_FALSE(loaded.standardOutput.contains("libQt6Gui")) << loaded.standardOutput.toStdString();
}

TEST_F(ConvertToolTest, ArgumentMessagesAndVersion) {
    // An empty name after -o is treated like a missing one, and an unknown option is reported
    // before the lack of a direction.
    const struct {
        QStringList arguments;
        QByteArray message;
    } cases[] = {
        {{"--to-menksoft", "-x"}, "sarnel-convert: unknown option -x\n"},
        {{"--to-latin"}, "sarnel-convert: unknown option --to-latin\n"},
        {{"--to-menksoft", "a.txt", "b.txt"}, "sarnel-convert: more than one input file\n"},
        {{"--to-menksoft", "-o", "a", "-o", "b"}, "sarnel-convert: more than one output file\n"},
        {{"--to-menksoft", "-o"}, "sarnel-convert: -o needs a file name\n"},
        {{"--to-menksoft", "-o", ""}, "sarnel-convert: -o needs a file name\n"},
        {{"--to-menksoft", "--to-unicode"}, "sarnel-convert: more than one direction\n"},
        {{"a.txt"}, "sarnel-convert: no direction given\n"},
        {{"--to-menksoft", ""}, "sarnel-convert: empty input file name\n"},
    };
    for (const auto& c : cases) {
        const ToolRunResult result = runConvertProgram(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        // Compares the start only, since the usage text may follow the message.
        EXPECT_TRUE(result.standardError.startsWith(c.message)) << result.standardError.toStdString();
    }
    const ToolRunResult version = runConvertProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The number after the name is left open, so a new version does not break the test.
    EXPECT_TRUE(version.standardOutput.startsWith("sarnel-convert ")) << version.standardOutput.toStdString();
}

TEST_F(ConvertToolTest, UnwritableOutputNamesTheFileAndLeavesNoFile) {
    writeFile(path("in.txt"), kUnicodeText.toUtf8());
    // The parent folder does not exist and the input is readable, so the failure comes from the
    // output side; the converter must not create the folder.
    const QString output = path("missing-folder/out.txt");
    const ToolRunResult result = runConvertProgram({"--to-menksoft", path("in.txt"), "-o", output});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.standardError.contains(output.toLocal8Bit()));
    EXPECT_EQ(result.standardError.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(output));
    // The converted text must not fall back to standard output when its file cannot be written.
    EXPECT_TRUE(result.standardOutput.isEmpty());
}

}  // namespace

}  // namespace sarnel
