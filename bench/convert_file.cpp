// Whole-process conversion of a 26.6 MB file (ten million code units of
// generated Mongolian text) by sarnel-convert, against an iconv round trip
// UTF-8 -> UTF-16 -> UTF-8 of the same file: reading, decoding, converting,
// encoding and writing together.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "common/bench_timer.h"
#include "common/corpus_generator.h"

namespace sarnel {

namespace {

constexpr std::size_t kCodeUnits = 10'000'000;

bool runProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main() {
    QTemporaryDir dir;
    const QString input = dir.filePath("corpus.txt");
    QFile file(input);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
    file.write(QString::fromStdU16String(generateMongolianCorpus(kCodeUnits)).toUtf8());
    file.close();

    bool ok = true;
    const double convertMs = bestOfMs(3, [&] {
        ok = ok && runProcess(SARNEL_CONVERT_PATH, {"--to-menksoft", input, "-o", dir.filePath("menksoft.txt")});
    });
    const QString roundTrip = QStringLiteral("iconv -f UTF-8 -t UTF-16 '%1' | iconv -f UTF-16 -t UTF-8 > '%2'")
                                  .arg(input, dir.filePath("iconv.txt"));
    const double iconvMs = bestOfMs(3, [&] { ok = ok && runProcess("sh", {"-c", roundTrip}); });
    if (!ok) return 1;
    printFigure("convert_file_26MB", convertMs, "ms");
    printFigure("iconv_round_trip_26MB", iconvMs, "ms");
    printFigure("convert_file_ratio_iconv", convertMs / iconvMs, "x");
    return 0;
}
