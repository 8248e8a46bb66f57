#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace sarnel {

class ModalOverlay;

// The font picker of the compact layout: a sheet that slides up from the
// bottom edge with one row for each standard font, written in that font, and
// a row for the Menksoft font while the text is in Menksoft code. The row of
// the editor's font bears a check mark.
class FontPickerSheet {
    Q_DECLARE_TR_FUNCTIONS(FontPickerSheet)

public:
    // The families of the rows, in order.
    static QStringList families(bool isMenksoftCode);

    // Builds the sheet; its answer is the index of the chosen row in families().
    static ModalOverlay* create(QWidget* window, const QString& effectiveFont, bool isMenksoftCode);
    // Shows the sheet and waits: the chosen family, nothing when it was closed without a choice.
    static std::optional<QString> show(QWidget* window, const QString& effectiveFont, bool isMenksoftCode);
};

}  // namespace sarnel
