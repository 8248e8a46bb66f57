#pragma once

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace sarnel {

// Written pages seen from outside, as other programs see them: the page boxes
// of a PDF by poppler's pdfinfo, its pages drawn by pdftoppm, and where the
// ink of a drawn page lies.
namespace page_checks {

constexpr double kPointsPerMillimetre = 72 / 25.4;

// Runs `program` to its end; its standard output, or nothing when it failed.
inline std::optional<QByteArray> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return std::nullopt;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The size in points of every page of the PDF at `path`, from its page boxes.
inline std::vector<QSizeF> pdfPageSizes(const QString& path) {
    const std::optional<QByteArray> info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("100000"), QStringLiteral("-box"), path});
    std::vector<QSizeF> sizes;
    if (!info) return sizes;
    static const QRegularExpression box(QStringLiteral("Page\\s+\\d+ MediaBox:\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    for (auto match = box.globalMatch(QString::fromUtf8(*info)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return sizes;
}

// Page `page` (from 1) of the PDF at `path` drawn in grey at `dpi`.
inline QImage pdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    if (!run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                          QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"), path, prefix})) {
        return {};
    }
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The smallest rectangle holding every pixel of `area` in `image` darker than
// mid-grey; an empty rectangle when there is none.
inline QRect inkBox(const QImage& image, QRect area = {}) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (area.isNull()) area = grey.rect();
    area &= grey.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] < 128) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The SVG drawing at `path` drawn at 96 dpi by librsvg's rsvg-convert.
inline QImage svgImageByRsvg(const QString& path) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("drawing.png"));
    if (!run(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), png, path})) return {};
    return QImage(png);
}

// The SVG drawing at `path` opened in Chromium, without a window, in a
// viewport of `size` pixels.
inline QImage svgImageByChromium(const QString& path, QSize size) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("screenshot.png"));
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--hide-scrollbars"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                             QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                             QStringLiteral("--screenshot=") + png,
                             QStringLiteral("file://") + QFileInfo(path).absoluteFilePath()};
    // Its sandbox refuses to start for the superuser.
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    if (!run(QStringLiteral("chromium"), arguments)) return {};
    return QImage(png);
}

// The size in points of a paper of `width` x `height` millimetres.
inline QSizeF paperPoints(double width, double height) {
    return QSizeF(width * kPointsPerMillimetre, height * kPointsPerMillimetre);
}

}  // namespace page_checks

}  // namespace sarnel
