// sarnel-convert: converts a text file between standard Unicode Mongolian and
// the Menksoft code from the command line.
#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>
#include <optional>

#include "conversion_directions.h"
#include "convert_arguments.h"
#include "tool_io.h"

namespace {

using namespace ToolIo;

const QString kProgram = QStringLiteral("sarnel-convert");

void reportFailure(const QString& what, const QString& name, const QString& reason) {
    ToolIo::reportFailure(kProgram, what, name, reason);
}

// Writes `bytes` to the output; a file is replaced only after a complete write.
bool writeOutput(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        if (written != std::size_t(bytes.size()) || std::fflush(stdout) != 0) {
            reportFailure(QStringLiteral("write"), QStringLiteral("standard output"),
                          QStringLiteral("write error"));
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reportFailure(QStringLiteral("write"), path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const ConvertArguments arguments = parseConvertArguments(application.arguments().mid(1));
    switch (arguments.request) {
    case ConvertArguments::Request::help:
        printTo(stdout, convertHelp());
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
