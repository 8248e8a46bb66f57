/*
 * Holds the user's preferences in memory and mirrors them to an INI file. The constructor opens
 * the store but leaves reading to loadSettings(), which runs from the event loop and announces the
 * result. Stored values pass through the parsing helpers, so a bad entry costs only its own field.
 * Setters change the field first and then write through saveValue(), which does nothing without a
 * store, so the settings still work for the current run.
 */
#include "app/providers/settings_provider.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/services/interface_language.h"
#include "text_io/file_reading.h"

namespace sarnel {

Q_LOGGING_CATEGORY(lcSettings, "sarnel.settings")

namespace {

// These names are the keys in users' existing files: renaming one leaves the value stored under
// the old name unread.
const QString kFontSize = QStringLiteral("font_size");
const QString kLineHeight = QStringLiteral("line_height");
const QString kFontFamily = QStringLiteral("font_family");
const QString kThemeMode = QStringLiteral("theme_mode");
const QString kLanguage = QStringLiteral("language");
const QString kRecentFiles = QStringLiteral("recent_files");
const QString kCaretPlaces = QStringLiteral("caret_places");
const QString kLastFolder = QStringLiteral("last_folder");

// The path of a caret place entry ("offset:path") and its offset; nothing for a malformed one.
std::optional<std::pair<QString, int>> caretPlace(const QString& entry) {
    // The first colon is the separator, so a path may contain colons itself: "12:C:/a.txt" gives
    // offset 12 and path "C:/a.txt".
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    bool ok = false;
    // indexOf() gives -1 when there is no colon, which first() must not receive; the length is
    // raised to 0 and the entry is rejected on the next line.
    const int offset = entry.first(std::max<qsizetype>(colon, 0)).toInt(&ok);
    if (colon <= 0 || !ok || offset < 0) return std::nullopt;
    return std::pair(entry.mid(colon + 1), offset);
}

// A stored double within (0, limit]; anything else is treated as unusable.
std::optional<double> positiveDouble(const QVariant& value, double limit) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d <= 0.0 || d > limit) return std::nullopt;
    return d;
}

std::optional<int> themeIndex(const QVariant& value) {
    bool ok = false;
    const int i = value.toInt(&ok);
    // The range matches the values of ThemeMode, as readStore() casts the result to it unchecked.
    // A new mode needs a higher limit here.
    if (!ok || i < 0 || i > 2) return std::nullopt;
    return i;
}

std::optional<QString> languageCode(const QVariant& value) {
    const QString code = value.toString();
    if (value.typeId() != QMetaType::QString || !InterfaceLanguage::isKnown(code)) return std::nullopt;
    return code;
}

std::optional<QStringList> stringList(const QVariant& value) {
    // The INI store gives a one-entry list back as a plain string and an
    // empty list as an invalid value.
    if (!value.isValid()) return QStringList{};
    if (value.typeId() == QMetaType::QStringList) return value.toStringList();
    if (value.typeId() == QMetaType::QString) return QStringList{value.toString()};
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList list;
        for (const QVariant& item : value.toList()) {
            // One item that is not a string makes the whole list unusable, rather than shortening
            // it silently.
            if (item.typeId() != QMetaType::QString) return std::nullopt;
            list << item.toString();
        }
        return list;
    }
    return std::nullopt;
}

}  // namespace

SettingsProvider::SettingsProvider(const QString& settingsFile, QObject* parent) : QObject(parent) {
    const QString file = settingsFile.isEmpty() ? defaultSettingsFile() : settingsFile;
    // The store reads its file at once: a FIFO or a device there would hold the
    // start for ever, so only a regular file (or none yet) is used.
    if (isRegularFileOrAbsent(file)) {
        m_store = std::make_unique<QSettings>(file, QSettings::IniFormat);
    } else {
        qCWarning(lcSettings).noquote() << "SettingsProvider: 设置文件不是普通文件，本次使用默认设置" << file;
    }
    // The zero timer fires once the event loop runs, which gives the creator time to connect to
    // changed() and loaded() first.
    QTimer::singleShot(0, this, &SettingsProvider::loadSettings);
}

// Defined here, where QSettings is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
SettingsProvider::~SettingsProvider() = default;

QString SettingsProvider::defaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Sarnel/settings.ini");
}

// Both signals are sent even without a store, so listeners that wait for loaded() still run, with
// the defaults. m_loaded is set first, so they see isLoaded() as true.
void SettingsProvider::loadSettings() {
    if (m_store) readStore();
    m_loaded = true;
    emit changed();
    emit loaded();
}

