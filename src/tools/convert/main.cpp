// sarnel-convert: converts a text file between standard Unicode Mongolian and
// the Menksoft code from the command line. Qt Core only: it needs no display.
#include <QCoreApplication>
#include <optional>

#include "command_line.h"
#include "conversion_directions.h"
#include "convert_arguments.h"
#include "text_io/menksoft_conversion.h"
#include "text_io/safe_file.h"
#include "tool_io.h"

namespace sarnel {

namespace {

using namespace ToolIo;

const QString kProgram = QStringLiteral("sarnel-convert");

// Converted text goes out in pieces of this many code units, so that a large
// file needs no second whole copy in each encoding.
constexpr qsizetype kPieceUnits = 1 << 20;

// Converts `text` and writes it as UTF-8 to the output: a file is replaced
// only after a complete write, and a FIFO or a device is written to.
bool writeConverted(const QString& path, const ConversionDirection& direction, const QString& text) {
    if (path.isEmpty()) {
        return convertInPieces(direction.convert, text, kPieceUnits,
                               [](QStringView piece) { return writeToStandardOutput(kProgram, piece.toUtf8()); });
    }
    SafeFile file(path, SafeFile::OtherTargets::writeThrough);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         convertInPieces(direction.convert, text, kPieceUnits,
                                         [&file](QStringView piece) {
                                             const QByteArray bytes = piece.toUtf8();
                                             return file.write(bytes) == bytes.size();
                                         }) &&
                         file.commit();
    if (!written) reportFailure(kProgram, QStringLiteral("write"), path, file.errorString());
    return written;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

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
    return writeConverted(arguments.outputPath, *arguments.direction, *text) ? 0 : kFailed;
}
