/*
 * Runs the whole application in a window and checks how its home screen reacts to window width,
 * read mode, the zoom buttons and the theme mode. The fixture builds a fresh app over a settings
 * file in a temporary directory, so a test starts without the choices another one stored. Tests
 * then drive the app through a resize, a click or a settings call and read the result back from
 * the widgets. The last test needs no window and compares theme colours directly.
 */
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app_test_support.h"
#include "app/screens/home_screen.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"

namespace sarnel {

namespace {

class HomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings must be loaded before the window shows, and the window must be shown
        // because isVisible() is false for any child of a hidden one.
        m_app = std::make_unique<SarnelApp>(m_dir.filePath("settings.ini"));
        ASSERT_TRUE(settingsLoaded(*m_app));
        m_app->show();
    }

    void resizeTo(int width) {
        m_app->window()->resize(width, 500);
        // Handles the pending resize and layout events, so that callers can read visibility and
        // geometry right away.
        QApplication::processEvents();
    }

    HomeScreen& home() { return *m_app->homeScreen(); }

    // Declared before the app so that it is destroyed after it: the settings file's directory
    // outlives the app using it.
    QTemporaryDir m_dir;
    std::unique_ptr<SarnelApp> m_app;
};

}  // namespace

TEST_F(HomeScreenTest, SixHundredPixelsIsNarrowSixHundredOneIsDesktop) {
    resizeTo(600);
    EXPECT_FALSE(home().isDesktopLayout());
    EXPECT_TRUE(home().toolbar()->isVisible());
    EXPECT_FALSE(home().menuBar()->isVisible());
    EXPECT_TRUE(home().zoomButtons()->isVisible());
    EXPECT_EQ(home().toolbar()->height(), 48);

    resizeTo(601);
    EXPECT_TRUE(home().isDesktopLayout());
    EXPECT_TRUE(home().menuBar()->isVisible());
    EXPECT_FALSE(home().toolbar()->isVisible());
    EXPECT_FALSE(home().zoomButtons()->isVisible());
    EXPECT_EQ(home().menuBar()->height(), 44);
}

TEST_F(HomeScreenTest, ReadModeHidesTheZoomButtons) {
    resizeTo(500);
    ASSERT_TRUE(home().zoomButtons()->isVisible());
    m_app->settings().toggleReadMode();
    // No events are processed after the toggle, so the buttons have to hide within the call
    // itself.
    EXPECT_FALSE(home().zoomButtons()->isVisible());
    m_app->settings().toggleReadMode();
    EXPECT_TRUE(home().zoomButtons()->isVisible());
}

TEST_F(HomeScreenTest, ZoomButtonsStepTheFontSize) {
    resizeTo(500);
    auto* zoomIn = home().zoomButtons()->findChild<QToolButton*>("zoom_in");
    auto* zoomOut = home().zoomButtons()->findChild<QToolButton*>("zoom_out");
    ASSERT_TRUE(zoomIn && zoomOut);
    zoomIn->click();
    EXPECT_EQ(m_app->settings().fontSize(), 24.0);
    zoomOut->click();
    zoomOut->click();
    // Two clicks take 24 down to 20, so one step is 2.
    EXPECT_EQ(m_app->settings().fontSize(), 20.0);
    // The buttons float inside the editor area.
    EXPECT_TRUE(home().rect().contains(home().zoomButtons()->geometry()));
}

TEST_F(HomeScreenTest, ZoomButtonsAreCircles) {
    resizeTo(500);
    auto* zoomIn = home().zoomButtons()->findChild<QToolButton*>("zoom_in");
    ASSERT_TRUE(zoomIn);
    const QImage image = zoomIn->grab().toImage();
    const QRgb fill = themeOf(zoomIn).colorScheme.primaryContainer.rgb();
    // A grab on a high-density screen has more pixels than the widget has logical units; at a
    // ratio of 2, the point (20, 4) is read from pixel (40, 8).
    const double scale = image.width() / double(zoomIn->width());
    const auto at = [&](int x, int y) { return image.pixel(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(20, 4), fill);  // the top of the circle
    EXPECT_NE(at(6, 6), fill);   // a corner that a rounded square would cover
    EXPECT_NE(at(33, 33), fill);
}

TEST_F(HomeScreenTest, ThemeFollowsTheStoredMode) {
    m_app->settings().setThemeMode(ThemeMode::dark);
    QApplication::processEvents();  // widgets take the new palette from the event loop
    EXPECT_EQ(m_app->brightness(), Brightness::dark);
    EXPECT_EQ(themeOf(&home()).brightness, Brightness::dark);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFF1A1A2E));
    m_app->settings().setThemeMode(ThemeMode::light);
    QApplication::processEvents();
    EXPECT_EQ(themeOf(&home()).brightness, Brightness::light);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFFF8F6F0));
}

TEST(AppTheme, EditorColours) {
    EXPECT_EQ(AppTheme::currentMatchColor(Brightness::light), AppTheme::currentMatchColor(Brightness::dark));
    EXPECT_NE(AppTheme::searchHighlightColor(Brightness::light), AppTheme::searchHighlightColor(Brightness::dark));
    // The value is ARGB: an alpha of 0x66 is 102 of 255, or 40% opaque.
    EXPECT_EQ(AppTheme::searchHighlightColor(Brightness::dark).rgba(), 0x66FFCA28u);
    EXPECT_EQ(AppTheme::editorBackground(Brightness::dark).rgba(), 0xFF0F0F23u);
    EXPECT_EQ(AppTheme::dark().cardColor.rgba(), 0xFF16213Eu);
    EXPECT_EQ(AppTheme::light().dividerColor.rgba(), 0xFFD0D0D0u);
}

}  // namespace sarnel
