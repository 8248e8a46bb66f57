#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "paragraph_test_support.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

namespace {

// Bounding box of the dark pixels of `image` inside `region`.
QRect inkBox(const QImage& image, QRect region) {
    QRect box;
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage inkOf(const QImage& image, QRect region) {
    return image.copy(inkBox(image, region));
}

// `text` drawn the ordinary horizontal way, cropped to its ink.
QImage horizontalInk(const QString& text, const QFont& font) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 60), text);
    painter.end();
    return inkOf(image, image.rect());
}

// Mean grey-level difference of two ink images brought to one size (0 equal, 255 opposite).
double difference(const QImage& a, const QImage& b) {
    const QSize size(24, 24);
    const QImage sa = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sb = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) total += std::abs(qGray(sa.pixel(x, y)) - qGray(sb.pixel(x, y)));
    }
    return total / (size.width() * size.height());
}

}  // namespace

// Mongolian is drawn turned a quarter clockwise down the first line; the
// Chinese character after the line feed stands upright in the second line.
TEST(VerticalRendering, MongolianRotatedAndChineseUpright) {
    const QString word = QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837");
    const QString han = QString::fromUtf16(u"\u4E0A");  // asymmetric: 上
    TextStyle style = testStyle();
    style.fontSize = 40;
    MongolTextPainter painter(TextSpan(word + "\n" + han, style));
    painter.layout(0, 400);
    const double thickness = 60;
    ASSERT_DOUBLE_EQ(painter.width(), 2 * thickness);

    QImage image(int(painter.width()) + 20, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        painter.paint(canvas, {10, 10});
    }
    const QRect firstLine(10, 10, int(thickness), 400);
    const QRect secondLine(10 + int(thickness), 10, int(thickness), 400);
    const QImage mongolian = inkOf(image, firstLine);
    const QImage chinese = inkOf(image, secondLine);
    ASSERT_FALSE(mongolian.isNull());
    ASSERT_FALSE(chinese.isNull());

    const QImage wordInk = horizontalInk(word, style.toFont());
    const QImage wordTurned = wordInk.transformed(QTransform().rotate(90));
    EXPECT_GT(mongolian.height(), mongolian.width());  // runs down the line
    EXPECT_NEAR(mongolian.height(), wordInk.width(), 3);
    EXPECT_LT(difference(mongolian, wordTurned), difference(mongolian, wordInk.transformed(QTransform().rotate(-90))));
    EXPECT_LT(difference(mongolian, wordTurned), 40);

    const QImage hanInk = horizontalInk(han, style.toFont());
    const QImage hanTurned = hanInk.transformed(QTransform().rotate(90));
    EXPECT_NEAR(chinese.width(), hanInk.width(), 3);
    EXPECT_NEAR(chinese.height(), hanInk.height(), 3);
    EXPECT_LT(difference(chinese, hanInk), difference(chinese, hanTurned));
    EXPECT_LT(difference(chinese, hanInk), 40);
    // Centred across its line.
    const QRect hanBox = inkBox(image, secondLine);
    EXPECT_NEAR(hanBox.center().x(), secondLine.center().x(), 4);
}

// An upright character's length down the line holds all it draws, so it
// neither reaches into the run before it nor into the run after it.
TEST(VerticalRendering, UprightCharactersDrawWithinTheirOwnLength) {
    TextStyle visible = testStyle();
    visible.fontSize = 40;
    TextStyle hidden = visible;
    hidden.color = QColor(Qt::transparent);
    const QString before = QString::fromUtf16(u"\u182E\u1823");
    // An ideograph, kana, a Hangul syllable, an emoji outside the basic plane.
    for (const QString& upright : {QStringLiteral(u"\u6587"), QStringLiteral(u"\u3042"), QStringLiteral(u"\uD55C"),
                                   QString::fromUtf16(u"\U0001F600")}) {
        // Only the upright character is visible; its neighbours take their place unseen.
        MongolTextPainter painter(TextSpan(visible, {TextSpan(before, hidden), TextSpan(upright),
                                                     TextSpan(QStringLiteral("A "), hidden)}));
        painter.layout(0, 400);
        const int start = int(before.size());
        const QList<QRectF> boxes = painter.getBoxesForSelection({start, start + int(upright.size())});
        ASSERT_EQ(boxes.size(), 1);
        const QRectF box = boxes.front().translated(10, 10);

        QImage image(int(painter.width()) + 20, 420, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter canvas(&image);
            painter.paint(canvas, {10, 10});
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
            }
        }
        const std::string name = upright.toStdString();
        ASSERT_FALSE(ink.isNull()) << name;
        // Down the line (y) within its own length, a pixel of antialiasing aside.
        EXPECT_GE(ink.top(), box.top() - 1) << name;
        EXPECT_LE(ink.bottom() + 1, box.bottom() + 1) << name;
        EXPECT_GT(ink.height(), box.height() / 2) << name;
        // Across (x) within its line.
        EXPECT_GE(ink.left(), box.left() - 1) << name;
        EXPECT_LE(ink.right() + 1, box.right() + 1) << name;
    }
}

