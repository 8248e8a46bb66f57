// The vertical input decoration: the sideline border and its states, the
// hint, the paddings; and the field's options that reach it.
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "text_field_fixture.h"
#include "vertical_text/editing/mongol_input_decorator.h"
#include "vertical_text/editing/sideline_input_border.h"

namespace sarnel {

namespace {

// Each role gets a colour of its own, so a colour read from the decorator tells which role it was
// taken from.
QPalette testPalette() {
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0xFF2E7D8C));
    palette.setColor(QPalette::Text, QColor(0xFF1A1C1C));
    palette.setColor(QPalette::Mid, QColor(0xFF707979));
    palette.setColor(QPalette::PlaceholderText, QColor(0xFF3F4948));
    palette.setColor(QPalette::Window, QColor(0xFFF8F6F0));
    return palette;
}

// The colour of the painted decorator at one pixel.
QColor pixel(QWidget& widget, QPoint at) {
    // Every call renders the widget anew, so the colour belongs to the state at that moment,
    // including an animation that is still under way.
    return widget.grab().toImage().pixelColor(at);
}

// On an image 40 wide, a line of width 2 fills columns 38 and 39. Column 37 and the left, top and
// bottom edges must stay white.
TEST(SidelineInputBorderTest, DrawsOneLineDownTheRightEdgeOnly) {
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        SidelineInputBorder(BorderSide{Qt::blue, 2.0}).paint(painter, QRectF(0, 0, 40, 30));
    }
    EXPECT_EQ(image.pixelColor(39, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(38, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(37, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 29), QColor(Qt::white));

    // The margins are in the order left, top, right, bottom, so the border takes room on the right
    // only.
    EXPECT_EQ(SidelineInputBorder(BorderSide{Qt::blue, 2.0}).dimensions(), QMarginsF(0, 0, 2, 0));
    EXPECT_EQ(SidelineInputBorder::none().dimensions(), QMarginsF());
    EXPECT_FALSE(SidelineInputBorder().isOutline());
}

// Widths interpolate linearly: halfway between 1 and 3 is 2. The colour is compared with a
// tolerance because colour channels are stored rounded.
TEST(SidelineInputBorderTest, ScalesAndInterpolatesItsSide) {
    const SidelineInputBorder thin(BorderSide{Qt::black, 1.0});
    const SidelineInputBorder thick(BorderSide{Qt::white, 3.0});
    const SidelineInputBorder half = *SidelineInputBorder::lerp(thin, thick, 0.5);
    EXPECT_DOUBLE_EQ(half.borderSide().width, 2.0);
    EXPECT_NEAR(half.borderSide().color.redF(), 0.5, 0.01);
    EXPECT_EQ(half.borderRadius(), SidelineInputBorder::defaultRadius());
    EXPECT_DOUBLE_EQ(thick.scale(0.5).borderSide().width, 1.5);
    // Against no border: the other one scaled.
    EXPECT_DOUBLE_EQ(SidelineInputBorder::lerp(std::nullopt, thick, 0.25)->borderSide().width, 0.75);
    // A border scaled down to no width counts as no border.
    EXPECT_TRUE(thick.scale(0).isNone());
    // Leaving the corners out and passing default ones give equal borders.
    EXPECT_EQ(thin, SidelineInputBorder(BorderSide{Qt::black, 1.0}, BorderCorners{}));
}

// Shows a decorator of 120 by 200 pixels around an empty input, so the right edge that the border
// tests read is pixel column 119.
class DecoratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        decorator.setPalette(testPalette());
        decorator.resize(120, 200);
        input = new QWidget;
        // The function gives the width the input wants for a given height. A constant 30 lets the
        // width tests add the paddings by hand.
        decorator.setInput(input, [](double) { return 30.0; });
        decorator.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&decorator));
    }
    // The painted border follows an animation, so its final width and colour can only be read
    // after this wait. The extra 80 ms allow for late timers.
    void waitForAnimations() { QTest::qWait(MongolInputDecorator::kBorderAnimationMs + 80); }

    MongolInputDecorator decorator;
    QWidget* input = nullptr;
};

