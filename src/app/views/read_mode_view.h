#pragma once

#include <QList>
#include <QPointer>
#include <memory>

#include "app/core/app_theme.h"
#include "app/models/search_match.h"
#include "app/views/sideways_scroll_area.h"
#include "vertical_text/base/text_style.h"
#include "vertical_text/editing/primary_selection.h"
#include "vertical_text/editing/text_selection/text_context_menu.h"
#include "vertical_text/editing/text_selection_delegate.h"

class QMenu;

namespace sarnel {

class MongolRichText;
class TextRunCache;
struct TapDragDetails;

// The editor area in read mode: the document as static vertical text in an
// area that scrolls sideways, the search matches painted as in the editor,
// no caret and no input. An empty document shows the faded name of the
// program. The wheel, the scroll bar and the keys Page Up, Page Down, Home,
// End, Left and Right scroll it. The text can be selected and copied, as in
// a viewer: a click and drag selects (by words after a double click, by
// paragraphs after a triple click, Shift+click extends), Ctrl+C copies,
// Ctrl+A selects everything, the selection is the primary selection, and
// the context menu offers copy and select all.
class ReadModeView : public SidewaysScrollArea, private TextSelectionDelegate {
    Q_OBJECT
public:
    static constexpr int kInset = 16;  // around the text on every side
    static inline const QString placeholder = QStringLiteral("Sarnel");

    explicit ReadModeView(QWidget* parent = nullptr);

    // Shows `text` in `style`, with `matches` painted in the colours of the
    // theme of `brightness` (the one at `currentIndex` more strongly).
    void setContent(const TextRope& text, const TextStyle& style, const QList<SearchMatch>& matches, int currentIndex,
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

    // The selected range of the text; empty for none.
    TextRange selection() const { return m_selection.range(); }
    // Adds the user's items to the context menu, after copy and select all.
    void setContextMenuHook(TextContextMenuHook hook) { m_contextMenuHook = std::move(hook); }
    // The context menu while it is open.
    QMenu* contextMenu() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layoutText();
    const TextRope& plainText() const;
    // Selects and offers the selection as the primary selection.
    void select(TextSelection selection);
    void showSelection();
    // The text position under a point of the screen.
    TextPosition positionAt(QPointF globalPosition) const;
    // The unit a press or drag selects at `position`: a place (1), a word (2) or a paragraph (3).
    TextRange unitAt(TextPosition position, int tapCount) const;
    void onTapDown(const TapDragDetails& details);
    void onDragUpdate(const TapDragDetails& details);

    // ---- TextSelectionDelegate: what the context menu asks.
    TextEditingValue textEditingValue() const override;
    void userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause cause) override;
    void bringIntoView(TextPosition) override {}
    void hideToolbar(bool) override {}
    bool cutEnabled() const override { return false; }
    bool copyEnabled() const override { return true; }
    bool pasteEnabled() const override { return false; }
    bool selectAllEnabled() const override { return !m_showsPlaceholder; }
    void cutSelection(SelectionChangedCause) override {}
    void copySelection(SelectionChangedCause cause) override;
    void pasteText(SelectionChangedCause) override {}
    void selectAll(SelectionChangedCause cause) override;

    QWidget* m_content;
    MongolRichText* m_text;
    bool m_showsPlaceholder = false;
    // Its base stays where the press was; a collapsed one shows nothing.
    TextSelection m_selection;
    // What the press that began a drag selected.
    TextRange m_dragOrigin;
    PrimarySelection m_primarySelection;
    TextContextMenuHook m_contextMenuHook;
    QPointer<QMenu> m_contextMenu;
};

}  // namespace sarnel
