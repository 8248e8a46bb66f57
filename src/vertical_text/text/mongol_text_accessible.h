#pragma once

#include <QAccessibleWidget>

namespace sarnel {

class MongolRichText;

// Describes read-only vertical text to assistive technology: a multi-line
// text that cannot be edited, with its value, character boxes and hit test
// read from the text's layout. MongolRichText registers it with
// QAccessible::installFactory.
class MongolTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MongolTextAccessible(MongolRichText* text);

    // Installs the factory that gives every MongolRichText this description; once.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface: no caret, no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    MongolRichText* richText() const;
    const QString& value() const;
};

}  // namespace sarnel
