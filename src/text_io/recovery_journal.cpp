#include "text_io/recovery_journal.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <zlib.h>

#include <cstring>

namespace sarnel {

namespace {

const QByteArray kMark = QByteArrayLiteral("Sarnel recovery 1\n");
constexpr char kStart = 'S';
constexpr char kEdits = 'E';
constexpr char kCaret = 'C';
constexpr qsizetype kFrame = 8;  // the length and the checksum, 32 bits each

quint32 checksum(const char* data, qsizetype size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time.
    for (qsizetype done = 0; done < size;) {
        const uInt piece = uInt(std::min<qsizetype>(size - done, qsizetype(1) << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data + done), piece);
        done += piece;
    }
    return quint32(crc);
}

// Streams of the journal's own byte order and version, whatever Qt's default.
void configure(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_4);
    stream.setByteOrder(QDataStream::LittleEndian);
}

// Appends to `bytes` a record of what `write` streams: its frame, then the
// payload, written in place (a book's text is not copied again).
template <typename Write>
void appendRecord(QByteArray& bytes, Write write) {
    const qsizetype frameAt = bytes.size();
    bytes.append(kFrame, '\0');
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        configure(stream);
        write(stream);
    }
    const char* payload = bytes.constData() + frameAt + kFrame;
    const qsizetype length = bytes.size() - frameAt - kFrame;
    const quint32 frame[2] = {qToLittleEndian(quint32(length)), qToLittleEndian(checksum(payload, length))};
    std::memcpy(bytes.data() + frameAt, frame, kFrame);
}

// Reads the records of a journal after its mark, one at a time.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : m_bytes(bytes), m_at(kMark.size()) {}

    // The next whole record whose checksum holds; nothing at the end or at
    // a piece cut short or damaged.
    std::optional<QByteArray> next() {
        if (m_bytes.size() - m_at < kFrame) return std::nullopt;
        quint32 frame[2];
        std::memcpy(frame, m_bytes.constData() + m_at, sizeof frame);
        const quint32 length = qFromLittleEndian(frame[0]);
        const quint32 sum = qFromLittleEndian(frame[1]);
        if (qsizetype(length) > m_bytes.size() - m_at - kFrame) return std::nullopt;
        const char* payload = m_bytes.constData() + m_at + kFrame;
        if (checksum(payload, length) != sum) return std::nullopt;
        m_at += kFrame + length;
        return QByteArray(payload, length);
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    qsizetype m_at;
};

// The caret of a caret record; nothing when it does not read as one.
std::optional<JournalCaret> readCaret(QDataStream& stream) {
    qint64 base = 0;
    qint64 extent = 0;
    stream >> base >> extent;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || base < 0 || extent < 0) return std::nullopt;
    return JournalCaret{base, extent};
}

// Applies the edits of one record to `text`; false when the record does not
// read as edits or one does not fit the text, which then stays as it was.
bool applyEdits(QDataStream& stream, QString& text) {
    quint32 count = 0;
    stream >> count;
    std::vector<JournalEdit> edits;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint64 offset = 0;
        qint64 removed = 0;
        QString inserted;
        stream >> offset >> removed >> inserted;
        edits.push_back({offset, removed, std::move(inserted)});
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) return false;
    // Whether each edit fits depends on the length alone: all are checked
    // before the text is touched.
    qsizetype length = text.size();
    for (const JournalEdit& edit : edits) {
        if (edit.offset < 0 || edit.removed < 0 || edit.offset > length || edit.removed > length - edit.offset) {
            return false;
        }
        length += edit.inserted.size() - edit.removed;
    }
    for (const JournalEdit& edit : edits) text.replace(edit.offset, edit.removed, edit.inserted);
    return true;
}

}  // namespace

QByteArray RecoveryJournal::start(const JournalHeader& header, const QString& text) {
    QByteArray bytes;
    bytes.reserve(kMark.size() + kFrame + text.size() * qsizetype(sizeof(QChar)) + 256);
    bytes.append(kMark);
    appendRecord(bytes, [&](QDataStream& stream) {
        const FileStamp& stamp = header.fileStamp;
        stream << qint8(kStart) << bool(header.filePath) << header.filePath.value_or(QString()) << header.encoding
               << stamp.exists << stamp.device << stamp.inode << stamp.size << stamp.modifiedNs << text;
    });
    return bytes;
}

QByteArray RecoveryJournal::caret(const JournalCaret& caret) {
    QByteArray bytes;
    appendRecord(bytes, [&](QDataStream& stream) {
        stream << qint8(kCaret) << qint64(caret.base) << qint64(caret.extent);
    });
    return bytes;
}

QByteArray RecoveryJournal::edits(const std::vector<JournalEdit>& edits) {
    QByteArray bytes;
    appendRecord(bytes, [&](QDataStream& stream) {
        stream << qint8(kEdits) << quint32(edits.size());
        for (const JournalEdit& edit : edits) stream << qint64(edit.offset) << qint64(edit.removed) << edit.inserted;
    });
    return bytes;
}

std::optional<RecoveredText> RecoveryJournal::read(const QByteArray& bytes) {
    if (!bytes.startsWith(kMark)) return std::nullopt;
    RecordReader records(bytes);
    const std::optional<QByteArray> first = records.next();
    if (!first) return std::nullopt;
    QDataStream stream(*first);
    configure(stream);
    qint8 kind = 0;
    bool hasPath = false;
    QString path;
    RecoveredText recovered;
    FileStamp& stamp = recovered.header.fileStamp;
    stream >> kind >> hasPath >> path >> recovered.header.encoding >> stamp.exists >> stamp.device >> stamp.inode >>
        stamp.size >> stamp.modifiedNs >> recovered.text;
    if (kind != kStart || stream.status() != QDataStream::Ok || !stream.atEnd()) return std::nullopt;
    if (hasPath) recovered.header.filePath = path;
    while (const std::optional<QByteArray> record = records.next()) {
        QDataStream stream(*record);
        configure(stream);
        qint8 kind = 0;
        stream >> kind;
        bool read = false;
        if (kind == kEdits) {
            read = applyEdits(stream, recovered.text);
        } else if (kind == kCaret) {
            const std::optional<JournalCaret> caret = readCaret(stream);
            if (caret) recovered.caret = caret;
            read = caret.has_value();
        }
        if (!read) {
            recovered.complete = false;
            return recovered;
        }
    }
    recovered.complete = records.atEnd();
    return recovered;
}

}  // namespace sarnel
