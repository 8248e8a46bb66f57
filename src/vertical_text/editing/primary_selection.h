#pragma once

#include <QPointer>
#include <QString>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

namespace detail {
class PrimarySelectionData;
}

// What one text offers as the window system's primary selection (X11): the
// text that selecting makes and a middle click pastes. The text is cut out
// only when a program asks for it, so that selecting in a book copies
// nothing; while this text owns the primary selection, a new range only
// moves the old offer.
class PrimarySelection {
public:
    PrimarySelection();
    ~PrimarySelection();
    PrimarySelection(const PrimarySelection&) = delete;
    PrimarySelection& operator=(const PrimarySelection&) = delete;

    // Whether the window system has a primary selection at all.
    static bool isSupported();
    // Offers `range` of `text`; an empty range leaves the last offer, as on X11 everywhere.
    void offer(const TextRope& text, TextRange range);
    // The primary selection's text, this program's or another's.
    static QString text();

private:
    // The clipboard deletes it when another program takes the selection.
    QPointer<detail::PrimarySelectionData> m_data;
};

}  // namespace sarnel
