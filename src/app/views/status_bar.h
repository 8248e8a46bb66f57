#pragma once

#include <QWidget>
#include <optional>

#include "app/services/line_starts.h"
#include "app/services/text_stats_counter.h"

class QMenu;

namespace sarnel {

class EditorProvider;
class FlowLayout;
class StatusItem;

// The strip at the bottom of the home screen: encoding label (a click on it
// offers to read the file again in another encoding), code badge,
// counts of characters, words and lines, the caret's line and column, the
// modified mark and the notice about the last opened file (its icon and
// colour tell news, a warning and a failure apart), with a thin
// divider between neighbours. The items wrap onto further rows when the
// window is too narrow. The counts follow each edit without a pass over the
// whole text.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(EditorProvider& editor, QWidget* parent = nullptr);

    QString encodingText() const;
    QString badgeText() const;
    // "字符: N 词数: N 行: N"
    QString statsText() const;
    // "第 N 行，第 M 列": the caret's hard line and column.
    QString caretPlaceText() const;
    bool showsModified() const;
    // The editor's notice about the last opened file; empty when none is shown.
    QString fileNoticeText() const;
    // The colour of the notice's text, which tells its kind as its icon does.
    QColor fileNoticeColor() const;
    // The counts shown; while a long text is counted in the background, only partly known.
    TextStats stats() const { return m_counter.stats(); }
    bool isCounting() const { return m_counter.isCounting(); }
    // How many rows the items take.
    int rowCount() const;
    // Shows how much of a long text is laid out ("正在排版 45%"), or nothing.
    void setLayoutProgress(std::optional<double> progress);
    // Empty when no progress is shown.
    QString layoutProgressText() const;
    // The menu that a click on the encoding label opens: the encodings the
    // file can be read again in. Built anew each time it opens.
    QMenu* encodingMenu() const { return m_encodingMenu; }

signals:
    // A command id chosen in the encoding menu ("reopen:GB 18030").
    void commandChosen(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void refreshCaretPlace();
    // The texts that change only with the interface's language.
    void retranslate();
    void applyColors();

    EditorProvider& m_editor;
    TextStatsCounter m_counter;
    LineStarts m_lineStarts;
    FlowLayout* m_layout;
    StatusItem* m_encoding;
    StatusItem* m_badge;
    StatusItem* m_characters;
    StatusItem* m_words;
    StatusItem* m_lines;
    StatusItem* m_caret;
    StatusItem* m_modified;
    StatusItem* m_fileNotice;
    StatusItem* m_layoutProgress;
    QMenu* m_encodingMenu;
    std::optional<double> m_progress;
};

}  // namespace sarnel
