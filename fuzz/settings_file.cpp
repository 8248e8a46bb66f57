// Any bytes in the settings file load into settings within their ranges,
// and what the editor stores then is read back as it was stored, beside
// whatever else the file held.
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "app/providers/settings_provider.h"
#include "fuzz_input.h"

namespace sarnel {

namespace {

QTemporaryDir* folder = nullptr;

// A provider on `path` once it has loaded.
std::unique_ptr<SettingsProvider> loaded(const QString& path) {
    auto provider = std::make_unique<SettingsProvider>(path);
    while (!provider->isLoaded()) QCoreApplication::processEvents();
    return provider;
}

bool inRange(const SettingsProvider& settings) {
    return std::isfinite(settings.fontSize()) && settings.fontSize() > 0 && std::isfinite(settings.lineHeight()) &&
           settings.lineHeight() > 0 && int(settings.themeMode()) >= 0 && int(settings.themeMode()) <= 2;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The editor reads its settings in a GUI application, where a stored
    // picture (a value "@Variant(...)" of a pixmap) can be made at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    folder = new QTemporaryDir(QStringLiteral("/dev/shm/sarnel-fuzz-settings-XXXXXX"));
    if (!folder->isValid()) folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Three bytes say what the editor stores; the rest is the file, and the
    // file's last piece after a 0 byte the recent file added.
    const QString path = folder->filePath(QStringLiteral("settings.ini"));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    const qsizetype zero = bytes.lastIndexOf('\0');
    const QString recent = zero < 0 ? QStringLiteral("/a.txt") : QString::fromUtf8(bytes.mid(zero + 1));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "the fuzz input is written");
    }

    auto settings = loaded(path);
    require(inRange(*settings), "loaded settings are within their ranges");
    const QStringList before = settings->recentFiles();
    const QString family = settings->storedFontFamily();

    settings->setFontSize(data[0]);
    settings->setThemeMode(ThemeMode(data[1] % 3));
    if (data[2] & 1) settings->toggleTheme();
    if (!recent.isEmpty()) settings->addRecentFile(recent);
    require(inRange(*settings), "changed settings are within their ranges");
    require(settings->fontSize() >= SettingsProvider::minFontSize && settings->fontSize() <= SettingsProvider::maxFontSize,
            "a font size set is within the editor's range");
    if (!recent.isEmpty()) {
        QStringList expected = before;
        expected.removeAll(recent);
        expected.prepend(recent);
        require(settings->recentFiles() == expected.mid(0, SettingsProvider::maxRecentFiles),
                "an added recent file comes first, once, before the others in their order");
    }

    const auto again = loaded(path);
    require(again->fontSize() == settings->fontSize() && again->themeMode() == settings->themeMode() &&
                again->recentFiles() == settings->recentFiles() && again->storedFontFamily() == family,
            "what was stored is read back");
    return 0;
}
