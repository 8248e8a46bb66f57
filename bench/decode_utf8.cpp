// Decoding a 50 MB UTF-8 file, as opening it does: strict UTF-8 after the
// byte-order mark tests.
#include <QString>

#include "text_io/text_decoder.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"

namespace sarnel {

namespace {

// `size` bytes of Mongolian corpus text in UTF-8, cut at a character boundary.
QByteArray utf8Corpus(qsizetype size) {
    const std::u16string corpus = generateMongolianCorpus(1 << 20);
    const QByteArray chunk = QString::fromStdU16String(corpus).toUtf8();
    QByteArray bytes = chunk.repeated(size / chunk.size() + 1);
    qsizetype end = size;
    while ((uchar(bytes.at(end)) & 0xC0) == 0x80) --end;
    bytes.truncate(end);
    return bytes;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main() {
    const QByteArray bytes = utf8Corpus(50 * 1024 * 1024);
    bool decoded = true;
    const double ms = bestOfMs(5, [&] { decoded = decoded && !decodeBytes(bytes).content.isEmpty(); });
    if (!decoded) return 1;
    printFigure("decode_utf8_50MB", ms, "ms");
    return 0;
}
