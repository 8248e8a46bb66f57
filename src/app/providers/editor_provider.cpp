#include "app/providers/editor_provider.h"

#include <algorithm>

#include "app/views/highlight_text_editing_controller.h"
#include "vertical_text/editing/focus_node.h"

EditorProvider::EditorProvider(QObject* parent)
    : QObject(parent), m_controller(new HighlightTextEditingController({}, this)), m_focusNode(new FocusNode(this)) {
    connect(m_controller, &TextEditingController::changed, this, &EditorProvider::onTextChanged);
}

EditorProvider::~EditorProvider() = default;

const QString& EditorProvider::text() const { return m_controller->text(); }

bool EditorProvider::containsMenksoftCode(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xE7FF; });
}

template <typename F>
void EditorProvider::withoutChangeHandling(F&& change) {
    m_listening = false;
    change();
    m_listening = true;
}

void EditorProvider::onTextChanged() {
    if (!m_listening) return;
    const QString& t = m_controller->text();
    if (t == m_document.content) return;  // selection or composing change only
    if (m_lastText != t) {
        pushUndo(m_lastText);
        m_lastText = t;
        m_redoStack.clear();
    }
    m_document.content = t;
    m_document.isModified = true;
    m_isMenksoftCode = containsMenksoftCode(t);
    emit changed();
}

void EditorProvider::pushUndo(const QString& text) {
    m_undoStack.push(text);
    if (m_undoStack.size() > std::size_t(maxUndoEntries)) m_undoStack.removeOldest();
}

void EditorProvider::undo() {
    if (m_undoStack.isEmpty()) return;
    m_redoStack.push(m_controller->text());
    applyText(m_undoStack.pop());
}

void EditorProvider::redo() {
    if (m_redoStack.isEmpty()) return;
    m_undoStack.push(m_controller->text());
    applyText(m_redoStack.pop());
}

void EditorProvider::applyText(const QString& text) {
    withoutChangeHandling([&] {
        m_controller->setText(text);
        m_document.content = text;
        m_lastText = text;
        m_document.isModified = true;
        m_isMenksoftCode = containsMenksoftCode(text);
    });
    emit changed();
}

void EditorProvider::setText(const QString& text) {
    withoutChangeHandling([&] {
        pushUndo(m_controller->text());
        m_redoStack.clear();
        const int base = m_controller->selection().baseOffset;
        m_controller->setText(text);
        m_document.content = text;
        m_document.isModified = true;
        m_lastText = text;
        m_isMenksoftCode = containsMenksoftCode(text);
        m_controller->setSelection(TextSelection::collapsed(std::clamp(base, 0, int(text.size()))));
    });
    emit changed();
}

void EditorProvider::newDocument() {
    withoutChangeHandling([&] {
        m_document = Document{};
        m_controller->setText(QString());
        m_lastText = QString();
        m_isMenksoftCode = false;
        m_undoStack.clear();
        m_redoStack.clear();
    });
    emit changed();
}

void EditorProvider::setActiveFont(const QString& name) {
    if (standardFonts.contains(name)) m_unicodeFont = name;
    emit changed();
}

void EditorProvider::requestFocus() { m_focusNode->requestFocus(); }

void EditorProvider::dispose() {
    disconnect(m_controller, nullptr, this, nullptr);
    delete m_controller;
    m_controller = nullptr;
    delete m_focusNode;
    m_focusNode = nullptr;
}
