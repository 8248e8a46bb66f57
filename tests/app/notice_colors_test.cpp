// Notices in their kinds' colours: news, warnings and failures told apart,
// and readable on the light and the dark theme.
#include <QApplication>
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/views/message_bar.h"
#include "app/views/notice_colors.h"
#include "app/views/snackbar.h"
#include "app/views/status_bar.h"
#include "file_test_support.h"

namespace sarnel {

namespace {

// The contrast ratio of two colours as WCAG 2 defines it: 1 for the same
// colour, 21 for black on white; text wants 4.5 at least.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr NoticeKind kKinds[] = {NoticeKind::information, NoticeKind::warning, NoticeKind::error};
constexpr double kReadable = 4.5;

const ThemeData& themeOf(Brightness brightness) {
    return brightness == Brightness::dark ? AppTheme::dark() : AppTheme::light();
}

}  // namespace

// Each kind reads well where it shows, in both themes, and the status bar
// tells the three apart by colour (the icons tell them apart too).
TEST(NoticeColors, EveryKindIsReadableInBothThemes) {
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        const ColorScheme& s = themeOf(brightness).colorScheme;
        const QColor statusBar = AppTheme::statusBarColor(brightness);
        QList<QRgb> statusColors;
        for (const NoticeKind kind : kKinds) {
            const std::string where =
                std::string(brightness == Brightness::dark ? "dark " : "light ") + std::to_string(int(kind));
            EXPECT_GE(contrast(statusNoticeColor(kind, s), statusBar), kReadable) << where;
            const NoticeColors bar = messageBarColors(kind, s);
            EXPECT_GE(contrast(bar.foreground, bar.background), kReadable) << where;
            const NoticeColors floating = snackbarColors(kind, s);
            EXPECT_GE(contrast(floating.foreground, floating.background), kReadable) << where;
            statusColors << statusNoticeColor(kind, s).rgb();
        }
        EXPECT_EQ(QSet<QRgb>(statusColors.begin(), statusColors.end()).size(), 3);
        EXPECT_NE(messageBarColors(NoticeKind::warning, s).background, messageBarColors(NoticeKind::error, s).background);
    }
}

// The status bar's notice shows in its kind's colour: before, news (a file
// reloaded, recovered or now saved as UTF-8) showed in the error colour.
TEST(NoticeColors, TheStatusBarShowsEachNoticeInItsKindsColour) {
    WorkFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        EditorProvider editor;
        StatusBar bar(editor);
        bar.setPalette(themeOf(brightness).palette());
        const ColorScheme& s = themeOf(brightness).colorScheme;
        struct Case {
            const char* name;
            std::function<void()> make;
            NoticeKind kind;
        };
        const Case cases[] = {
            {"saved as UTF-8",
             [&] {
                 ASSERT_TRUE(editor.openFilePath(folder.write("latin.txt", "caf\xE9")));
                 ASSERT_EQ(editor.document().encoding, "Latin-1");
                 ASSERT_TRUE(editor.save());
             },
             NoticeKind::information},
            {"undecodable bytes",
             [&] { ASSERT_TRUE(editor.openFilePath(folder.write("odd.txt", QByteArray("\xFF\xFE\x00\xD8", 4)))); },
             NoticeKind::warning},
            {"cannot open", [&] { ASSERT_FALSE(editor.openFilePath(folder.filePath("missing.txt"))); },
             NoticeKind::error},
        };
        for (const Case& c : cases) {
            c.make();
            EXPECT_EQ(editor.fileNoticeKind(), c.kind) << c.name;
            EXPECT_FALSE(bar.fileNoticeText().isEmpty()) << c.name;
            EXPECT_EQ(bar.fileNoticeColor(), statusNoticeColor(c.kind, s)) << c.name;
        }
        // A change of theme recolours the notice on show.
        bar.setPalette(themeOf(brightness == Brightness::dark ? Brightness::light : Brightness::dark).palette());
        EXPECT_NE(bar.fileNoticeColor(), statusNoticeColor(NoticeKind::error, s));
        editor.dispose();
    }
}

// A floating message on show when the theme changes takes the new theme's
// colours: before, its text kept the old theme's, light on light.
TEST(NoticeColors, AFloatingMessageFollowsAChangeOfTheme) {
    QWidget window;
    window.setPalette(AppTheme::light().palette());
    window.resize(600, 400);
    Snackbar snackbar(&window);
    window.show();
    for (const NoticeKind kind : kKinds) {
        window.setPalette(AppTheme::light().palette());
        snackbar.showMessage(QStringLiteral("已导出图片"), kind);
        window.setPalette(AppTheme::dark().palette());
        const QLabel* label = snackbar.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  snackbarColors(kind, AppTheme::dark().colorScheme).foreground)
            << int(kind);
    }
}

}  // namespace sarnel