TEST_F(DecoratorTest, TheDefaultBorderIsOneWideAndTwoWideInThePrimaryColourWhenFocused) {
    waitForAnimations();  // the palette set at the start animates too
    const SidelineInputBorder idle = decorator.paintedBorder();
    EXPECT_DOUBLE_EQ(idle.borderSide().width, 1.0);
    EXPECT_EQ(idle.borderSide().color, testPalette().color(QPalette::Mid));
    // One pixel wide means column 119 alone has the border colour; column 118 must differ until
    // focus makes the line two wide.
    EXPECT_EQ(pixel(decorator, {119, 100}), testPalette().color(QPalette::Mid));
    EXPECT_NE(pixel(decorator, {118, 100}), testPalette().color(QPalette::Mid));

    decorator.setFocused(true);
    waitForAnimations();
    EXPECT_DOUBLE_EQ(decorator.paintedBorder().borderSide().width, 2.0);
    EXPECT_EQ(pixel(decorator, {119, 100}), testPalette().color(QPalette::Highlight));
    EXPECT_EQ(pixel(decorator, {118, 100}), testPalette().color(QPalette::Highlight));

    // Hovering an unfocused field shows the surface's foreground colour.
    decorator.setFocused(false);
    // The focus has been dropped first. Hovering then changes the colour only, and the width goes
    // back to 1.
    decorator.setHovering(true);
    waitForAnimations();
    EXPECT_EQ(decorator.paintedBorder().borderSide().color, testPalette().color(QPalette::Text));
    EXPECT_DOUBLE_EQ(decorator.paintedBorder().borderSide().width, 1.0);
}

TEST_F(DecoratorTest, TheBorderAnimatesBetweenStates) {
    // No event loop runs between this call and the first check, so the animation has had no chance
    // to finish.
    decorator.setFocused(true);
    // Right after the change the border is still on its way.
    EXPECT_LT(decorator.paintedBorder().borderSide().width, 2.0);
    waitForAnimations();
    EXPECT_DOUBLE_EQ(decorator.paintedBorder().borderSide().width, 2.0);
}

// Without a border given, focus would bring a line two wide. An explicit empty border must win
// over that in every frame and state checked here.
TEST_F(DecoratorTest, TheEmptyBorderDrawsNothing) {
    InputDecoration decoration;
    decoration.border = SidelineInputBorder::none();
    decorator.setDecoration(decoration);
    decorator.setFocused(true);
    waitForAnimations();
    EXPECT_TRUE(decorator.paintedBorder().isNone());
    const QImage image = decorator.grab().toImage();
    // The centre of the decorator gives the background colour to compare with column 119, where a
    // line would be.
    const QColor background = image.pixelColor(60, 100);
    EXPECT_EQ(image.pixelColor(119, 100), background);
}

// The preferred width is the input's 30 plus the left and right padding, raised to 48 for a
// decoration that is neither dense nor collapsed. Ordinary gives 30 + 24 = 54 and dense 30 + 16 =
// 46, while the given padding also comes to 46 but is raised to 48.
TEST_F(DecoratorTest, PaddingIsTwelveOrEightWhenDenseAndTheInputFillsTheRest) {
    struct Case {
        const char* name;
        InputDecoration decoration;
        QMarginsF padding;
        double widthFor200;
    };
    InputDecoration dense;
    dense.isDense = true;
    InputDecoration custom;
    custom.contentPadding = QMarginsF(8, 12, 8, 12);
    InputDecoration collapsed;
    collapsed.isCollapsed = true;
    const Case cases[] = {
        {"ordinary", {}, {12, 0, 12, 0}, 54},
        {"dense", dense, {8, 0, 8, 0}, 46},
        {"given padding", custom, {8, 12, 8, 12}, 48},
        {"collapsed", collapsed, {}, 30},
    };
    for (const Case& c : cases) {
        decorator.setDecoration(c.decoration);
        EXPECT_EQ(decorator.contentPadding(), c.padding) << c.name;
        EXPECT_DOUBLE_EQ(decorator.preferredWidthForHeight(200), c.widthFor200) << c.name;
        // The input fills whatever the padding leaves of the decorator, and the upper and lower
        // margins of the given padding count here too.
        EXPECT_EQ(input->geometry(), QRectF(decorator.rect()).marginsRemoved(c.padding).toAlignedRect()) << c.name;
    }
    // An ordinary decoration is at least 48 wide; a dense one is not.
    decorator.setInput(input, [](double) { return 10.0; });
    // With an input that wants 10, the ordinary sum is 34 and is raised to 48, while the dense sum
    // of 26 stands.
    decorator.setDecoration({});
    EXPECT_DOUBLE_EQ(decorator.preferredWidthForHeight(200), 48);
    decorator.setDecoration(dense);
    EXPECT_DOUBLE_EQ(decorator.preferredWidthForHeight(200), 26);
}

using TextFieldDecorationTest = TextFieldFixture;

