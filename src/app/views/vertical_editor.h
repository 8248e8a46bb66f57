#pragma once

#include <QWidget>

class EditorProvider;
class MongolTextField;
class QScrollArea;
class SearchProvider;
class SettingsProvider;
struct TextStyle;

// The large area of the home screen that shows the document: the vertical
// text field bound to the editor state, inside an area that scrolls
// sideways as the vertical lines grow to the right.
class VerticalEditor : public QWidget {
    Q_OBJECT
public:
    VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                   QWidget* parent = nullptr);

    MongolTextField* textField() const { return m_field; }
    // The style of the editor text: the document's font, the chosen size and
    // line height, the theme's text colour.
    TextStyle editorTextStyle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void layoutField();

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
    QScrollArea* m_scrollArea;
    QWidget* m_content;
    MongolTextField* m_field;
};
