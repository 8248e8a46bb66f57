#pragma once

#include <QProxyStyle>

class QMenu;

namespace sarnel {

// The look of the command menus on top of the Fusion style: items 36 pixels
// high with a quiet hover shade, shortcut labels in grey at the right, items
// drawn in their own colour (the action property "textColor"), small bold
// headings 28 pixels high (the action property "heading"), and icons in place
// of check marks for checkable items that have one (the radio marks of the
// font items). A menu taller than the screen scrolls.
class MenuStyle : public QProxyStyle {
public:
    static constexpr int itemHeight = 36;
    static constexpr int headingHeight = 28;

    // The one instance, owned by the application.
    static MenuStyle* instance();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    MenuStyle();
};

// Empties `menu` (its items and their groups) before it is built anew, and
// gives it the menu style and the colours and font of the current theme.
void resetMenu(QMenu* menu);

}  // namespace sarnel
