#include "tool_io.h"

#include <QFile>

#include "app/services/text_decoder.h"

namespace ToolIo {

void printTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

void reportFailure(const QString& program, const QString& what, const QString& name, const QString& reason) {
    printTo(stderr, QStringLiteral("%1: cannot %2 %3: %4\n").arg(program, what, name, reason));
}

std::optional<QString> readDecodedInput(const QString& program, const QString& path) {
    QFile file;
    const bool opened = path.isEmpty() ? file.open(stdin, QIODevice::ReadOnly)
                                       : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    const QString name = path.isEmpty() ? QStringLiteral("standard input") : path;
    if (!opened) {
        reportFailure(program, QStringLiteral("read"), name, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reportFailure(program, QStringLiteral("read"), name, file.errorString());
        return std::nullopt;
    }
    try {
        return decodeBytes(bytes).content;
    } catch (const DecodingError& error) {
        reportFailure(program, QStringLiteral("read"), name, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

}  // namespace ToolIo
