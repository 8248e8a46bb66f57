#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

namespace sarnel {

enum class ThemeMode { system = 0, light = 1, dark = 2 };

// The user's settings: font size, line height, theme mode, font family, the
// interface's language, recent files, caret places, the file dialogs' last
// folder (all stored in the preference store) and the read-mode switch (not
// stored).
// Loading starts at construction and finishes on the event loop; until then
// the defaults are in force. Every change is announced with changed().
class SettingsProvider : public QObject {
    Q_OBJECT
public:
    static constexpr double defaultFontSize = 22.0;
    static constexpr double defaultLineHeight = 1.5;
    static constexpr double minFontSize = 12.0;
    static constexpr double maxFontSize = 48.0;
    static constexpr double zoomStep = 2.0;
    static constexpr int maxRecentFiles = 10;
    // How many files' caret places are kept.
    static constexpr int maxCaretPlaces = 300;

    // `settingsFile` is the INI file of the store; empty means the user's
    // configuration folder.
    explicit SettingsProvider(const QString& settingsFile = QString(), QObject* parent = nullptr);
    ~SettingsProvider() override;

    double fontSize() const { return m_fontSize; }
    double lineHeight() const { return m_lineHeight; }
    ThemeMode themeMode() const { return m_themeMode; }
    // The interface's language (InterfaceLanguage): the one chosen in the
    // menu, else the desktop's.
    QString language() const;
    QStringList recentFiles() const { return m_recentFiles; }
    bool readMode() const { return m_readMode; }
    bool isLoaded() const { return m_loaded; }
    // The font family stored by the font picker, as read at start (empty when none).
    QString storedFontFamily() const { return m_storedFontFamily; }
    // Keys whose stored values were ignored at load because of a wrong type or range.
    QStringList rejectedKeys() const { return m_rejectedKeys; }
    // The window's size and place as QWidget::saveGeometry() gave them; empty
    // when none are stored. Read at once, without waiting for the load.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);
    // Where the caret was when the file at `path` was last left; 0 when unknown.
    int caretPlaceOf(const QString& path) const;
    // The folder the file dialogs last went to; empty when none is stored.
    QString lastFolder() const { return m_lastFolder; }

    void zoomIn();
    void zoomOut();
    void setFontSize(double size);
    void setThemeMode(ThemeMode mode);
    void toggleTheme();
    // Chooses the interface's language, one of InterfaceLanguage::choices().
    void setLanguage(const QString& code);
    void toggleReadMode();
    void setFontFamily(const QString& name);
    void addRecentFile(const QString& path);
    void clearRecentFiles();
    // Remembers the caret place of the file at `path`, newest first, for the
    // last maxCaretPlaces files.
    void rememberCaretPlace(const QString& path, int offset);
    void setLastFolder(const QString& folder);

    static QString defaultSettingsFile();
    // The key of the window's size and place.
    static inline const QString windowGeometryKey = QStringLiteral("window_geometry");

signals:
    void changed();
    // Emitted once, after the stored values have been loaded.
    void loaded();

private:
    void loadSettings();
    void readStore();
    // Writes one key of the store; failures are not reported.
    void saveValue(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> m_store;  // none when the settings file is not a regular file
    double m_fontSize = defaultFontSize;
    double m_lineHeight = defaultLineHeight;
    ThemeMode m_themeMode = ThemeMode::system;
    // Empty until a language is chosen.
    QString m_language;
    // "offset:path", newest first.
    QStringList m_caretPlaces;
    QStringList m_recentFiles;
    QString m_lastFolder;
    bool m_readMode = false;
    bool m_loaded = false;
    QString m_storedFontFamily;
    QStringList m_rejectedKeys;
};

}  // namespace sarnel
