#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "app/models/notice_kind.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace sarnel {

// A message across the window above the document that stays until it is
// answered or closed, as the information bars of desktop editors do: a
// failure that must not go unseen, a question about the document's file. It
// shows one message at a time, with its kind's icon and colours; a new one
// takes the place of the old. Each of
// its buttons closes it and then does its action; the close button at its
// end only closes it. It never takes the keyboard focus from the document.
class MessageBar : public QWidget {
    Q_OBJECT
public:
    struct Action {
        QString label;
        std::function<void()> run;
    };

    explicit MessageBar(QWidget* parent = nullptr);

    void showMessage(NoticeKind kind, const QString& text, std::vector<Action> actions = {});
    void dismiss();
    // The message on show; empty while hidden.
    QString message() const;
    NoticeKind kind() const { return m_kind; }
    // The button labelled `label`; null when none shows.
    QPushButton* button(const QString& label) const;
    QToolButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    QLabel* m_icon;
    QLabel* m_label;
    QHBoxLayout* m_buttons;
    QToolButton* m_close;
    NoticeKind m_kind = NoticeKind::error;
    std::vector<Action> m_actions;
};

}  // namespace sarnel
