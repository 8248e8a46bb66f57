#include "vertical_text/base/vertical_glyph_metrics.h"

#include <QByteArray>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// The tables of one font that vertical metrics come from, raw.
struct VerticalTables {
    QByteArray vmtx;
    QByteArray vorg;
    int longMetrics = 0;  // vmtx entries with an advance of their own
    int unitsPerEm = 0;   // from 'head': a bitmap font's QRawFont reports its strike size instead
};

quint16 unsigned16(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<quint16>(table.constData() + at);
}

qint16 signed16(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<qint16>(table.constData() + at);
}

VerticalTables readTables(const QRawFont& font) {
    VerticalTables tables;
    const QByteArray head = font.fontTable("head");
    const QByteArray vhea = font.fontTable("vhea");
    if (head.size() >= 20) tables.unitsPerEm = unsigned16(head, 18);
    if (vhea.size() >= 36) tables.longMetrics = unsigned16(vhea, 34);
    tables.vmtx = font.fontTable("vmtx");
    if (tables.unitsPerEm == 0 || tables.longMetrics == 0 || tables.vmtx.size() < 4 * qsizetype(tables.longMetrics)) {
        tables.vmtx.clear();
        tables.longMetrics = 0;
    }
    tables.vorg = font.fontTable("VORG");
    if (tables.vorg.size() < 8 || tables.vorg.size() < 8 + 4 * qsizetype(unsigned16(tables.vorg, 6))) {
        tables.vorg.clear();
    }
    return tables;
}

// Reading a table copies it whole, so the tables of each font are read once
// and shared by every thread that measures; an entry, once made, never moves
// nor goes.
const VerticalTables& tablesOf(const QRawFont& font) {
    static QMutex mutex;
    static std::unordered_map<QString, std::unique_ptr<const VerticalTables>> known;
    const QString key = font.familyName() + u'\n' + font.styleName();
    const QMutexLocker lock(&mutex);
    std::unique_ptr<const VerticalTables>& tables = known[key];
    if (!tables) tables = std::make_unique<const VerticalTables>(readTables(font));
    return *tables;
}

// The y of the vertical origin of `glyph` above the baseline, in font units.
int vorgOriginY(const QByteArray& vorg, quint32 glyph) {
    int low = 0;
    int high = unsigned16(vorg, 6);
    while (low < high) {
        const int middle = (low + high) / 2;
        const quint16 recorded = unsigned16(vorg, 8 + 4 * qsizetype(middle));
        if (recorded == glyph) return signed16(vorg, 8 + 4 * qsizetype(middle) + 2);
        if (recorded < glyph) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return signed16(vorg, 4);
}

}  // namespace

VerticalGlyphMetrics verticalGlyphMetrics(const QRawFont& font, quint32 glyph) {
    const VerticalGlyphMetrics lineBox{font.ascent() + font.descent(), font.ascent()};
    const VerticalTables& tables = tablesOf(font);
    if (tables.longMetrics == 0) return lineBox;
    const double scale = font.pixelSize() / tables.unitsPerEm;
    const qsizetype longIndex = std::min<qsizetype>(glyph, tables.longMetrics - 1);
    const double advance = unsigned16(tables.vmtx, 4 * longIndex) * scale;
    if (advance <= 0) return lineBox;
    if (!tables.vorg.isEmpty()) return {advance, vorgOriginY(tables.vorg, glyph) * scale};
    // Without an origin table the origin lies the top side bearing above the glyph's top.
    const qsizetype bearingAt = glyph < quint32(tables.longMetrics)
                                    ? 4 * qsizetype(glyph) + 2
                                    : 4 * qsizetype(tables.longMetrics) + 2 * (qsizetype(glyph) - tables.longMetrics);
    if (bearingAt + 2 > tables.vmtx.size()) return lineBox;
    return {advance, signed16(tables.vmtx, bearingAt) * scale - font.boundingRect(glyph).top()};
}