namespace {

// The editor's way of finding glyphs: the Mongolian font, then the Chinese one.
TextStyle mixedStyle(double fontSize) {
    TextStyle style = testStyle();
    style.fontSize = fontSize;
    style.fontFamilyFallback = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")};
    return style;
}

// `text` laid out in one line of `style` and painted on white; the box of
// [start, end) in the image comes back in `box`.
QImage paintedLine(const QString& text, const TextStyle& style, int start, int end, QRectF& box) {
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, 600);
    const QList<QRectF> boxes = painter.getBoxesForSelection({start, end});
    box = boxes.isEmpty() ? QRectF() : boxes.front().translated(10, 10);
    QImage image(int(painter.width()) + 20, 620, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    painter.paint(canvas, {10, 10});
    return image;
}

}  // namespace

// Chinese punctuation takes the font's vertical forms: the comma, full stop
// and enumeration comma in the top right of their cell, question and
// exclamation marks upright, brackets turned with the line.
TEST(VerticalRendering, PunctuationStandsInItsVerticalForm) {
    enum class Looks { topRight, upright, turned };
    struct Case {
        QString mark;
        Looks looks;
    };
    const std::vector<Case> cases = {
        {QStringLiteral(u"\uFF0C"), Looks::topRight}, {QStringLiteral(u"\u3002"), Looks::topRight},
        {QStringLiteral(u"\u3001"), Looks::topRight}, {QStringLiteral(u"\uFF1F"), Looks::upright},
        {QStringLiteral(u"\uFF01"), Looks::upright},  {QStringLiteral(u"\uFE16"), Looks::upright},
        {QStringLiteral(u"\uFE15"), Looks::upright},  {QStringLiteral(u"\uFF08"), Looks::turned},
        {QStringLiteral(u"\uFF09"), Looks::turned},   {QStringLiteral(u"\u300A"), Looks::turned},
        {QStringLiteral(u"\u300B"), Looks::turned},
    };
    const TextStyle style = mixedStyle(40);
    for (const Case& c : cases) {
        const std::string name = c.mark.toStdString();
        const QString text = QStringLiteral(u"\u4E2D") + c.mark + QStringLiteral(u"\u6587");
        QRectF cell;
        const QImage image = paintedLine(text, style, 1, 2, cell);
        ASSERT_FALSE(cell.isEmpty()) << name;
        const QRect box = inkBox(image, cell.toRect());
        ASSERT_FALSE(box.isNull()) << name;
        if (c.looks == Looks::topRight) {
            EXPECT_GT(box.center().x(), cell.center().x() + cell.width() / 8) << name;
            EXPECT_LT(box.center().y(), cell.center().y() - cell.height() / 8) << name;
            continue;
        }
        // Compared with the mark drawn across, as it is and turned a quarter.
        const QImage ink = inkOf(image, cell.toRect());
        const QImage across = horizontalInk(c.mark, style.toFont());
        const QImage turned = across.transformed(QTransform().rotate(90));
        if (c.looks == Looks::upright) {
            EXPECT_LT(difference(ink, across), difference(ink, turned)) << name;
        } else {
            EXPECT_LT(difference(ink, turned), difference(ink, across)) << name;
        }
    }
}

// An emoji is as large as a browser draws it at the font's size: Noto Color
// Emoji's face is 114 of its 109 pixels per em tall, not 114 of 128.
TEST(VerticalRendering, EmojiTakeTheirFontsSize) {
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    for (const double size : {20.0, 40.0}) {
        QRectF cell;
        const QImage image = paintedLine(emoji, mixedStyle(size), 0, 2, cell);
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 700) ink |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_NEAR(ink.height(), size * 114 / 109, size / 20) << size;
        EXPECT_NEAR(ink.width(), size * 114 / 109, size / 20) << size;
        // Within its cell down the line.
        EXPECT_GE(ink.top(), cell.top() - 1) << size;
        EXPECT_LE(ink.bottom(), cell.bottom() + 1) << size;
    }
}

// A stretch of a word in other paint, as a search match inside a word is,
// leaves the word shaped as one: with the highlight painted like the page,
// the word is drawn pixel for pixel as without it.
TEST(VerticalRendering, PaintInsideAWordKeepsItsLetterForms) {
    const QString word = QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u182F\u1824\u1833");
    TextStyle style = testStyle();
    style.fontSize = 40;
    TextStyle highlight = style;
    highlight.backgroundColor = QColor(Qt::white);
    const auto paint = [&](const TextSpan& span) {
        MongolTextPainter painter(span);
        painter.layout(0, 600);
        QImage image(int(painter.width()) + 20, 620, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        painter.paint(canvas, {10, 10});
        return image;
    };
    const QImage plain = paint(TextSpan(word + " " + word, style));
    for (const auto& [start, end] : std::vector<std::pair<int, int>>{{0, 2}, {2, 5}, {5, 8}, {1, 7}, {3, 4}}) {
        const TextSpan highlighted(style, {TextSpan(word.left(start)), TextSpan(word.mid(start, end - start), highlight),
                                           TextSpan(word.mid(end) + " " + word)});
        EXPECT_EQ(paint(highlighted), plain) << start << " to " << end;
    }
}

}  // namespace sarnel
