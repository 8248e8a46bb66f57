#include "text_io/menksoft_conversion.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <deque>

#include "menksoft/convert_menksoft_to_unicode.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

QString convertWith(Utf16Converter convert, const QString& text) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::u16string converted = convert(units);
    // Taken unit for unit: QString::fromUtf16 would read a leading U+FEFF or
    // U+FFFE of the text as a byte-order mark.
    return QString(reinterpret_cast<const QChar*>(converted.data()), qsizetype(converted.size()));
}

bool convertInPieces(Utf16Converter convert, QStringView text, qsizetype pieceUnits,
                     const std::function<bool(QStringView converted)>& sink) {
    // The next pieces are converted on the thread pool while `sink` takes the
    // earlier ones in order, so that converting overlaps encoding and writing.
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype ahead = std::max(2, QThread::idealThreadCount());
    std::deque<QFuture<std::u16string>> converting;
    qsizetype start = 0;
    const auto convertNext = [&] {
        qsizetype end = start + pieceUnits < text.size() ? text.indexOf(u'\n', start + pieceUnits) : -1;
        end = end < 0 ? text.size() : end + 1;
        const std::u16string_view piece(units + start, std::size_t(end - start));
        converting.push_back(QtConcurrent::run([convert, piece] { return convert(piece); }));
        start = end;
    };
    // The pieces still converting read `text`: they end before it may go.
    const auto finishConverting = [&] {
        for (QFuture<std::u16string>& piece : converting) {
            try {
                piece.waitForFinished();
            } catch (...) {
                // Its failure is not the one being reported.
            }
        }
    };
    bool ok = true;
    try {
        while (ok && (start < text.size() || !converting.empty())) {
            while (start < text.size() && qsizetype(converting.size()) < ahead) convertNext();
            const std::u16string converted = converting.front().result();
            converting.pop_front();
            ok = sink(QStringView(converted.data(), qsizetype(converted.size())));
        }
    } catch (...) {
        finishConverting();
        throw;
    }
    finishConverting();
    return ok;
}

QString toMenksoft(const QString& text) { return convertWith(convertUnicodeToMenksoft, text); }

QString toUnicode(const QString& text) { return convertWith(convertMenksoftToUnicode, text); }

}  // namespace sarnel