void SettingsProvider::readStore() {
    m_store->sync();
    // A value of the wrong type or range is ignored: its field keeps the
    // default and the other keys still load.
    auto read = [this](const QString& key, auto parse, auto assign) {
        // A missing key is normal and keeps the default without a warning; only a present but
        // unusable value is listed in m_rejectedKeys. The stored value itself is left as it is.
        if (!m_store->contains(key)) return;
        if (auto parsed = parse(m_store->value(key))) {
            assign(*parsed);
        } else {
            m_rejectedKeys << key;
            qCWarning(lcSettings).noquote() << "SettingsProvider._loadSettings: 忽略无效的设置" << key;
        }
    };
    // Two limits apply: a stored 100 is plausible and is clamped to maxFontSize, 48, while 2000
    // exceeds the parsing limit and is rejected, which leaves the default of 22.
    read(kFontSize, [](const QVariant& v) { return positiveDouble(v, 1000.0); },
         [this](double v) { m_fontSize = std::clamp(v, minFontSize, maxFontSize); });
    read(kLineHeight, [](const QVariant& v) { return positiveDouble(v, 10.0); },
         [this](double v) { m_lineHeight = v; });
    const auto string = [](const QVariant& v) {
        return v.typeId() == QMetaType::QString ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    read(kFontFamily, string, [this](const QString& v) { m_storedFontFamily = v; });
    read(kLastFolder, string, [this](const QString& v) { m_lastFolder = v; });
    read(kThemeMode, themeIndex, [this](int v) { m_themeMode = static_cast<ThemeMode>(v); });
    read(kLanguage, languageCode, [this](const QString& v) { m_language = v; });
    read(kRecentFiles, stringList, [this](const QStringList& v) { m_recentFiles = v; });
    read(kCaretPlaces, stringList, [this](const QStringList& v) { m_caretPlaces = v; });
}

// Scans from the newest entry and stops at the first one for the path; malformed entries are
// passed over.
int SettingsProvider::caretPlaceOf(const QString& path) const {
    for (const QString& entry : m_caretPlaces) {
        const auto place = caretPlace(entry);
        if (place && place->first == path) return place->second;
    }
    return 0;
}

void SettingsProvider::rememberCaretPlace(const QString& path, int offset) {
    // Removing the path's old entry keeps one entry per file, and malformed entries are cleaned
    // out on the same pass. As the new entry goes to the front, cutting the list to maxCaretPlaces
    // drops the files left longest ago.
    m_caretPlaces.removeIf([&](const QString& entry) {
        const auto place = caretPlace(entry);
        return !place || place->first == path;
    });
    m_caretPlaces.prepend(QString::number(offset) + QLatin1Char(':') + path);
    if (m_caretPlaces.size() > maxCaretPlaces) m_caretPlaces.resize(maxCaretPlaces);
    saveValue(kCaretPlaces, m_caretPlaces);
}

void SettingsProvider::setLastFolder(const QString& folder) {
    m_lastFolder = folder;
    saveValue(kLastFolder, folder);
}

void SettingsProvider::zoomIn() { setFontSize(m_fontSize + zoomStep); }

void SettingsProvider::zoomOut() { setFontSize(m_fontSize - zoomStep); }

void SettingsProvider::setFontSize(double size) {
    // Zooming relies on this clamp: from 47 a step of 2 gives 49, which becomes 48. At a limit the
    // value is still saved and announced.
    m_fontSize = std::clamp(size, minFontSize, maxFontSize);
    saveValue(kFontSize, m_fontSize);
    emit changed();
}

void SettingsProvider::setThemeMode(ThemeMode mode) {
    m_themeMode = mode;
    saveValue(kThemeMode, static_cast<int>(mode));
    emit changed();
}

void SettingsProvider::toggleTheme() {
    // From the system mode the first toggle goes to dark, whatever the desktop shows; after that
    // it alternates between light and dark.
    setThemeMode(m_themeMode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark);
}

QString SettingsProvider::language() const {
    // With no choice stored, the desktop's language is asked for on each call and is not written
    // to the store.
    return m_language.isEmpty() ? InterfaceLanguage::ofSystem() : m_language;
}

void SettingsProvider::setLanguage(const QString& code) {
    // An unknown code is ignored without a signal, which keeps out of the store a value that
    // languageCode() would reject at the next load.
    if (!InterfaceLanguage::isKnown(code)) return;
    m_language = code;
    saveValue(kLanguage, code);
    emit changed();
}

void SettingsProvider::toggleReadMode() {
    m_readMode = !m_readMode;
    emit changed();
}

void SettingsProvider::setFontFamily(const QString& name) {
    // Only the store is written: storedFontFamily() goes on returning the family read at load, and
    // the new one is read at the next start.
    saveValue(kFontFamily, name);
    emit changed();
}

void SettingsProvider::addRecentFile(const QString& path) {
    // A list stored twice over (edited by hand, or by an older version) names
    // the file once from now on.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    // The newest path is at the front, so the cut drops the oldest. A list that was stored too
    // long is also shortened here, as loading does not limit it.
    if (m_recentFiles.size() > maxRecentFiles) m_recentFiles.resize(maxRecentFiles);
    saveValue(kRecentFiles, m_recentFiles);
    emit changed();
}

void SettingsProvider::clearRecentFiles() {
    m_recentFiles.clear();
    saveValue(kRecentFiles, m_recentFiles);
    emit changed();
}

QByteArray SettingsProvider::windowGeometry() const {
    // Reads the store directly rather than a field filled by readStore(), so the window can be
    // placed before the event loop runs.
    return m_store ? m_store->value(windowGeometryKey).toByteArray() : QByteArray();
}

void SettingsProvider::setWindowGeometry(const QByteArray& geometry) { saveValue(windowGeometryKey, geometry); }

void SettingsProvider::saveValue(const QString& key, const QVariant& value) {
    if (!m_store) return;
    m_store->setValue(key, value);
    // Writing out after each change, rather than leaving it to QSettings, keeps the setting even
    // if the program ends abruptly afterwards.
    m_store->sync();
}

}  // namespace sarnel
