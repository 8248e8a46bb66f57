// sarnel-convert: converts a text file between standard Unicode Mongolian and
// the Menksoft code from the command line. Qt Core only: it needs no display.
#include <QCoreApplication>
#include <optional>

#include "command_line.h"
#include "conversion_directions.h"
#include "convert_arguments.h"
#include "text_io/safe_file.h"
#include "tool_io.h"

namespace {

using namespace ToolIo;

const QString kProgram = QStringLiteral("sarnel-convert");

// Writes `bytes` to the output: a file is replaced only after a complete
// write, and a FIFO or a device is written to.
bool writeOutput(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return writeToStandardOutput(kProgram, bytes);
    SafeFile file(path, SafeFile::OtherTargets::writeThrough);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reportFailure(kProgram, QStringLiteral("write"), path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(kProgram);
    const ConvertArguments arguments = parseConvertArguments(decodeArguments(argc, argv));
    switch (arguments.request) {
    case ConvertArguments::Request::help:
        printTo(stdout, convertHelp());
        return 0;
    case ConvertArguments::Request::version:
        printTo(stdout, versionLine(kProgram));
        return 0;
    case ConvertArguments::Request::invalid:
        printTo(stderr, QStringLiteral("sarnel-convert: %1\n").arg(arguments.error) + convertUsage());
        return kWrongArguments;
    case ConvertArguments::Request::convert:
        break;
    }
    const std::optional<QString> text = readDecodedInput(kProgram, arguments.inputPath);
    if (!text) return kFailed;
    const QString converted = convertText(*arguments.direction, *text);
    return writeOutput(arguments.outputPath, converted.toUtf8()) ? 0 : kFailed;
}
