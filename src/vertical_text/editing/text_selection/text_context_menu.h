#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace sarnel {

class TextSelectionDelegate;

// The context menu of a vertical text: "剪切", "复制", "粘贴" and "全选"
// with their keys, each enabled as it applies and running the text's own
// clipboard operations. A text that cannot change (read-only) offers copy and
// select all only. The labels go through the application's translators
// (context "TextContextMenu"). The menu is the caller's to show and delete.
QMenu* createTextContextMenu(TextSelectionDelegate& delegate, QWidget* parent);

// Adds a text's user's own items to its context menu, given the selected text.
using TextContextMenuHook = std::function<void(QMenu& menu, const QString& selectedText)>;

}  // namespace sarnel
