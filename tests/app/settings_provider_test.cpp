/*
 * Runs SettingsProvider against a real INI file in a temporary directory that is new for each
 * test. Starting values go into the file through QSettings before a provider exists, since the
 * provider reads them in a load that ends only once the event loop runs. Tests then change
 * settings through the provider and check them in its getters, in the file, or in a second
 * provider on the same path, which plays the part of a restart.
 */
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/providers/settings_provider.h"
#include "app/services/interface_language.h"

namespace sarnel {

namespace {

class SettingsProviderTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath("settings.ini"); }

    // A provider whose load has finished.
    std::unique_ptr<SettingsProvider> loaded() {
        auto provider = std::make_unique<SettingsProvider>(file());
        // The spy is attached after construction, so this relies on the signal being emitted
        // later, from the event loop that wait() runs. After a timeout the expectation fails, but
        // the provider is still returned.
        QSignalSpy spy(provider.get(), &SettingsProvider::loaded);
        EXPECT_TRUE(spy.wait(2000));
        return provider;
    }

    void store(const QString& key, const QVariant& value) {
        // The local QSettings writes its pending changes when it is destroyed at the end of this
        // function, so a provider made next finds the value in the file.
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(SettingsProviderTest, DefaultsUntilTheLoadAnnouncesOnce) {
    // 30 differs from the default 22, so the checks before the wait can tell a default from a
    // value that was loaded early.
    store("font_size", 30.0);
    SettingsProvider provider(file());
    EXPECT_EQ(provider.fontSize(), 22.0);
    EXPECT_EQ(provider.lineHeight(), 1.5);
    EXPECT_EQ(provider.themeMode(), ThemeMode::system);
    EXPECT_TRUE(provider.recentFiles().isEmpty());
    EXPECT_FALSE(provider.readMode());
    // Both spies are attached before the event loop runs, so the single change counted below
    // covers the whole load.
    QSignalSpy changed(&provider, &SettingsProvider::changed);
    QSignalSpy done(&provider, &SettingsProvider::loaded);
    ASSERT_TRUE(done.wait(2000));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(provider.fontSize(), 30.0);
}

TEST_F(SettingsProviderTest, ZoomAndFontSizeClamp) {
    struct Case {
        double start;
        void (SettingsProvider::*step)();
        double expected;
    };
    // A step is 2 and the range is 12 to 48: 13 would become 11 and stops at 12. 60 loads as 48
    // first, so zooming out gives 46, not 58.
    const Case cases[] = {
        {46.0, &SettingsProvider::zoomIn, 48.0},  {48.0, &SettingsProvider::zoomIn, 48.0},
        {13.0, &SettingsProvider::zoomOut, 12.0}, {22.0, &SettingsProvider::zoomOut, 20.0},
        {60.0, &SettingsProvider::zoomOut, 46.0},
    };
    for (const Case& c : cases) {
        store("font_size", c.start);
        auto provider = loaded();
        EXPECT_EQ(provider->fontSize(), std::clamp(c.start, 12.0, 48.0));  // stored values load clamped
        ((*provider).*c.step)();
        EXPECT_EQ(provider->fontSize(), c.expected) << c.start;
        // The provider is still alive here, so the step itself must have stored the size, not the
        // provider's destruction.
        EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("font_size").toDouble(), c.expected);
    }
    auto provider = loaded();
    provider->setFontSize(100);
    EXPECT_EQ(provider->fontSize(), 48.0);
    provider->setFontSize(0);
    EXPECT_EQ(provider->fontSize(), 12.0);
}

TEST_F(SettingsProviderTest, ToggleThemeFromEachMode) {
    auto provider = loaded();
    provider->toggleTheme();  // system -> dark
    EXPECT_EQ(provider->themeMode(), ThemeMode::dark);
    provider->toggleTheme();
    EXPECT_EQ(provider->themeMode(), ThemeMode::light);
    provider->toggleTheme();
    EXPECT_EQ(provider->themeMode(), ThemeMode::dark);
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("theme_mode").toInt(), 2);
}

TEST_F(SettingsProviderTest, RecentFilesNewestFirstAtMostTen) {
    auto provider = loaded();
    // Eleven files are one more than the list holds, so the oldest, /docs/1.txt, drops out.
    for (int i = 1; i <= 11; ++i) provider->addRecentFile(QStringLiteral("/docs/%1.txt").arg(i));
    QStringList expected;
    for (int i = 11; i >= 2; --i) expected << QStringLiteral("/docs/%1.txt").arg(i);
    EXPECT_EQ(provider->recentFiles(), expected);

    provider->addRecentFile("/docs/9.txt");  // the third entry moves to the front
    expected.removeOne("/docs/9.txt");
    expected.prepend("/docs/9.txt");
    EXPECT_EQ(provider->recentFiles(), expected);
    EXPECT_EQ(provider->recentFiles().size(), 10);
}

