/*
 * Checks that the family names the application uses resolve to usable fonts with the sampled
 * characters, and that a glyph has a visible outline. Both go through QRawFont, which shows the
 * font Qt really picked for the request.
 */
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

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
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << c.family;
        EXPECT_TRUE(raw.supportsCharacter(QChar(c.sample))) << c.family << " " << std::hex << int(c.sample);
    }
}

TEST(FontSetup, MenksoftGlyphsHaveInk) {
    QFont font(QStringLiteral("MenksoftHara"));
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    // Qt quietly substitutes another family when the requested one is missing, so the name is
    // compared before the glyph is measured.
    ASSERT_EQ(raw.familyName(), "MenksoftHara");
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(0xE2F1)));  // a MA glyph
    ASSERT_EQ(glyphs.size(), 1);
    // A font can map a character to an empty glyph, so the outline is measured too.
    EXPECT_GT(raw.pathForGlyph(glyphs[0]).boundingRect().width(), 10);
}
