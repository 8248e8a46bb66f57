#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace sarnel {

class EditorProvider;
class FocusNode;
class MongolTextField;
class SearchProvider;
class TextEditingController;
struct TextEdit;

// The narrow vertical card at the left of the editor that drives the search:
// the counter, the vertical keyword field and (in replace mode) replacement
// field, the buttons that step through the matches, toggle case sensitivity
// and replace mode and close the panel, and the two replace buttons. It
// takes no space while the search is hidden.
//
// A step to a match (arrows, F3, a new keyword) puts the editor's caret at
// the match and asks for it to be revealed; a change of the document text
// searches again, keeping the current match at or after the caret.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 110;
    static constexpr int kReplaceModeWidth = 164;
    static inline const QString keywordHint = QStringLiteral(u"\u182C\u1820\u1822\u182C\u1824");
    static inline const QString replacementHint = QStringLiteral(u"\u1830\u1823\u182F\u1822\u182C\u1824");

    SearchPanel(SearchProvider& search, EditorProvider& editor, QWidget* parent = nullptr);
    ~SearchPanel() override;

    MongolTextField* keywordField() const { return m_keywordField; }
    MongolTextField* replacementField() const { return m_replacementField; }
    // The counter showing SearchProvider::matchInfo.
    QLabel* counter() const { return m_counter; }
    // F3 and Shift+F3, for the screen to bind: next and previous match while the panel shows.
    QList<QAction*> stepActions() const { return {m_nextAction, m_previousAction}; }

    void previousMatch();
    void nextMatch();
    void toggleCaseSensitive();
    void replaceCurrent();
    void replaceAll();
    // Hides the search, empties both fields and gives the editor the keyboard.
    void closePanel();

signals:
    // A brief message for the bottom of the screen ("已替换 3 处").
    void messageRequested(const QString& message);
    // The editor is to scroll so that `offset` shows.
    void revealRequested(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void refreshStyle();
    // The buttons' labels and tooltips in the interface's language.
    void retranslate();
    void onTextEdited(const TextEdit& edit);
    void onOpened();
    // Puts the editor's caret at the current match and asks to reveal it.
    void goToCurrentMatch();

    SearchProvider& m_search;
    EditorProvider& m_editor;
    TextEditingController* m_keywordController;
    TextEditingController* m_replacementController;
    FocusNode* m_keywordFocus;
    QLabel* m_counter;
    QWidget* m_keywordBox;
    QWidget* m_replacementBox;
    MongolTextField* m_keywordField;
    MongolTextField* m_replacementField;
    QToolButton* m_previousButton;
    QToolButton* m_nextButton;
    QToolButton* m_caseToggle;
    QToolButton* m_replaceToggle;
    QToolButton* m_closeButton;
    QWidget* m_replaceButtons;
    QPushButton* m_replaceButton;
    QPushButton* m_replaceAllButton;
    QAction* m_nextAction;
    QAction* m_previousAction;
    QAction* m_escapeAction;
    // The theme, font and mode the fields and icons were last styled for.
    QString m_styleKey;
    // Set while closePanel() empties the fields, whose changes then search nothing.
    bool m_closing = false;
};

}  // namespace sarnel
