#pragma once

#include <QWidget>

class QLabel;
class EditorProvider;

// The shared frame of the menu bar and the compact toolbar: a row of fixed
// height on the app-bar colour with a thin bottom line and the document's
// title centred.
class TopBar : public QWidget {
    Q_OBJECT
public:
    TopBar(EditorProvider& editor, int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void refresh();

    EditorProvider& m_editor;
    QLabel* m_title;
};
