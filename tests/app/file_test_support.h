#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/services/file_dialog_service.h"
#include "app/services/file_service.h"
#include "app/services/native_file_io.h"
#include "app/services/share_service.h"

namespace sarnel {

// Open and save dialogs answered by the test. The save dialog writes the bytes
// to `chosenPath`, as the real one writes them to the chosen file.
class FakeFileDialogService : public FileDialogService {
public:
    struct SaveRequest {
        QString title;
        QString fileName;
        QByteArray bytes;
    };

    std::optional<PickedFile> picked;   // the open dialog's answer
    std::optional<QString> chosenPath;  // the save dialog's answer
    QString error;                      // when set, either dialog fails with it
    int errorCode = 0;                  // when set, either dialog fails with this system error
    std::function<void()> whileShown;   // what the user does while a dialog is shown

    int pickCount = 0;
    QStringList pickedExtensions;            // the kinds of file the last dialog offered
    QString shownFolder;                     // the folder the last dialog started in
    std::optional<SaveRequest> saveRequest;  // the last save dialog shown

    std::optional<PickedFile> pickFile(const QString& folder, const QStringList& filters) override {
        ++pickCount;
        pickedExtensions = filters;
        shownFolder = folder;
        if (whileShown) whileShown();
        fail();
        return picked;
    }

    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& fileName,
                                    const QByteArray& bytes) override {
        saveRequest = SaveRequest{title, fileName, bytes};
        shownFolder = folder;
        if (whileShown) whileShown();
        fail();
        if (chosenPath) NativeFileIO::writeBytes(*chosenPath, bytes);
        return chosenPath;
    }

    std::optional<QString> choosePath(const QString& title, const QString& folder, const QString& fileName,
                                      const QStringList& extensions) override {
        saveRequest = SaveRequest{title, fileName, {}};
        pickedExtensions = extensions;
        shownFolder = folder;
        if (whileShown) whileShown();
        fail();
        return chosenPath;
    }

private:
    void fail() const {
        if (errorCode != 0) throw FileError::fromErrno(errorCode);
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    }
};

// Records what is handed to the platform's sharing and answers who took it.
class FakeShareService : public ShareService {
public:
    ShareOutcome answer = ShareOutcome::mailed;
    std::optional<QString> sharedPath;
    QString subject;

    void shareFile(const QString& path, const QString& shareSubject, std::function<void(ShareOutcome)> done) override {
        sharedPath = path;
        subject = shareSubject;
        done(answer);
    }
};

// Collects the lines written to the "sarnel.files" debug log while alive.
class FilesLogCapture {
public:
    FilesLogCapture() {
        lines().clear();
        m_previous = qInstallMessageHandler(&handle);
    }
    ~FilesLogCapture() { qInstallMessageHandler(m_previous); }

    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }
    bool contains(const QString& line) const { return lines().contains(line); }
    bool hasLineStartingWith(const QString& prefix) const {
        return std::any_of(lines().cbegin(), lines().cend(), [&](const QString& l) { return l.startsWith(prefix); });
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category && QByteArray(context.category) == "sarnel.files") lines() << message;
    }

    QtMessageHandler m_previous;
};

// A folder for test files where files are written in place: the first of the
// working folder and the home folder that is not itself a temporary path (a
// checkout under /tmp must still be able to run these tests).
class WorkFolder {
public:
    WorkFolder() : m_dir(templatePath()) {}

    bool isValid() const { return m_dir.isValid() && !FileService::isTemporaryPath(path() + QLatin1Char('/')); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static QString templatePath() {
        for (const QString& base : {QDir::currentPath(), QDir::homePath()}) {
            if (!FileService::isTemporaryPath(base + QLatin1Char('/'))) return base + QStringLiteral("/files-test-XXXXXX");
        }
        return QDir::currentPath() + QStringLiteral("/files-test-XXXXXX");
    }

    QTemporaryDir m_dir;
};

}  // namespace sarnel
