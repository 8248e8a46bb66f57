#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "paragraph_test_support.h"
#include "vertical_text/base/mongol_text_painter.h"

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
