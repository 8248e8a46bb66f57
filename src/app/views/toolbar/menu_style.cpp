/*
 * Gives the command menus their look and prepares them for a rebuild. A build method calls
 * resetMenu first, which clears the menu and sets style, palette and font, then adds items, some
 * marked with the "heading" or "textColor" property. When the menu opens, Qt asks the one shared
 * MenuStyle for the item sizes and then to paint, and both steps read those properties. What is
 * not a menu item goes on to the Fusion style.
 */
#include "app/views/toolbar/menu_style.h"

#include <QApplication>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"

namespace sarnel {

namespace {

constexpr int kShortcutRightMargin = 16;
constexpr int kHeadingLeftMargin = 12;

// The action drawn with `option` in `widget`, when it is a menu.
QAction* actionOf(const QStyleOption* option, const QWidget* widget) {
    // The style option does not name its action, so it is looked up at the centre of the item's
    // rectangle. The result is null outside a menu or where no item lies.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu ? menu->actionAt(option->rect.center()) : nullptr;
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style it is given.
MenuStyle::MenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

MenuStyle* MenuStyle::instance() {
    // Becomes null when the application deletes the style, so no dangling pointer is handed out.
    // The QApplication must exist before the first call, as it becomes the parent.
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        // QWidget::setStyle does not take ownership, so the menus cannot be the ones to delete it.
        style->setParent(qApp);
    }
    return style;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QAction* action = actionOf(option, widget);
    const ColorScheme& s = themeOf(widget).colorScheme;
    if (action && action->property("heading").toBool()) {
        // Headings are painted completely here and return early, so they never get the hover
        // shade.
        painter->fillRect(option->rect, option->palette.window());
        QFont font = item->font;
        font.setBold(true);
        font.setPixelSize(11);
        painter->setFont(font);
        painter->setPen(s.onSurfaceVariant);
        painter->drawText(option->rect.adjusted(kHeadingLeftMargin, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          item->text);
        return;
    }

    // A copy, because the option is const and the base style is to draw from changed values.
    QStyleOptionMenuItem o = *item;
    // Qt passes label and shortcut in one string: "Save\tCtrl+S" splits at 4 into "Save" and
    // "Ctrl+S". Without a tab the index is -1 and the text stays whole. The base style then draws
    // only the label, and the shortcut follows below in its own grey.
    const int tab = o.text.indexOf(QLatin1Char('\t'));
    const QString shortcut = tab >= 0 ? o.text.mid(tab + 1) : QString();
    if (tab >= 0) o.text.truncate(tab);
    if (action) {
        // An action without the property yields an invalid colour and keeps the palette's.
        // Disabled items keep their greyed text.
        const QColor color = action->property("textColor").value<QColor>();
        if (color.isValid() && o.state & State_Enabled) {
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
                o.palette.setColor(role, color);
            }
        }
    }
    // The icon already shows whether the item is checked; otherwise the base style would add its
    // own indicator.
    if (!o.icon.isNull() && o.checkType != QStyleOptionMenuItem::NotCheckable) {
        o.checkType = QStyleOptionMenuItem::NotCheckable;
        o.checked = false;
    }
    painter->fillRect(o.rect, o.palette.window());
    // Disabled items get no shade when the pointer or the arrow keys reach them.
    if ((o.state & State_Selected) && (o.state & State_Enabled)) {
        QColor shade = s.onSurface;
        shade.setAlphaF(0.08f);
        painter->fillRect(o.rect, shade);
    }
    // Cleared after the shade is painted, or Fusion would cover it with its own highlight.
    o.state &= ~State_Selected;
    QProxyStyle::drawControl(element, &o, painter, widget);
    if (!shortcut.isEmpty()) {
        painter->setFont(o.font);
        // A factor below 100 darkens: 80 leaves about 80 percent of the brightness in a dark
        // theme, while 140 adds 40 percent in a light one. Both move the label towards the
        // background.
        painter->setPen(s.onSurfaceVariant.lighter(s.brightness == Brightness::dark ? 80 : 140));
        painter->drawText(o.rect.adjusted(0, 0, -kShortcutRightMargin, 0), Qt::AlignVCenter | Qt::AlignRight, shortcut);
    }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator) return result;
    // The heading is known by its text, as the action is not placed yet.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (menu) {
        for (const QAction* action : menu->actions()) {
            // The texts compare equal because a heading has no shortcut appended to its label.
            if (action->property("heading").toBool() && action->text() == item->text) {
                return {result.width(), headingHeight};
            }
        }
    }
    // The height is a minimum: 24 becomes 36, while an item of 50 stays at 50.
    return {result.width() + 16, std::max(result.height(), itemHeight)};
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // Matches the 20-pixel radio marks of the font items, which are then drawn without scaling.
    if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget)) return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // Greyed items are drawn flat, in their own colour.
    if (hint == SH_EtchDisabledText) return 0;
    // A menu taller than the screen scrolls, rather than spreading into
    // columns wider than a narrow window.
    if (hint == SH_Menu_Scrollable) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void resetMenu(QMenu* menu) {
    menu->clear();
    // The groups of the radio items go with them.
    qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    // The theme comes from the parent widget, so a menu passed here needs one.
    const ThemeData& theme = themeOf(menu->parentWidget());
    const ColorScheme& s = theme.colorScheme;
    menu->setStyle(MenuStyle::instance());
    QPalette palette = theme.palette();
    palette.setColor(QPalette::Window, DialogSurface::color(theme));
    palette.setColor(QPalette::Base, DialogSurface::color(theme));
    QColor greyed = s.onSurface;
    greyed.setAlphaF(0.25f);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        // Set for the disabled group alone; enabled items keep the theme's colours.
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    menu->setPalette(palette);
    QFont font = menu->font();
    font.setFamily(theme.fontFamily);
    font.setPixelSize(14);
    menu->setFont(font);
}

}  // namespace sarnel
