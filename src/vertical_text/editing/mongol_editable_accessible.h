#pragma once

#include <QAccessibleWidget>

namespace sarnel {

class MongolRenderEditable;
class TextSelectionDelegate;

// Describes the vertical text field to assistive technology: an editable
// multi-line text with its value, selection and caret. Reads the geometry from
// the render object and applies every change through its selection delegate
// with the cause keyboard. MongolEditableText registers it with
// QAccessible::installFactory.
class MongolEditableAccessible : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    MongolEditableAccessible(QWidget* widget, MongolRenderEditable& editable);

    // Installs the factory that gives every MongolEditableText this description; once.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TextSelectionDelegate* delegate() const;
    QString value() const;
    bool acceptsSelection() const;
    bool acceptsText() const;
    void applySelection(int base, int extent);
    void applyText(const QString& text);

    MongolRenderEditable& m_editable;
};

}  // namespace sarnel
