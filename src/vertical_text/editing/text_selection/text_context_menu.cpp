/*
 * Builds the menu from the delegate's state at the moment of the call. Each row is an action whose
 * callback goes back to the delegate with the toolbar as the cause. The enabled states are worked
 * out once, so a menu kept for later does not follow changes of the selection or the clipboard.
 */
#include "vertical_text/editing/text_selection/text_context_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "vertical_text/editing/text_selection/material_icon.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

namespace {

// Text after the tab lands in the menu's shortcut column as plain text. No shortcut is set on the
// action, so none is registered to compete with the field's own key handling.
void addItem(QMenu& menu, const QString& label, const QString& icon, QKeySequence::StandardKey key, bool enabled,
             std::function<void()> run) {
    // The key is shown, grey at the right; the field itself answers it.
    QAction* action = menu.addAction(materialIcon(icon, menu.palette().color(QPalette::WindowText), 20),
                                     label + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText));
    action->setEnabled(enabled);
    // With the menu as context object, the connection ends when the menu is deleted.
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
}

// An empty text counts as no text, which leaves paste greyed out.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

}  // namespace

QMenu* createTextContextMenu(TextSelectionDelegate& delegate, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("TextContextMenu"));
    const TextSelection selection = delegate.textEditingValue().selection;
    const bool hasRange = selection.isValid() && !selection.isCollapsed();
    // The callbacks keep this bare pointer, so the delegate must outlive the menu's use.
    TextSelectionDelegate* text = &delegate;
    constexpr auto kCause = SelectionChangedCause::toolbar;
    // Cut and paste are left out when the delegate disallows them, while copy stays listed and is
    // only greyed out.
    if (delegate.cutEnabled()) {
        addItem(*menu, QCoreApplication::translate("TextContextMenu", "剪切"), QStringLiteral("content_cut"),
                QKeySequence::Cut, hasRange, [text] { text->cutSelection(kCause); });
    }
    addItem(*menu, QCoreApplication::translate("TextContextMenu", "复制"), QStringLiteral("content_copy"),
            QKeySequence::Copy, delegate.copyEnabled() && hasRange, [text] { text->copySelection(kCause); });
    if (delegate.pasteEnabled()) {
        addItem(*menu, QCoreApplication::translate("TextContextMenu", "粘贴"), QStringLiteral("content_paste"),
                QKeySequence::Paste, selection.isValid() && clipboardHasText(), [text] { text->pasteText(kCause); });
    }
    menu->addSeparator();
    addItem(*menu, QCoreApplication::translate("TextContextMenu", "全选"), QStringLiteral("select_all"),
            QKeySequence::SelectAll, MongolTextSelectionControls::instance().canSelectAll(delegate),
            [text] { text->selectAll(kCause); });
    return menu;
}

}  // namespace sarnel
