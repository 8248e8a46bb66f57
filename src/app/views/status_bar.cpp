/*
 * Keeps a row of small text items in step with the editor and paints the dividers between them.
 * Each edit goes to the counter and the line starts, while the editor's change signal and the
 * counter's callback lead to refresh(), which rewrites the texts from the current state. A caret
 * move alone rewrites just the place. Theme and language changes arrive through changeEvent().
 */
#include "app/views/status_bar.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <cmath>
#include <optional>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/views/flow_layout.h"
#include "app/views/material_icon.h"
#include "app/views/notice_colors.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/menu_style.h"

namespace sarnel {

namespace {

constexpr int kIconSize = 12;
constexpr int kIconGap = 4;
constexpr int kItemTextSize = 11;
constexpr int kBadgeTextSize = 10;
constexpr int kDividerGap = 12;  // on each side of a divider
constexpr int kDividerHeight = 14;
constexpr int kRowGap = 4;

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

}  // namespace

// One item of the bar: an optional Material icon and a text, or a badge (a
// text on a rounded background).
class StatusItem : public QWidget {
public:
    // The font is set before any text arrives, because setText() shapes and measures with it.
    // Plain text format keeps characters such as "<" from being read as markup.
    StatusItem(QString icon, int textSize, int weight, QWidget* parent)
        : QWidget(parent), m_icon(std::move(icon)) {
        QFont f = font();
        f.setPixelSize(textSize);
        f.setWeight(QFont::Weight(weight));
        setFont(f);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_shaped.setTextFormat(Qt::PlainText);
    }

    QString text() const { return m_text; }
    // The text is shaped once here, for measuring and for every paint: the
    // counts and the caret's place change on every key.
    void setText(const QString& text) {
        // refresh() sets the texts again on every change of the editor, so an equal text leaves
        // here without being shaped again.
        if (text == m_text) return;
        const QSize before = sizeHint();
        m_text = text;
        m_shaped.setText(text);
        m_shaped.prepare(QTransform(), font());
        setAccessibleName(text);
        // A count of the same number of digits keeps the layout as it is.
        if (sizeHint() != before) updateGeometry();
        update();
    }
    void setColors(QColor foreground, std::optional<QColor> background) {
        m_foreground = foreground;
        m_background = background;
        // The icon's colour is baked into the pixmap, so a new foreground needs a new pixmap;
        // paintEvent() then only copies it.
        m_iconPixmap = m_icon.isEmpty() ? QPixmap() : materialIcon(m_icon, foreground, kIconSize).pixmap(kIconSize);
        update();
    }
    QColor foreground() const { return m_foreground; }
    // Shows the Material icon `icon` (none when empty) in `foreground`.
    void setIcon(const QString& icon, QColor foreground) {
        if (icon == m_icon && foreground == m_foreground) return;  // refreshed on every key
        // Every icon takes the same room, so the layout is affected only when an icon appears or
        // goes, not when one replaces another.
        const bool resized = icon.isEmpty() != m_icon.isEmpty();
        // Stored before setColors(), which draws the pixmap from m_icon.
        m_icon = icon;
        setColors(foreground, m_background);
        if (resized) updateGeometry();
    }

    // The width is the shaped text rounded up, then icon and gap, then padding. A text 30.2 wide
    // with an icon and no background gives 31 + 12 + 4 = 47; the same text as a badge without an
    // icon gives 31 + 6 + 6 = 43. paintEvent() has to use the same parts, or the text would not
    // fit.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const QMargins padding = this->padding();
        int width = int(std::ceil(m_shaped.size().width()));
        int height = metrics.height();
        if (!m_icon.isEmpty()) {
            width += kIconSize + kIconGap;
            height = std::max(height, kIconSize);
        }
        return QSize(width, height).grownBy(padding);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Makes the item a button that runs `onClick` when clicked.
    void setClickable(std::function<void()> onClick) {
        m_onClick = std::move(onClick);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The release must fall inside the item, so a press that is dragged away before letting go
    // runs nothing. Without a callback the event takes its usual course.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (m_onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_onClick();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_background) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()), 4, 4);
            painter.fillPath(shape, *m_background);
        }
        QRect content = rect().marginsRemoved(padding());
        if (!m_icon.isEmpty()) {
            painter.drawPixmap(content.x(), content.y() + (content.height() - kIconSize) / 2, m_iconPixmap);
            // Moves only the left edge, past the icon and its gap: the 16 pixels that sizeHint()
            // added.
            content.setLeft(content.left() + kIconSize + kIconGap);
        }
        painter.setPen(m_foreground);
        const int top = content.y() + (content.height() - int(std::ceil(m_shaped.size().height()))) / 2;
        painter.drawStaticText(content.x(), top, m_shaped);
    }

private:
    // Only an item with a background is padded; the others are as wide as their content, so the
    // layout's gap alone separates them.
    QMargins padding() const { return m_background ? QMargins(6, 2, 6, 2) : QMargins(); }

