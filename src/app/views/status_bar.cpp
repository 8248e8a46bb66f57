#include "app/views/status_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/services/search_service.h"

namespace {

QLabel* makeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(11);
    label->setFont(font);
    return label;
}

QString colorCss(const QColor& c) { return c.name(QColor::HexArgb); }

}  // namespace

StatusBar::StatusBar(EditorProvider& editor, QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_encoding(makeLabel(this)),
      m_badge(new QLabel(this)),
      m_characters(makeLabel(this)),
      m_words(makeLabel(this)),
      m_lines(makeLabel(this)),
      m_modified(makeLabel(this)),
      m_fileNotice(makeLabel(this)) {
    setObjectName(QStringLiteral("StatusBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setSpacing(24);
    for (QLabel* label : {m_encoding, m_badge, m_characters, m_words, m_lines, m_modified, m_fileNotice}) {
        layout->addWidget(label);
    }
    layout->addStretch(1);
    connect(&m_editor, &EditorProvider::changed, this, &StatusBar::refresh);
    refresh();
}

QString StatusBar::encodingText() const { return m_encoding->text(); }
QString StatusBar::badgeText() const { return m_badge->text(); }
bool StatusBar::showsModified() const { return !m_modified->isHidden(); }
QString StatusBar::fileNoticeText() const { return m_fileNotice->isHidden() ? QString() : m_fileNotice->text(); }

QString StatusBar::statsText() const {
    return m_characters->text() + QLatin1Char(' ') + m_words->text() + QLatin1Char(' ') + m_lines->text();
}

void StatusBar::refresh() {
    const ThemeData& theme = themeOf(this);
    const ColorScheme& s = theme.colorScheme;
    const TextStats stats = SearchService::getTextStats(m_editor.text());
    const bool menksoft = m_editor.isMenksoftCode();

    m_encoding->setText(m_editor.document().encoding);
    m_badge->setText(menksoft ? QStringLiteral("蒙科立编码") : QStringLiteral("标准编码"));
    m_badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px;"
                                          " padding: 2px 6px; font-size: 10pt; font-weight: 600; }")
                               .arg(colorCss(menksoft ? s.tertiaryContainer : s.primaryContainer),
                                    colorCss(menksoft ? s.onTertiaryContainer : s.onPrimaryContainer)));
    m_characters->setText(QStringLiteral("字符: %1").arg(stats.characterCount));
    m_words->setText(QStringLiteral("词数: %1").arg(stats.wordCount));
    m_lines->setText(QStringLiteral("行: %1").arg(stats.lineCount));
    m_modified->setText(QStringLiteral("已修改"));
    m_modified->setVisible(m_editor.document().isModified);
    m_fileNotice->setText(m_editor.fileNotice());
    m_fileNotice->setVisible(!m_editor.fileNotice().isEmpty());

    for (QLabel* label : {m_encoding, m_characters, m_words, m_lines}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, s.onSurfaceVariant);
        label->setPalette(pal);
    }
    QPalette pal = m_modified->palette();
    pal.setColor(QPalette::WindowText, s.primary);
    m_modified->setPalette(pal);
    pal.setColor(QPalette::WindowText, s.error);
    m_fileNotice->setPalette(pal);
    update();
}

void StatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) refresh();
    QWidget::changeEvent(event);
}

void StatusBar::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::statusBarColor(theme.brightness));
    QColor line = theme.colorScheme.outlineVariant;
    line.setAlphaF(0.3f);
    painter.fillRect(QRectF(0, 0, width(), 1), line);
}
