// sarnel-convert: converts a text file between standard Unicode Mongolian and
// the Menksoft code from the command line.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <optional>

#include "app/services/text_decoder.h"
#include "conversion_directions.h"
#include "convert_arguments.h"

namespace {

constexpr int kFailed = 1;
constexpr int kWrongArguments = 2;

void printTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

void reportFailure(const QString& what, const QString& name, const QString& reason) {
    printTo(stderr, QStringLiteral("sarnel-convert: cannot %1 %2: %3\n").arg(what, name, reason));
}

QString displayName(const QString& path, const char* standardStream) {
    return path.isEmpty() ? QString::fromLatin1(standardStream) : path;
}

// The decoded text of the input, or nothing after reporting why not.
std::optional<QString> readInput(const QString& path) {
    QFile file;
    const bool opened = path.isEmpty() ? file.open(stdin, QIODevice::ReadOnly)
                                       : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    const QString name = displayName(path, "standard input");
    if (!opened) {
        reportFailure(QStringLiteral("read"), name, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reportFailure(QStringLiteral("read"), name, file.errorString());
        return std::nullopt;
    }
    try {
        return decodeBytes(bytes).content;
    } catch (const DecodingError& error) {
        reportFailure(QStringLiteral("read"), name, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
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
    const std::optional<QString> text = readInput(arguments.inputPath);
    if (!text) return kFailed;
    const QString converted = convertText(*arguments.direction, *text);
    return writeOutput(arguments.outputPath, converted.toUtf8()) ? 0 : kFailed;
}
