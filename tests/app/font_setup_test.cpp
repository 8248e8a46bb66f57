/*
 * Checks that the font families asked for by name lead to faces that hold the needed characters
 * and draw them. Raw fonts and glyph runs show which face and glyphs are chosen, while drawing
 * into an image shows how much ink they leave.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace sarnel {

// The test main has run setUpFonts().

TEST(FontSetup, FamilyNamesResolveToInstalledFonts) {
    struct Case {
        const char* family;
        char16_t sample;
    };
    for (const Case c : {Case{"OyunHaraTig", 0x1820}, Case{"OyunAgulaTig", 0x1820}, Case{"MenksoftHara", 0xE264},
                         Case{"MenksoftHara", 0xE34F}, Case{"MenksoftHara", 0xE234}}) {
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(22);
        // A raw font is one physical face, so a character that a QFont would borrow from a
        // fallback font counts as unsupported here.
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << c.family;
        EXPECT_TRUE(raw.supportsCharacter(QChar(c.sample))) << c.family << " " << std::hex << int(c.sample);
    }
}

TEST(FontSetup, MenksoftGlyphsHaveInk) {
    QFont font(QStringLiteral("MenksoftHara"));
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_EQ(raw.familyName(), "MenksoftHara");
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(0xE2F1)));  // a MA glyph
    ASSERT_EQ(glyphs.size(), 1);
    // An empty glyph has an outline of zero width; at 100 pixels a real letter is well over 10
    // wide.
    EXPECT_GT(raw.pathForGlyph(glyphs[0]).boundingRect().width(), 10);
}

namespace {

// `text` drawn in `family`, black on white.
QImage drawn(const QString& family, const QString& text) {
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(60);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Counts pixels darker than middle grey, which leaves out the faint edges of antialiasing.
int inkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

// Glyph indexes after shaping, so joined letter forms count, not the bare characters.
QList<quint32> shapedGlyphs(const QString& family, const QString& text) {
    QFont font(family);
    font.setPixelSize(60);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes();
    return glyphs;
}

}  // namespace

// The second Unicode family is a face of its own: the same letters, joined by
// the same shaping, in thicker strokes.
TEST(FontSetup, OyunAgulaTigDrawsABolderFaceThanOyunHaraTig) {
    const QString word = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u182A\u1822\u1834\u1822\u182D");
    const QImage regular = drawn(QStringLiteral("OyunHaraTig"), word);
    const QImage bold = drawn(QStringLiteral("OyunAgulaTig"), word);
    EXPECT_NE(regular, bold);
    // Asks for over a quarter more ink: 1000 dark pixels in the regular face call for at least
    // 1251 here.
    EXPECT_GT(inkPixels(bold), inkPixels(regular) * 5 / 4);
    const QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("OyunAgulaTig")));
    EXPECT_EQ(raw.familyName().toLower(), "sarnel mongolian bold");
    // Equal indexes hold only while both faces number their glyphs alike.
    EXPECT_EQ(shapedGlyphs(QStringLiteral("OyunAgulaTig"), word), shapedGlyphs(QStringLiteral("OyunHaraTig"), word));
}

}  // namespace sarnel
