#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace sarnel {

class ModalOverlay;

// One button of an alert dialog, which closes the dialog with `answer`.
struct AlertButton {
    // A plain text button, one in the theme's error colour (an answer that
    // loses something), or the filled one (the answer that keeps the text).
    enum class Style { plain, warning, filled };

    QString label;
    QString name;  // its object name
    Style style;
    int answer;
};

// An alert dialog over the window: a title, a message and a row of buttons
// at its end. A press beside it does nothing; Escape closes it without an
// answer (ModalOverlay::noAnswer).
class AlertDialog {
public:
    // Builds the dialog over `window`, not yet open, named `name`; the button
    // at `focused` has the focus at first, so Enter presses it.
    static ModalOverlay* create(QWidget* window, const QString& name, const QString& title, const QString& message,
                                const std::vector<AlertButton>& buttons, std::size_t focused);
};

}  // namespace sarnel
