#pragma once

#include <QWidget>

class EditorProvider;
class SettingsProvider;
class SearchProvider;

// The large area of the home screen that shows the document.
class VerticalEditor : public QWidget {
    Q_OBJECT
public:
    VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                   QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
};
