// A hard line is kept under a key of its text and the layout of its pieces,
// not a copy of its text: what lays out differently gets another key, what
// differs only in colours the same one.
#include <gtest/gtest.h>

#include "vertical_text/base/hard_line_store.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

namespace {

TextStyle style(double size, QColor color) {
    TextStyle s;
    s.fontFamily = QStringLiteral("Noto Sans Mongolian");
    s.fontSize = size;
    s.color = color;
    return s;
}

TEST(HardLineStoreTest, KeysTellTextAndLayoutApartButNotColours) {
    RunStyleTable styles;
    const int black = styles.intern(style(20, Qt::black));
    const int red = styles.intern(style(20, Qt::red));
    const int large = styles.intern(style(30, Qt::black));
    const QString text = QStringLiteral(u"\u182A\u1820\u1822 \u1828\u1823\n");
    const std::vector<StylePiece> whole{{int(text.size()), black}};
    const HardLineStore::Key key = HardLineStore::keyOf(text, whole, styles);

    const std::vector<StylePiece> recoloured{{3, red}, {int(text.size()) - 3, black}};
    EXPECT_EQ(HardLineStore::keyOf(text, recoloured, styles), key) << "colours alone lay out alike";
    EXPECT_EQ(HardLineStore::keyOf(QString(text), whole, styles), key) << "an equal text in another string";

    const QString other = QStringLiteral(u"\u182A\u1820\u1822 \u1828\u1824\n");
    const std::vector<StylePiece> resized{{3, large}, {int(text.size()) - 3, black}};
    EXPECT_NE(HardLineStore::keyOf(other, whole, styles), key) << "another letter";
    EXPECT_NE(HardLineStore::keyOf(text, resized, styles), key) << "a piece in another size";
    const std::vector<StylePiece> shorter{{int(text.size()) - 1, black}};
    EXPECT_NE(HardLineStore::keyOf(QStringView(text).first(text.size() - 1), shorter, styles), key);
}

}  // namespace

}  // namespace sarnel
