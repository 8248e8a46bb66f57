#pragma once

#include <QList>
#include <memory>

#include "app/core/app_theme.h"
#include "app/models/search_match.h"
#include "app/views/sideways_scroll_area.h"
#include "vertical_text/base/text_style.h"

class MongolRichText;
class TextRunCache;

// The editor area in read mode: the document as static vertical text in an
// area that scrolls sideways, the search matches painted as in the editor,
// no caret, selection or input. An empty document shows the faded name of
// the program. The wheel, the scroll bar and the keys Page Up, Page Down,
// Home, End, Left and Right scroll it.
class ReadModeView : public SidewaysScrollArea {
    Q_OBJECT
public:
    static constexpr int kInset = 16;  // around the text on every side
    static inline const QString placeholder = QStringLiteral("Sarnel");

    explicit ReadModeView(QWidget* parent = nullptr);

    // Shows `text` in `style`, with `matches` painted in the colours of the
    // theme of `brightness` (the one at `currentIndex` more strongly).
    void setContent(const QString& text, const TextStyle& style, const QList<SearchMatch>& matches, int currentIndex,
                    Brightness brightness);
    // Lays the text out from the measurements in `cache` (the editor field's),
    // so that switching a book to read mode measures nothing again.
    void shareMeasurements(std::shared_ptr<TextRunCache> cache);

    MongolRichText* textView() const { return m_text; }
    bool showsPlaceholder() const { return m_showsPlaceholder; }
    // The offset of the text at the left edge of the visible part.
    int firstVisibleOffset() const;
    // Scrolls the line holding `offset` to the left edge.
    void scrollToOffset(int offset);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutText();

    QWidget* m_content;
    MongolRichText* m_text;
    bool m_showsPlaceholder = false;
};
