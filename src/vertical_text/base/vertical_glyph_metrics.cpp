#include "vertical_text/base/vertical_glyph_metrics.h"

#include <hb-ot.h>

#include <QByteArray>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace sarnel {

namespace {

// A HarfBuzz font over copies of the tables it reads to map and substitute
// glyphs. Shaping with it from several threads at once is safe.
class SubstitutionFace {
public:
    explicit SubstitutionFace(const QRawFont& font) {
        for (const char* tag : {"cmap", "GSUB", "GDEF", "maxp", "head"}) {
            m_tables.emplace(HB_TAG(tag[0], tag[1], tag[2], tag[3]), font.fontTable(tag));
        }
        m_face = hb_face_create_for_tables(&SubstitutionFace::table, this, nullptr);
        m_font = hb_font_create(m_face);
    }
    ~SubstitutionFace() {
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
    }
    SubstitutionFace(const SubstitutionFace&) = delete;
    SubstitutionFace& operator=(const SubstitutionFace&) = delete;

    hb_font_t* font() const { return m_font; }

private:
    static hb_blob_t* table(hb_face_t*, hb_tag_t tag, void* self) {
        const auto& tables = static_cast<SubstitutionFace*>(self)->m_tables;
        const auto found = tables.find(tag);
        if (found == tables.end() || found->second.isEmpty()) return nullptr;
        return hb_blob_create(found->second.constData(), unsigned(found->second.size()), HB_MEMORY_MODE_READONLY,
                              nullptr, nullptr);
    }

    std::map<hb_tag_t, QByteArray> m_tables;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
};

// One strike of a colour bitmap font: its pixels per em and its ascender in pixels.
struct BitmapStrike {
    int ppem = 0;
    int ascender = 0;
};

// The tables of one font that vertical metrics and forms come from.
struct VerticalTables {
    QByteArray vmtx;
    QByteArray vorg;
    int longMetrics = 0;  // vmtx entries with an advance of their own
    int unitsPerEm = 0;   // from 'head': a bitmap font's QRawFont reports its strike size instead
    std::unique_ptr<SubstitutionFace> substitutions;  // null without vertical forms
    hb_tag_t verticalFeature = 0;                     // 'vert' or 'vrt2'
    std::vector<BitmapStrike> strikes;                // from 'CBLC'
};

quint16 unsigned16(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<quint16>(table.constData() + at);
}

qint16 signed16(const QByteArray& table, qsizetype at) {
    return qFromBigEndian<qint16>(table.constData() + at);
}

// Whether the font has vertical forms, and under which feature.
void readVerticalForms(const QRawFont& font, VerticalTables& tables) {
    const QByteArray gsub = font.fontTable("GSUB");
    for (const char* feature : {"vert", "vrt2"}) {
        // The feature list names every feature, of any script.
        if (gsub.contains(feature)) {
            tables.verticalFeature = HB_TAG(feature[0], feature[1], feature[2], feature[3]);
            break;
        }
    }
    if (tables.verticalFeature) tables.substitutions = std::make_unique<SubstitutionFace>(font);
}

// The strikes of a 'CBLC' table: a header of 8 bytes, then 48 bytes a strike,
// its horizontal ascender at 16 and its vertical pixels per em at 45.
void readStrikes(const QByteArray& cblc, VerticalTables& tables) {
    if (cblc.size() < 8) return;
    const quint32 count = qFromBigEndian<quint32>(cblc.constData() + 4);
    for (quint32 i = 0; i < count && 8 + 48 * qsizetype(i + 1) <= cblc.size(); ++i) {
        const char* strike = cblc.constData() + 8 + 48 * qsizetype(i);
        tables.strikes.push_back({quint8(strike[45]), qint8(strike[16])});
    }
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
    readVerticalForms(font, tables);
    readStrikes(font.fontTable("CBLC"), tables);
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

QList<quint32> verticalForms(const QRawFont& font, QStringView text) {
    const VerticalTables& tables = tablesOf(font);
    QList<quint32> glyphs;
    if (!tables.substitutions) return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Laid out across, as Qt lays the glyphs out, with the vertical forms.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    const hb_feature_t feature{tables.verticalFeature, 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(tables.substitutions->font(), buffer, &feature, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    for (unsigned i = 0; i < count; ++i) glyphs.push_back(infos[i].codepoint);
    hb_buffer_destroy(buffer);
    return glyphs;
}

double bitmapGlyphScale(const QRawFont& font) {
    const VerticalTables& tables = tablesOf(font);
    // QRawFont gives a bitmap font's strike size as its units per em, and its
    // ascent as the strike's ascender scaled the way Qt scales the strike.
    const int ppem = int(font.unitsPerEm());
    for (const BitmapStrike& strike : tables.strikes) {
        if (strike.ppem != ppem || strike.ascender <= 0 || font.ascent() <= 0) continue;
        const double qtScale = font.ascent() / strike.ascender;
        const double fontScale = font.pixelSize() / strike.ppem;
        return fontScale / qtScale;
    }
    return 1.0;
}

}  // namespace sarnel