TEST_F(TextFieldDecorationTest, TheHintShowsWhileEmptyAndHidesWithin20MsOfTyping) {
    controller.setText(QString());
    InputDecoration decoration;
    decoration.hintText = QStringLiteral(u"ᠬᠠᠢᠬᠤ");
    decoration.isDense = true;
    field->setDecoration(decoration);
    // The fade must be over before the opacity is compared with exactly 1.
    QTest::qWait(MongolInputDecorator::kHintFadeMs + 30);
    QWidget* hint = field->decorator().hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_DOUBLE_EQ(field->decorator().hintOpacity(), 1.0);
    // The hint is drawn in the hint colour, over the medium title style.
    EXPECT_EQ(field->decorator().hintStyle().color, field->palette().color(QPalette::PlaceholderText));
    EXPECT_EQ(field->decorator().hintStyle().fontWeight, 500);

    editable().setFocus();
    QTest::keyClicks(&editable(), QStringLiteral("a"));
    QTest::qWait(MongolInputDecorator::kHintFadeMs + 30);
    EXPECT_DOUBLE_EQ(field->decorator().hintOpacity(), 0.0);
    // The hint is hidden once it has faded out, not merely transparent.
    EXPECT_FALSE(hint->isVisible());

    // Emptying the text brings back the same hint widget, so the pointer taken above still serves.
    controller.setText(QString());
    QTest::qWait(MongolInputDecorator::kHintFadeMs + 30);
    EXPECT_TRUE(hint->isVisible());
}

// The effective border is the one the state calls for, so it can be checked once the events are
// processed, without waiting for the animation.
TEST_F(TextFieldDecorationTest, TheFieldReportsFocusAndHoverToTheDecorator) {
    editable().setFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(field->decorator().effectiveBorder().borderSide().width, 2.0);
    editable().clearFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(field->decorator().effectiveBorder().borderSide().width, 1.0);

    // No real pointer moves in the test, so the enter event is made by hand and sent to the field
    // itself.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(window->mapToGlobal(QPoint(kFieldLeft + 5, 25))));
    QApplication::sendEvent(field, &enter);
    EXPECT_TRUE(field->isHovering());
    EXPECT_EQ(field->decorator().effectiveBorder().borderSide().color, field->palette().color(QPalette::Text));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field, &leave);
    EXPECT_FALSE(field->isHovering());
}

// Each value set in the given style wins, and the unset ones are filled in from the title style
// and the palette. The field still returns the style as it was given, not the merged one.
TEST_F(TextFieldDecorationTest, TheTextUsesTheTitleStyleWhereTheGivenStyleIsSilent) {
    TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans Mono");
    style.fontSize = 22;
    field->setStyle(style);
    const TextStyle text = editable().style();
    EXPECT_EQ(text.fontFamily, style.fontFamily);
    EXPECT_EQ(text.fontSize, 22);
    EXPECT_EQ(text.fontWeight, 500);  // from the title style
    EXPECT_EQ(text.color, field->palette().color(QPalette::Text));
    EXPECT_EQ(field->style(), std::optional<TextStyle>(style));
}

TEST_F(TextFieldDecorationTest, PlatformStylingSetsTheCaret) {
    // The caret colour follows the palette only while no colour is given. The red set at the end
    // wins over the platform's choice.
    field->setCursorColor(std::nullopt);
    field->setTargetPlatform(TargetPlatform::linuxDesktop);
    EXPECT_EQ(editable().cursorColor(), field->palette().color(QPalette::Highlight));
    EXPECT_EQ(render().cursorRadius(), std::nullopt);
    EXPECT_EQ(render().cursorOffset(), QPointF());
    QColor selection = field->palette().color(QPalette::Highlight);
    selection.setAlphaF(0.4f);
    EXPECT_EQ(render().selectionColor(), std::optional<QColor>(selection));

    field->setTargetPlatform(TargetPlatform::macOS);
    EXPECT_EQ(render().cursorRadius(), std::optional<double>(2.0));
    // The shift is two device pixels in logical units, so at a pixel ratio of 2 it is -1.
    EXPECT_DOUBLE_EQ(render().cursorOffset().x(), -2.0 / field->devicePixelRatioF());

    field->setCursorColor(QColor(Qt::red));
    EXPECT_EQ(editable().cursorColor(), QColor(Qt::red));
}

// Without focus, setting the text leaves no valid selection, so the caret at 45, the end of the
// text, comes from the tap. On a read-only field the same tap must leave the selection invalid.
TEST_F(TextFieldDecorationTest, TheAccessibilityTapPutsTheCaretAtTheEndAndAsksForTheKeyboard) {
    editable().clearFocus();
    controller.setText(kText);
    ASSERT_FALSE(selection().isValid());
    field->accessibilityTap();
    EXPECT_EQ(selection(), TextSelection::collapsed(45));
    EXPECT_TRUE(editable().hasFocus());

    field->setReadOnly(true);
    editable().clearFocus();
    controller.setText(kText);
    field->accessibilityTap();
    EXPECT_FALSE(selection().isValid());
}

// The handle the field made for itself works like one passed in: it reports the focus of the
// editable and can ask for it.
TEST_F(TextFieldDecorationTest, WithoutAFocusHandleTheFieldHasItsOwn) {
    editable().clearFocus();
    EXPECT_FALSE(field->focusNode().hasFocus());
    field->focusNode().requestFocus();
    EXPECT_TRUE(editable().hasFocus());
    EXPECT_TRUE(field->focusNode().hasFocus());
}

}  // namespace

}  // namespace sarnel
