// The "system" theme mode follows the desktop while the program runs.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/core/desktop_brightness.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/vertical_editor.h"
#include "app_test_support.h"

namespace sarnel {

namespace {

// Tells the window that the desktop changed its theme.
void desktopThemeChanged(SarnelApp& app) {
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(app.window(), &change);
    QApplication::processEvents();  // widgets take the new palette from the event loop
}

TEST(SarnelAppTheme, SystemModeFollowsTheDesktopWhenItChanges) {
    QTemporaryDir dir;
    SarnelApp app(dir.filePath("settings.ini"));
    ASSERT_TRUE(settingsLoaded(app));
    app.show();
    ASSERT_EQ(app.settings().themeMode(), ThemeMode::system);
    Brightness desktop = Brightness::dark;
    app.setDesktopBrightnessSource([&] { return desktop; });

    desktopThemeChanged(app);
    EXPECT_EQ(app.brightness(), Brightness::dark);
    EXPECT_EQ(themeOf(app.homeScreen()->editorView()).brightness, Brightness::dark);
    desktop = Brightness::light;
    desktopThemeChanged(app);
    EXPECT_EQ(app.brightness(), Brightness::light);

    // A chosen theme stays whatever the desktop does.
    app.settings().setThemeMode(ThemeMode::light);
    QApplication::processEvents();
    desktop = Brightness::dark;
    desktopThemeChanged(app);
    EXPECT_EQ(app.brightness(), Brightness::light);
    // Back in system mode the desktop's latest scheme applies at once.
    app.settings().setThemeMode(ThemeMode::system);
    EXPECT_EQ(app.brightness(), Brightness::dark);
}

TEST(SarnelAppTheme, ReadingTheDesktopLeavesTheProgramsPaletteAsItWas) {
    QTemporaryDir dir;
    SarnelApp app(dir.filePath("settings.ini"));
    app.settings().setThemeMode(ThemeMode::dark);
    const QPalette before = QApplication::palette();
    const Brightness desktop = desktopBrightness();
    EXPECT_EQ(QApplication::palette(), before);
    // The offscreen platform's own palette is light, whatever the program shows.
    EXPECT_EQ(desktop, Brightness::light);
}

}  // namespace

}  // namespace sarnel
