// Layout and painting of a book-sized document: one million UTF-16 code units
// of generated Mongolian text in Noto Sans Mongolian, 22 px, lines 600 long.
// The full layout is also set against a floor measured alongside it: every
// distinct run measured once, in turn, on one thread. Their ratio depends
// little on how fast or how busy the machine is. The full layout is measured
// once more in a process bound to one core.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <sched.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "app/core/font_setup.h"
#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

namespace sarnel {

namespace {

constexpr std::size_t kSize = 1'000'000;
constexpr double kLineLength = 600;

TextSpan document(const QString& text) {
    TextStyle style;
    style.fontFamily = QStringLiteral("Noto Sans Mongolian");
    style.fontSize = 22;
    style.height = 1.5;
    style.color = QColor(Qt::black);
    return TextSpan(text, style);
}

// Milliseconds to measure each distinct run of `text` once on this thread,
// the way the layout measures a run in one style.
double measuringFloorMs(const QString& text) {
    std::vector<std::pair<QString, bool>> runs;  // text, upright
    QSet<QString> seen;
    for (const QString& hardLine : text.split(u'\n')) {
        LineBreaker breaker(hardLine);
        while (breaker.moveNext()) {
            const QString run = hardLine.mid(breaker.currentStart(), breaker.currentEnd() - breaker.currentStart());
            if (!seen.contains(run)) {
                seen.insert(run);
                runs.emplace_back(run, breaker.currentIsRotatable());
            }
        }
    }
    RunStyleTable styles;
    const int styleId = styles.intern(*document(QString()).style);
    RunFonts fonts(styles);
    return bestOfMs(3, [&] {
        for (const auto& [run, upright] : runs) {
            const StylePiece piece{int(run.size()), styleId};
            benchmark::DoNotOptimize(RunShape(run, {&piece, 1}, fonts, upright).width());
        }
    });
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Warms the font machinery with other text, long enough to be measured on
// every thread, and draws it once so that the common glyphs are rasterized:
// the figures measure layout and painting rather than the loading of fonts
// and glyphs.
void warmUp() {
    const std::u16string other = generateMongolianCorpus(kSize / 50, 7);
    MongolTextPainter warm(document(QString::fromUtf16(other.data(), qsizetype(other.size()))));
    warm.layout(0, kLineLength);
    QImage page(1200, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter canvas(&page);
    for (double x = 0; x < warm.width(); x += page.width()) warm.paint(canvas, QPointF(-x, 16));
}

// Each of three painters builds the whole of `text` from nothing: the time of
// the fastest, and the heap the last one took; the last one is kept in `kept`.
std::pair<double, double> fullLayoutMs(const QString& text, std::unique_ptr<MongolTextPainter>& kept) {
    double full = std::numeric_limits<double>::infinity();
    double memory = 0;
    for (int run = 0; run < 3; ++run) {
        kept.reset();
        const double heapBefore = heapMegabytes();
        kept = std::make_unique<MongolTextPainter>(document(text));
        full = std::min(full, measureMs([&] { kept->layout(0, kLineLength); }));
        memory = heapMegabytes() - heapBefore;
    }
    return {full, memory};
}

// The full layout in a process bound to one core of those it may run on, so
// that it measures on one thread: the machine's thread count is read from
// the cores a process may use. Negative when it could not be measured.
double oneCoreLayoutMs(const char* program) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program), {QStringLiteral("--one-core")});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return -1;
    bool ok = false;
    const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

// Binds this process to the first of the cores it may run on.
bool bindToOneCore() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

// With "--one-core" prints only the milliseconds of the full layout on one core.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool oneCore = argc == 2 && QByteArray(argv[1]) == "--one-core";
    // Bound before Qt starts a thread, so that every one of them stays there.
    if (oneCore && !bindToOneCore()) return 1;
    QGuiApplication application(argc, argv);
    setUpFonts();
    const std::u16string corpus = generateMongolianCorpus(kSize);
    QString text = QString::fromUtf16(corpus.data(), qsizetype(corpus.size()));
    warmUp();
    if (oneCore) {
        if (QThread::idealThreadCount() != 1) return 1;
        std::unique_ptr<MongolTextPainter> painter;
        std::printf("%f\n", fullLayoutMs(text, painter).first);
        return 0;
    }

    std::unique_ptr<MongolTextPainter> kept;
    const auto [full, memory] = fullLayoutMs(text, kept);
    MongolTextPainter& painter = *kept;
    printFigure("layout_full_1M", full, "ms");
    printFigure("layout_memory_1M", memory, "MB");
    const double floor = measuringFloorMs(text);
    printFigure("layout_full_floor_1M", floor, "ms");
    printFigure("layout_full_floor_ratio", full / floor, "x");
    const double oneCoreFull = oneCoreLayoutMs(argv[0]);
    if (oneCoreFull < 0) return 1;
    printFigure("layout_full_1M_one_core", oneCoreFull, "ms");
    printFigure("layout_full_one_core_floor_ratio", oneCoreFull / floor, "x");

    std::vector<double> edits;
    for (int i = 0; i < 5; ++i) {
        text.insert(qsizetype(kSize / 2 + std::size_t(i) * 997), QChar(0x1820));
        TextSpan edited = document(text);
        edits.push_back(measureMs([&] {
            painter.setText(std::move(edited));
            painter.layout(0, kLineLength);
        }));
    }
    printFigure("layout_edit_1M", median(edits), "ms");

    std::vector<double> resizes;
    for (double length : {500.0, 700.0, 550.0}) {
        resizes.push_back(measureMs([&] { painter.layout(0, length); }));
    }
    printFigure("layout_resize_1M", median(resizes), "ms");
    painter.layout(0, kLineLength);

    // Each viewport is painted once, into parts of the text not drawn before.
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> paints;
    for (int i = 0; i < 5; ++i) {
        const double x = painter.width() / 2 + i * 1500.0;
        image.fill(Qt::white);
        QPainter canvas(&image);
        paints.push_back(measureMs([&] { painter.paint(canvas, QPointF(-x, 16)); }));
    }
    printFigure("paint_viewport_1M", median(paints), "ms");

    // A theme switch: the same text in another colour, repainted.
    TextSpan recoloured = document(text);
    recoloured.style->color = QColor(Qt::white);
    image.fill(Qt::black);
    QPainter canvas(&image);
    printFigure("recolour_1M", measureMs([&] {
                    painter.setText(std::move(recoloured));
                    painter.layout(0, kLineLength);
                    painter.paint(canvas, QPointF(-painter.width() / 2, 16));
                }),
                "ms");
    return 0;
}
