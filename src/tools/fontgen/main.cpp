// Writes the outlines of the Menksoft glyph font as JSON, for
// scripts/make-menksoft-font to turn into resources/fonts/MenksoftHara.otf.
//
// Every Menksoft code point names one presentation form. The converter tells
// which Unicode letters (with variation selectors and joiners) draw that form;
// shaping them with the Unicode Mongolian font and keeping the outlines gives
// the glyph. Joining marks (NIRUGU) that only force the form are shaped as
// zero-width joiners so that they add no ink of their own.

#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cstdio>

#include "menksoft/convert_menksoft_to_unicode.h"

namespace {

constexpr int kUnitsPerEm = 1000;

QString unicodeFormOf(char16_t glyph) {
    const std::u16string unicode = convertMenksoftToUnicode(std::u16string(1, glyph));
    QString text = QString::fromStdU16String(unicode);
    text.replace(QChar(0x180A), QChar(0x200D));
    return text;
}

// The outline of `text` shaped in one line, in font units with y pointing up.
QJsonObject outlineOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QPainterPath path;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            path.addPath(raw.pathForGlyph(indexes[i]).translated(positions[i].x(), 0));
        }
    }
    QJsonArray commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            commands.append(QJsonArray{"M", e.x, -e.y});
        } else if (e.isLineTo()) {
            commands.append(QJsonArray{"L", e.x, -e.y});
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            commands.append(QJsonArray{"C", e.x, -e.y, c2.x, -c2.y, end.x, -end.y});
            i += 2;
        }
    }
    QJsonObject glyph;
    glyph["advance"] = qRound(line.naturalTextWidth());
    glyph["path"] = commands;
    return glyph;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QFont font(QStringLiteral("Noto Sans Mongolian"));
    font.setPixelSize(kUnitsPerEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QRawFont raw = QRawFont::fromFont(font);

    QJsonArray glyphs;
    for (char16_t cp = 0xE234; cp <= 0xE34F; ++cp) {
        QString text = unicodeFormOf(cp);
        if (text.isEmpty() || text == QString(QChar(cp))) continue;  // not a glyph the converter knows
        QJsonObject glyph = outlineOf(text, font);
        glyph["codepoint"] = int(cp);
        glyph["unicode"] = text;
        glyphs.append(glyph);
    }
    QJsonObject root;
    root["unitsPerEm"] = kUnitsPerEm;
    root["ascent"] = qRound(raw.ascent());
    root["descent"] = qRound(raw.descent());
    root["glyphs"] = glyphs;
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