    QString m_icon;
    QString m_text;
    QStaticText m_shaped;
    QColor m_foreground;
    std::optional<QColor> m_background;
    QPixmap m_iconPixmap;
    std::function<void()> m_onClick;
};

// The gap of 2 * 12 + 1 = 25 pixels holds a one-pixel divider with 12 pixels on each side. The
// counter's callback runs refresh(), which touches every item, so the text is handed to the
// counter only in the body, when all the items exist.
StatusBar::StatusBar(EditorProvider& editor, QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_counter([this] { refresh(); }),
      m_layout(new FlowLayout(2 * kDividerGap + 1, kRowGap, this)),
      m_encoding(new StatusItem(QStringLiteral("code"), kItemTextSize, 400, this)),
      m_badge(new StatusItem(QString(), kBadgeTextSize, 600, this)),
      m_characters(new StatusItem(QStringLiteral("text_fields"), kItemTextSize, 400, this)),
      m_words(new StatusItem(QStringLiteral("abc"), kItemTextSize, 400, this)),
      m_lines(new StatusItem(QStringLiteral("format_list_numbered"), kItemTextSize, 400, this)),
      m_caret(new StatusItem(QStringLiteral("location_on"), kItemTextSize, 400, this)),
      m_modified(new StatusItem(QStringLiteral("edit"), kItemTextSize, 400, this)),
      m_fileNotice(new StatusItem(QString(), kItemTextSize, 400, this)),
      m_layoutProgress(new StatusItem(QStringLiteral("hourglass_empty"), kItemTextSize, 400, this)),
      m_encodingMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("StatusBar"));
    m_layout->setContentsMargins(12, 4, 12, 4);
    // The order here is the order on screen.
    for (StatusItem* item :
         {m_encoding, m_badge, m_characters, m_words, m_lines, m_caret, m_modified, m_fileNotice, m_layoutProgress}) {
        m_layout->addWidget(item);
    }
    m_layoutProgress->hide();
    m_encoding->setClickable([this] {
        // A document without a file path has nothing to read again, so the click opens no menu.
        if (!m_editor.document().filePath) return;
        resetMenu(m_encodingMenu);
        addEncodingItems(m_encodingMenu, m_editor.document().encoding);
        // The menu opens upward, its bottom at the label's top edge. Its height is known only
        // after the items are added.
        m_encodingMenu->popup(m_encoding->mapToGlobal(QPoint(0, 0)) - QPoint(0, m_encodingMenu->sizeHint().height()));
    });
    // Connected once to the menu itself, not to its actions, so it goes on working when the items
    // are rebuilt.
    onCommandChosen(m_encodingMenu, this, [this](const QString& id) { emit commandChosen(id); });
    // Both start from the whole text and are then moved along by single edits. The line starts
    // receive the edit without the text, so no edit may pass them by.
    m_counter.reset(m_editor.text());
    m_lineStarts.reset(m_editor.text());
    connect(&m_editor, &EditorProvider::textEdited, this, [this](const TextEdit& edit) {
        m_counter.apply(edit, m_editor.text());
        m_lineStarts.apply(edit);
    });
    connect(&m_editor, &EditorProvider::changed, this, &StatusBar::refresh);
    // A caret that moves without an edit moves the place too.
    connect(m_editor.controller(), &TextEditingController::changed, this, &StatusBar::refreshCaretPlace);
    applyColors();
    // Also fills the remaining texts for the first time, as it ends in refresh().
    retranslate();
}

void StatusBar::retranslate() {
    m_modified->setText(tr("已修改"));
    m_encoding->setToolTip(tr("以其他编码重新打开"));
    // The progress is kept in m_progress so that its text can be made again in the new language.
    setLayoutProgress(m_progress);
    refresh();
}

QString StatusBar::encodingText() const { return m_encoding->text(); }
QString StatusBar::badgeText() const { return m_badge->text(); }
// isHidden() tells whether the item itself was hidden, so the answer holds even while the window
// is not on screen.
bool StatusBar::showsModified() const { return !m_modified->isHidden(); }
QString StatusBar::fileNoticeText() const { return m_fileNotice->isHidden() ? QString() : m_fileNotice->text(); }
QColor StatusBar::fileNoticeColor() const { return m_fileNotice->foreground(); }

QString StatusBar::statsText() const {
    return m_characters->text() + QLatin1Char(' ') + m_words->text() + QLatin1Char(' ') + m_lines->text();
}

