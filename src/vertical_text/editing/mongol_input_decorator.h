#pragma once

#include <QMarginsF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "vertical_text/base/text_style.h"
#include "vertical_text/editing/sideline_input_border.h"

namespace sarnel {

class AnimationController;
class MongolText;

// What a vertical text field draws around its text. Only the hint, the border
// and the paddings exist here: the system's fields have no label, prefix,
// suffix, icons, helper, error or counter.
struct InputDecoration {
    std::optional<QString> hintText;
    std::optional<TextStyle> hintStyle;
    // Absent: the default sideline border. SidelineInputBorder::none() draws nothing.
    std::optional<SidelineInputBorder> border;
    bool isDense = false;
    bool isCollapsed = false;
    // Absent: 8 left and right when dense, 12 otherwise, nothing at the top and bottom.
    std::optional<QMarginsF> contentPadding;

    bool operator==(const InputDecoration&) const = default;
};

// The frame of a vertical text field around its input: the border along the
// right side (animated between the unfocused, hovered and focused looks) and
// the hint, vertical text at the input's place that shows only while the
// field is empty. It lays the input out inside the content padding and takes
// the full height it is given; its width follows the input's.
//
// Colours come from the palette: the primary colour is QPalette::Highlight,
// the surface's foreground QPalette::Text, the outline QPalette::Mid and the
// hint colour QPalette::PlaceholderText.
class MongolInputDecorator : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorderAnimationMs = 200;
    static constexpr int kHintFadeMs = 20;
    static constexpr double kMinContainerWidth = 48.0;

    explicit MongolInputDecorator(QWidget* parent = nullptr);
    ~MongolInputDecorator() override;

    // The theme's medium title style: the widget font's family at 16 in medium
    // weight, in the surface's foreground colour.
    static TextStyle titleMediumStyle(const QWidget& widget);

    // The input child and the width it needs for a given height.
    void setInput(QWidget* input, std::function<double(double height)> preferredWidthForHeight);
    const InputDecoration& decoration() const { return m_decoration; }
    void setDecoration(const InputDecoration& decoration);
    void setBaseStyle(std::optional<TextStyle> style);
    void setFocused(bool focused);
    void setHovering(bool hovering);
    void setEmpty(bool empty);

    QMarginsF contentPadding() const;
    // The width for `height`: the input's plus the padding, at least 48 unless dense or collapsed.
    double preferredWidthForHeight(double height) const;
    // The border for the current state, and the one painted now (between the
    // previous and the current one while the border animation runs).
    SidelineInputBorder effectiveBorder() const;
    SidelineInputBorder paintedBorder() const;
    // The hint view, absent without hint text.
    QWidget* hint() const;
    // The theme's medium title style merged with the base style, the hint colour and the decoration's hint style.
    TextStyle hintStyle() const;
    double hintOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateBorder();
    void updateHint();
    void applyHintOpacity();
    void layoutChildren();

    QWidget* m_input = nullptr;
    std::function<double(double)> m_inputWidth;
    InputDecoration m_decoration;
    std::optional<TextStyle> m_baseStyle;
    bool m_focused = false;
    bool m_hovering = false;
    bool m_empty = true;

    SidelineInputBorder m_borderFrom;
    SidelineInputBorder m_borderTo;
    AnimationController* m_borderAnimation;
    MongolText* m_hint = nullptr;
    AnimationController* m_hintOpacity;
};

}  // namespace sarnel
