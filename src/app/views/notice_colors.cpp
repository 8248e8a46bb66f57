/*
 * Maps a kind of notice to theme colours and an icon name, so that each place showing notices
 * draws a given kind alike. In each function the information kind leaves the switch and takes the
 * neutral return below it, which also covers a value outside the enumeration.
 */
#include "app/views/notice_colors.h"

#include "app/core/app_theme.h"

namespace sarnel {

// The foreground comes first in the pair, then the background it is drawn on.
NoticeColors messageBarColors(NoticeKind kind, const ColorScheme& s) {
    switch (kind) {
    case NoticeKind::error: return {s.onErrorContainer, s.errorContainer};
    case NoticeKind::warning: return {s.onWarningContainer, s.warningContainer};
    case NoticeKind::information: break;
    }
    return {s.onSecondaryContainer, s.secondaryContainer};
}

// Errors and warnings use the full colours here, not the container ones of the message bar.
NoticeColors snackbarColors(NoticeKind kind, const ColorScheme& s) {
    switch (kind) {
    case NoticeKind::error: return {s.onError, s.error};
    case NoticeKind::warning: return {s.onWarning, s.warning};
    case NoticeKind::information: break;
    }
    return {s.onInverseSurface, s.inverseSurface};
}

QColor statusNoticeColor(NoticeKind kind, const ColorScheme& s) {
    switch (kind) {
    case NoticeKind::error: return s.error;
    case NoticeKind::warning: return s.warning;
    case NoticeKind::information: break;
    }
    return s.onSurfaceVariant;
}

// The names are those materialIcon() is given, not text for the user, so they are not translated.
QString noticeIcon(NoticeKind kind) {
    switch (kind) {
    case NoticeKind::error: return QStringLiteral("error");
    case NoticeKind::warning: return QStringLiteral("warning");
    case NoticeKind::information: break;
    }
    return QStringLiteral("info");
}

}  // namespace sarnel
