/*
 * Provides the row shared by both toolbars: it paints the background, shows the title and makes
 * the icon buttons. Signals of the editor and the settings, and palette or language events, all
 * end in the virtual refresh, which a subclass extends for its own buttons. A subclass constructor
 * creates its buttons with addIconButton, places them with one call of layOutRow and then calls
 * refresh itself, since this constructor does not.
 */
#include "app/views/toolbar/top_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "app/core/app_theme.h"
#include "app/models/command_table.h"
#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/material_icon.h"

namespace sarnel {

namespace {

// The title: one line, centred, ending in an ellipsis when it does not fit.
class ElidedTitle : public QWidget {
public:
    explicit ElidedTitle(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("title"));
        // With its width hint ignored, a long title cannot force the window wider; the layout may
        // shrink it as far as needed.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont f = font();
        f.setPixelSize(16);
        f.setWeight(QFont::Medium);
        setFont(f);
    }

    void setText(const QString& text) {
        // refresh runs on each keystroke while the title rarely changes, so an equal text causes
        // no repaint.
        if (text == m_text) return;
        m_text = text;
        // The tooltip keeps the full title readable when the painted one is cut.
        setToolTip(text);
        update();
    }
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(themeOf(this).appBarForeground);
        // Shortened at painting time, so the text fits the current width after a resize without
        // further work.
        painter.drawText(rect(), Qt::AlignCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
};

}  // namespace

// The bar keeps references and owns none of the three objects, so they must outlive it.
TopBar::TopBar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands, int height, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_settings(settings), m_commands(commands), m_title(new ElidedTitle(this)) {
    setFixedHeight(height);
    // refresh is virtual, so the signal reaches the subclass's version.
    connect(&m_editor, &EditorProvider::changed, this, &TopBar::refresh);
    connect(&m_settings, &SettingsProvider::changed, this, &TopBar::refresh);
}

// The header knows the title only as a QWidget, as its class is local here. The cast holds because
// the constructor sets m_title and nothing replaces it.
QString TopBar::title() const { return static_cast<ElidedTitle*>(m_title)->text(); }

QToolButton* TopBar::addIconButton(const QString& name, const QString& tooltip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::NoFocus);  // the editor keeps the keyboard
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void TopBar::setButtonIcon(QToolButton* button, const QString& icon) {
    // Drawn again only when the icon or the theme changed, not on every keystroke.
    const ThemeData& theme = themeOf(this);
    // For example "undo/dark". A new button has no such property, and its empty string never
    // equals a key, so the first call always draws.
    const QString key = icon + (theme.isDark() ? QStringLiteral("/dark") : QStringLiteral("/light"));
    if (button->property("iconKey").toString() == key) return;
    button->setProperty("iconKey", key);
    const ColorScheme& s = theme.colorScheme;
    QColor hover = s.onSurface;
    hover.setAlphaF(0.08f);
    QColor pressed = s.onSurface;
    pressed.setAlphaF(0.12f);
    // The radius of 20 is half the button's 40 pixels, which makes the hover shade a circle.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; background: transparent; }"
                                         "QToolButton:hover { background: %1; }"
                                         "QToolButton:pressed { background: %2; }")
                              .arg(cssColor(hover), cssColor(pressed)));
    QIcon result = materialIcon(icon, theme.appBarForeground);
    QColor disabled = theme.appBarForeground;
    disabled.setAlphaF(0.38f);
    // Supplies the disabled look at 38 percent opacity; otherwise Qt would derive its own grey
    // version.
    result.addPixmap(materialIcon(icon, disabled).pixmap(24, 24), QIcon::Disabled);
    button->setIcon(result);
}

void TopBar::layOutRow(QWidget* leading, const QList<QToolButton*>& trailing) {
    // Installs the layout on the bar. A widget takes one layout, so this may run once per bar.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(0);
    row->addWidget(leading);
    // The stretch of 1 gives the title the room that the other widgets leave and pushes the
    // trailing buttons to the right edge.
    row->addWidget(m_title, 1);
    for (QToolButton* button : trailing) row->addWidget(button);
}

void TopBar::refreshModeButton(QToolButton* button) {
    const QString id = QStringLiteral("toggle_read");
    // Icon and label are read anew each time, because the table's answer may differ once the mode
    // has changed.
    setButtonIcon(button, m_commands.icon(id));
    button->setToolTip(m_commands.label(id));
}

void TopBar::refresh() {
    static_cast<ElidedTitle*>(m_title)->setText(m_editor.displayTitle());
}

void TopBar::changeEvent(QEvent* event) {
    // A new palette needs redrawn icons, a new language new labels; the virtual call covers the
    // subclass's buttons too.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void TopBar::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.appBarBackground);
    QColor line = theme.colorScheme.outlineVariant;
    line.setAlphaF(0.3f);
    // Painted after the background, on the last pixel row: y = 43 in a bar 44 pixels high.
    painter.fillRect(QRectF(0, height() - 1, width(), 1), line);
}

}  // namespace sarnel