// Rows count from 0, so the highest row plus one is the count: rows 0, 0 and 1 give 2. An item
// whose row is -1 adds nothing.
int StatusBar::rowCount() const {
    int rows = 0;
    for (int i = 0; i < m_layout->count(); ++i) rows = std::max(rows, m_layout->rowOf(i) + 1);
    return rows;
}

void StatusBar::setLayoutProgress(std::optional<double> progress) {
    m_progress = progress;
    // The percentage is cut, not rounded: 0.456 shows 45 and 0.999 shows 99, so 100 appears only
    // once the progress reaches 1.
    if (progress) m_layoutProgress->setText(tr("正在排版 %1%").arg(int(*progress * 100)));
    m_layoutProgress->setVisible(progress.has_value());
}

QString StatusBar::layoutProgressText() const {
    return m_layoutProgress->isHidden() ? QString() : m_layoutProgress->text();
}

void StatusBar::refresh() {
    const TextStats stats = m_counter.stats();
    m_encoding->setText(m_editor.document().encoding);
    const QString badge = m_editor.isMenksoftCode() ? tr("蒙科立编码") : tr("标准编码");
    // The badge's text doubles as the record of the code last shown, so the items are recoloured
    // only when it changes and not on every key.
    if (badge != m_badge->text()) {
        m_badge->setText(badge);
        applyColors();
    }
    // A long text just opened is counted in the background: its counts show once they are known.
    const auto count = [this](int value) { return m_counter.isCounting() ? QStringLiteral("…") : QString::number(value); };
    m_characters->setText(tr("字符: %1").arg(count(stats.characterCount)));
    m_words->setText(tr("词数: %1").arg(count(stats.wordCount)));
    m_lines->setText(tr("行: %1").arg(count(stats.lineCount)));
    refreshCaretPlace();
    m_modified->setVisible(m_editor.document().isModified);
    const QString notice = m_editor.fileNotice();
    const NoticeKind kind = m_editor.fileNoticeKind();
    m_fileNotice->setText(notice);
    // The kind can change while the theme stays the same, so the icon and colour are set here as
    // well as in applyColors().
    m_fileNotice->setIcon(noticeIcon(kind), statusNoticeColor(kind, themeOf(this).colorScheme));
    m_fileNotice->setVisible(!notice.isEmpty());
}

void StatusBar::refreshCaretPlace() {
    // With a selection, the place shown is that of its extent, not its base.
    const LineStarts::Place place = m_lineStarts.placeOf(m_editor.controller()->selection().extentOffset);
    m_caret->setText(tr("第 %1 行，第 %2 列").arg(place.line).arg(place.column));
}

QString StatusBar::caretPlaceText() const { return m_caret->text(); }

// The modified mark, the notice and the badge stay out of the loop because each has colours of its
// own. Empty braces mean no background, and so no padding.
void StatusBar::applyColors() {
    const ColorScheme& s = themeOf(this).colorScheme;
    for (StatusItem* item : {m_encoding, m_characters, m_words, m_lines, m_caret, m_layoutProgress}) {
        item->setColors(s.onSurfaceVariant, {});
    }
    m_modified->setColors(s.primary, {});
    m_fileNotice->setColors(statusNoticeColor(m_editor.fileNoticeKind(), s), {});
    if (m_editor.isMenksoftCode()) {
        m_badge->setColors(s.onTertiaryContainer, s.tertiaryContainer);
    } else {
        m_badge->setColors(s.onPrimaryContainer, s.primaryContainer);
    }
}

void StatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyColors();
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void StatusBar::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    const QColor line = withOpacity(theme.colorScheme.outlineVariant, 0.3);
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::statusBarColor(theme.brightness));
    painter.fillRect(QRectF(0, 0, width(), 1), line);
    // A divider between two neighbours of one row, centred in the gap between them.
    QWidget* previous = nullptr;
    int previousRow = -1;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget* item = m_layout->itemAt(i)->widget();
        const int row = m_layout->rowOf(i);
        // An item without a row is passed over and does not become the previous one, so its
        // neighbours on either side still get a single divider between them.
        if (row < 0) continue;
        if (previous && row == previousRow) {
            const QRect a = previous->geometry();
            const QRect b = item->geometry();
            // Adding 1 rounds a half up: centres at 12 and 13 give 13, and the divider covers 14
            // pixels from 6 on.
            const int centre = (a.center().y() + b.center().y() + 1) / 2;
            // QRect::right() is the last pixel inside, hence the 1. An item at 12 with width 50
            // ends at 61, its gap runs from 62 to 86, and the divider stands at 74.
            painter.fillRect(QRect(a.right() + 1 + kDividerGap, centre - kDividerHeight / 2, 1, kDividerHeight), line);
        }
        previous = item;
        previousRow = row;
    }
}

}  // namespace sarnel
