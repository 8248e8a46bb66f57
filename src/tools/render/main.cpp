// sarnel-render: lays a text file out as vertical Mongolian text and writes it
// as PNG, PDF or SVG, or prints the layout as JSON.
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/app_theme.h"
#include "app/core/font_setup.h"
#include "render_arguments.h"
#include "tool_io.h"
#include "vertical_pages.h"

namespace {

using namespace ToolIo;

const QString kProgram = QStringLiteral("sarnel-render");

void reportFailure(const QString& what, const QString& name, const QString& reason) {
    ToolIo::reportFailure(kProgram, what, name, reason);
}

bool isKnownFamily(const QString& family) {
    static const QStringList own = {QStringLiteral("OyunHaraTig"), QStringLiteral("OyunAgulaTig"),
                                    QStringLiteral("MenksoftHara")};
    return own.contains(family) || QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The editor's text style for read mode.
TextStyle editorStyle(const RenderArguments& arguments) {
    TextStyle style;
    style.fontFamily = arguments.fontFamily;
    style.fontFamilyFallback = {QStringLiteral("PingFang SC"), QStringLiteral("Microsoft YaHei"),
                                QStringLiteral("SimSun"), QStringLiteral("sans-serif")};
    style.fontSize = arguments.fontSize;
    style.height = arguments.lineHeight;
    style.color = AppTheme::editorTextColor(arguments.dark ? Brightness::dark : Brightness::light);
    return style;
}

QByteArray jsonNumber(double value) {
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// {"width": W, "height": H, "lines": [{"start": S, "end": E, "thickness": T, "length": L}, ...]}
QByteArray layoutJson(const MongolTextPainter& painter) {
    QByteArray json = "{\"width\": " + jsonNumber(painter.width()) + ", \"height\": " +
                      jsonNumber(painter.height()) + ", \"lines\": [";
    bool first = true;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        if (!first) json += ", ";
        first = false;
        json += "{\"start\": " + QByteArray::number(line.start) + ", \"end\": " + QByteArray::number(line.end) +
                ", \"thickness\": " + jsonNumber(line.thickness) + ", \"length\": " + jsonNumber(line.length) +
                "}";
    }
    return json + "]}\n";
}

// OUTPUT itself for one page, else OUTPUT-1.ext, OUTPUT-2.ext, ...
QString pagePath(const QString& output, int page, int count) {
    if (count == 1) return output;
    const QFileInfo info(output);
    const QString base = output.left(output.size() - info.suffix().size() - 1);
    return QStringLiteral("%1-%2.%3").arg(base).arg(page + 1).arg(info.suffix());
}

// Writes every page; the files appear only once all of them are complete.
bool writePages(const VerticalPages& pages, const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    std::vector<std::unique_ptr<QSaveFile>> files;
    const auto open = [&](const QString& path) -> QSaveFile* {
        files.push_back(std::make_unique<QSaveFile>(path));
        if (!files.back()->open(QIODevice::WriteOnly)) {
            reportFailure(QStringLiteral("write"), path, files.back()->errorString());
            return nullptr;
        }
        return files.back().get();
    };
    const QSizeF size = pages.pageSize();
    if (suffix == u"pdf") {
        QSaveFile* file = open(output);
        if (!file) return false;
        QPdfWriter writer(file);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(size, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter canvas(&writer);
        for (int page = 0; page < pages.count(); ++page) {
            if (page > 0) writer.newPage();
            pages.paintPage(canvas, page);
        }
        canvas.end();
    } else {
        for (int page = 0; page < pages.count(); ++page) {
            const QString path = pagePath(output, page, pages.count());
            QSaveFile* file = open(path);
            if (!file) return false;
            if (suffix == u"svg") {
                QSvgGenerator generator;
                generator.setOutputDevice(file);
                generator.setSize(size.toSize());
                generator.setViewBox(QRectF(QPointF(0, 0), size));
                QPainter canvas(&generator);
                pages.paintPage(canvas, page);
            } else {
                QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
                {
                    QPainter canvas(&image);
                    canvas.setRenderHint(QPainter::Antialiasing);
                    pages.paintPage(canvas, page);
                }
                if (!image.save(file, "PNG")) {
                    reportFailure(QStringLiteral("write"), path, file->errorString());
                    return false;
                }
            }
        }
    }
    for (const auto& file : files) {
        if (file->error() != QFileDevice::NoError || !file->commit()) {
            reportFailure(QStringLiteral("write"), file->fileName(), file->errorString());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const RenderArguments arguments = parseRenderArguments(application.arguments().mid(1));
    switch (arguments.request) {
        case RenderArguments::Request::help:
            printTo(stdout, renderHelp());
            return 0;
        case RenderArguments::Request::invalid:
            printTo(stderr, QStringLiteral("sarnel-render: %1\n").arg(arguments.error) + renderUsage());
            return kWrongArguments;
        case RenderArguments::Request::render:
        case RenderArguments::Request::dumpLayout:
            break;
    }
    setUpFonts();
    if (!isKnownFamily(arguments.fontFamily)) {
        printTo(stderr, QStringLiteral("sarnel-render: unknown font family %1\n").arg(arguments.fontFamily));
        return kWrongArguments;
    }
    const std::optional<QString> text = readDecodedInput(kProgram, arguments.inputPath);
    if (!text) return kFailed;

    MongolTextPainter painter(TextSpan(*text, editorStyle(arguments)));
    painter.layout(0, arguments.lineLength);
    if (arguments.request == RenderArguments::Request::dumpLayout) {
        const QByteArray json = layoutJson(painter);
        if (std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout) != std::size_t(json.size()) ||
            std::fflush(stdout) != 0) {
            return kFailed;
        }
        return 0;
    }
    const VerticalPages pages(painter, arguments.lineLength,
                              AppTheme::editorBackground(arguments.dark ? Brightness::dark : Brightness::light));
    return writePages(pages, arguments.outputPath) ? 0 : kFailed;
}
