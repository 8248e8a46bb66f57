#pragma once

#include <QWidget>

class QMenu;

namespace sarnel {

class CommandTable;
class EditorProvider;
class MongolEditableText;
class MongolTextField;
class ReadModeView;
class SearchProvider;
class SettingsProvider;
class SidewaysScrollArea;
struct TextStyle;

// The large area of the home screen that shows the document. In edit mode it
// hosts the vertical text field bound to the editor state, inside an area
// that scrolls sideways as the vertical lines grow to the right; in read mode
// it shows the same text as static vertical text with the search matches.
// Switching modes keeps the view near the same text and leaves the document,
// its history and the caret alone. Ctrl+wheel zooms in both modes.
class VerticalEditor : public QWidget {
    Q_OBJECT
public:
    VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                   QWidget* parent = nullptr);

    MongolTextField* textField() const { return m_field; }
    SidewaysScrollArea* editArea() const { return m_editArea; }
    ReadModeView* readView() const { return m_readView; }
    bool showsReadMode() const { return m_showsReadMode; }
    // The offset of the text at the left edge of the area in the mode shown.
    int firstVisibleOffset() const;
    // The style of the editor text: the document's font, the chosen size and
    // line height, the theme's text colour.
    TextStyle editorTextStyle() const;
    // The commands whose "find" the text's context menu offers, with the
    // selection as the keyword.
    void setCommands(const CommandTable* commands) { m_commands = commands; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void refreshReadView();
    void switchMode(bool readMode);
    void layoutField();
    void zoom(int steps);
    // The offset of the text at the left edge of the edit area.
    int editFirstVisibleOffset() const;
    void editScrollToOffset(int offset);
    // The field's editable text.
    MongolEditableText& editable() const;
    // Hands the search matches and the theme's highlight colours to the controller.
    void showSearchMatches();
    // The context menu's last item: find, with `selected` as the keyword.
    void addFindItem(QMenu& menu, const QString& selected);

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
    SidewaysScrollArea* m_editArea;
    QWidget* m_content;
    MongolTextField* m_field;
    ReadModeView* m_readView;
    const CommandTable* m_commands = nullptr;
    bool m_showsReadMode = false;
};

}  // namespace sarnel