TEST_F(SettingsProviderTest, RestartKeepsSettingsButNotReadMode) {
    {
        // The inner block destroys this provider before the next one loads the same file.
        auto provider = loaded();
        provider->setFontSize(30);
        provider->setThemeMode(ThemeMode::dark);
        provider->addRecentFile("/a.txt");
        provider->addRecentFile("/b.txt");
        provider->toggleReadMode();
        EXPECT_TRUE(provider->readMode());
    }
    auto provider = loaded();
    EXPECT_EQ(provider->fontSize(), 30.0);
    EXPECT_EQ(provider->themeMode(), ThemeMode::dark);
    EXPECT_EQ(provider->recentFiles(), QStringList({"/b.txt", "/a.txt"}));
    EXPECT_FALSE(provider->readMode());
}

TEST_F(SettingsProviderTest, AFileStoredTwiceAmongTheRecentFilesComesFirstOnceWhenOpenedAgain) {
    // Written past the provider, because the list must start with a duplicate. Removing just one
    // old copy on reopening would leave /a.txt, /b.txt, /a.txt.
    store("recent_files", QStringList{"/a.txt", "/b.txt", "/a.txt"});
    auto provider = loaded();
    provider->addRecentFile("/a.txt");
    EXPECT_EQ(provider->recentFiles(), (QStringList{"/a.txt", "/b.txt"}));
}

TEST_F(SettingsProviderTest, ClearedAndSingleRecentFilesSurviveRestart) {
    {
        auto provider = loaded();
        provider->addRecentFile("/only.txt");
    }
    // The INI format writes a list of one string like a plain string, so a single entry needs its
    // own check.
    EXPECT_EQ(loaded()->recentFiles(), QStringList({"/only.txt"}));
    // Each temporary provider dies at the end of its statement, so the next line loads from the
    // file again.
    loaded()->clearRecentFiles();
    EXPECT_TRUE(loaded()->recentFiles().isEmpty());
}

TEST_F(SettingsProviderTest, BadStoredValuesKeepDefaultsAndTheRestLoads) {
    // Text, a negative height and an unknown mode number are each rejected by key, while the valid
    // entries stored after them still load.
    store("font_size", "huge");
    store("line_height", -1.0);
    store("theme_mode", 7);
    store("recent_files", QStringList{"/x.txt"});
    store("font_family", "OyunAgulaTig");
    auto provider = loaded();
    EXPECT_EQ(provider->fontSize(), 22.0);
    EXPECT_EQ(provider->lineHeight(), 1.5);
    EXPECT_EQ(provider->themeMode(), ThemeMode::system);
    EXPECT_EQ(provider->recentFiles(), QStringList({"/x.txt"}));
    EXPECT_EQ(provider->storedFontFamily(), "OyunAgulaTig");
    EXPECT_EQ(provider->rejectedKeys(), QStringList({"font_size", "line_height", "theme_mode"}));
}

// The interface's language is the desktop's until one is chosen; the choice
// is kept, and a stored value that names none of the three is ignored.
TEST_F(SettingsProviderTest, TheChosenLanguageIsKeptAndAnUnknownOneIgnored) {
    {
        auto provider = loaded();
        EXPECT_EQ(provider->language(), InterfaceLanguage::ofSystem());
        provider->setLanguage("mn");
        provider->setLanguage("fr");
        EXPECT_EQ(provider->language(), "mn");
    }
    EXPECT_EQ(loaded()->language(), "mn");
    for (const QVariant& stored : {QVariant("fr"), QVariant(2), QVariant("")}) {
        store("language", stored);
        auto provider = loaded();
        EXPECT_EQ(provider->language(), InterfaceLanguage::ofSystem()) << stored.toString().toStdString();
        EXPECT_EQ(provider->rejectedKeys(), QStringList({"language"}));
    }
}

TEST_F(SettingsProviderTest, StoredFontSizeOutsideTheZoomRangeIsClamped) {
    // A number outside the range is not rejected like unreadable text but moved to the nearest
    // limit: 1000 gives 48 and 8 gives 12.
    const std::pair<double, double> cases[] = {{60.0, 48.0}, {1000.0, 48.0}, {8.0, 12.0}, {30.0, 30.0}};
    for (const auto& [stored, shown] : cases) {
        store("font_size", stored);
        EXPECT_EQ(loaded()->fontSize(), shown) << stored;
    }
}

// A FIFO found as the settings file would hold the start for ever: it is left
// alone, the defaults are in force and nothing is written to it.
TEST_F(SettingsProviderTest, ASettingsFileThatIsNotARegularFileIsLeftAlone) {
    // The FIFO must exist before the provider is made, so that the load meets it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    auto provider = loaded();
    EXPECT_TRUE(provider->isLoaded());
    EXPECT_EQ(provider->fontSize(), 22.0);
    // Changes still work in memory: 22 plus one step is 24.
    provider->zoomIn();
    provider->addRecentFile("/a.txt");
    EXPECT_EQ(provider->fontSize(), 24.0);
    struct stat info {};
    // Checked after the two changes, because a save that put a regular file in place of the FIFO
    // would show up here.
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace sarnel
