#pragma once

#include <QWidget>

class QToolButton;

namespace sarnel {

class CommandTable;
class EditorProvider;
class SettingsProvider;

// The shared frame of the menu bar and the compact toolbar: a row of fixed
// height on the app-bar colour with a thin bottom line, the document's title
// (shortened with an ellipsis when it does not fit), and round icon buttons.
// It refreshes on every change of the editor and the settings.
class TopBar : public QWidget {
    Q_OBJECT
public:
    TopBar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands, int height,
           QWidget* parent = nullptr);

    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Brings the title, the buttons' icons, tooltips and states up to date.
    virtual void refresh();

    // An icon button with `tooltip`, named `name`; its icon is set by setButtonIcon,
    // which draws it again only when the icon or the theme changed.
    QToolButton* addIconButton(const QString& name, const QString& tooltip);
    void setButtonIcon(QToolButton* button, const QString& icon);
    // Lays the bar out as one row: `leading`, the title taking the room left, then `trailing`.
    void layOutRow(QWidget* leading, const QList<QToolButton*>& trailing);
    // The icon and tooltip of the read-mode button, as the table shows the command.
    void refreshModeButton(QToolButton* button);

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    const CommandTable& m_commands;
    QWidget* m_title;
};

}  // namespace sarnel
