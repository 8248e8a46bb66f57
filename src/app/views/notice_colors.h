#pragma once

#include <QColor>
#include <QString>

#include "app/models/notice_kind.h"

namespace sarnel {

struct ColorScheme;

// The colours of a notice, its text on its background.
struct NoticeColors {
    QColor foreground;
    QColor background;
};

// A notice on the bar above the text (MessageBar): its kind's container colours.
NoticeColors messageBarColors(NoticeKind kind, const ColorScheme& scheme);
// A notice floating at the bottom (Snackbar): its kind's strong colours, news
// in the inverse surface's.
NoticeColors snackbarColors(NoticeKind kind, const ColorScheme& scheme);
// The text of a notice among the status bar's items, on the bar's own background.
QColor statusNoticeColor(NoticeKind kind, const ColorScheme& scheme);
// The Material icon beside a notice, so that its kind shows without its colour.
QString noticeIcon(NoticeKind kind);

}  // namespace sarnel
