#pragma once

#include <QWidget>

class EditorProvider;
class QLabel;

// The strip at the bottom of the home screen: encoding label, code badge,
// counts of characters, words and lines, and the modified mark.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(EditorProvider& editor, QWidget* parent = nullptr);

    QString encodingText() const;
    QString badgeText() const;
    QString statsText() const;
    bool showsModified() const;
    // The editor's notice about the last opened file; empty when none is shown.
    QString fileNoticeText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    EditorProvider& m_editor;
    QLabel* m_encoding;
    QLabel* m_badge;
    QLabel* m_characters;
    QLabel* m_words;
    QLabel* m_lines;
    QLabel* m_modified;
    QLabel* m_fileNotice;
};
